// The device's local clock and culture. By default the clock reads the system's local
// time; once set (by a test or a scenario) it runs on from the set moment with the
// unscaled time of the frame loop, so a run is repeatable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.hpp"
#include "engine/services/culture.hpp"
#include "engine/services/date_time.hpp"

namespace engine::services {

class LocalClock : public core::Service {
 public:
  LocalClock();

  DateTime now() const;
  void set(const DateTime& moment);
  // Back to the system's local time.
  void useSystemTime();
  bool isSet() const { return setAt_.has_value(); }

  Culture culture() const { return culture_; }
  void setCulture(Culture c) { culture_ = c; }

  // The default text of a moment in the current culture, and parsing it back.
  std::string format(const DateTime& moment) const { return formatDateTime(moment, culture_); }
  std::optional<DateTime> parse(std::string_view text) const { return parseDateTime(text, culture_); }

  static DateTime systemNow();

 private:
  struct SetPoint {
    DateTime moment;
    double unscaledTime;
  };
  std::optional<SetPoint> setAt_;
  Culture culture_;
};

}  // namespace engine::services
