// Local date and time as the device shows it: a calendar date and a time of day with
// no time zone attached, and the span between two of them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::services {

// A signed length of time, read either as a total or as day, hour, minute and second
// components (the components carry the sign of the span).
class TimeSpan {
 public:
  static constexpr std::int64_t kMicrosPerSecond = 1'000'000;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan fromMicros(std::int64_t us) { return TimeSpan(us); }
  static TimeSpan fromSeconds(double s);

  constexpr std::int64_t micros() const { return micros_; }
  double totalSeconds() const { return static_cast<double>(micros_) / kMicrosPerSecond; }
  double totalMinutes() const { return totalSeconds() / 60.0; }
  double totalHours() const { return totalSeconds() / 3600.0; }

  // Whole days, then the hours (-23..23), minutes and seconds (-59..59) left over.
  int days() const;
  int hours() const;
  int minutes() const;
  int seconds() const;

  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator-() const { return TimeSpan(-micros_); }

 private:
  constexpr explicit TimeSpan(std::int64_t us) : micros_(us) {}
  std::int64_t micros_ = 0;
};

class DateTime {
 public:
  // Midnight of 1 January 1970.
  constexpr DateTime() = default;
  // A valid calendar moment (years 1 to 9999), or nothing.
  static std::optional<DateTime> make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                      int micros = 0);
  static constexpr DateTime fromMicros(std::int64_t us) { return DateTime(us); }
  // "YYYY-MM-DD HH:MM:SS", the form tools and scenario files write; nothing otherwise.
  static std::optional<DateTime> parseIso(std::string_view text);
  std::string iso() const;
  // Microseconds since midnight of 1 January 1970 on the same local calendar.
  constexpr std::int64_t micros() const { return micros_; }

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int microsecond() const;

  DateTime addMinutes(double minutes) const;
  DateTime addSeconds(double seconds) const;
  DateTime operator+(TimeSpan span) const { return DateTime(micros_ + span.micros()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan::fromMicros(micros_ - other.micros_); }
  // The same moment with the fraction of a second dropped.
  DateTime wholeSeconds() const;

  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(std::int64_t us) : micros_(us) {}
  struct Civil {
    int year, month, day, hour, minute, second, micros;
  };
  Civil civil() const;
  std::int64_t micros_ = 0;
};

}  // namespace engine::services
