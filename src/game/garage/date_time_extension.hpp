// DateTimeExtension: keeps a local date and time in the stored settings as the device
// culture's default text, and reads it back.
#pragma once

#include <string>

#include "engine/services/date_time.hpp"

namespace game::garage {

class DateTimeExtension {
 public:
  static void SaveDate(const engine::services::DateTime& _date, const std::string& Key);
  // The stored "SavedDate" (whatever KEY says) parsed with the current culture, or the
  // current local time when it is missing. A text the culture cannot read (the culture
  // changed since it was saved, or the value is damaged) counts as missing and is
  // logged as a warning, so the reward falls due instead of being lost.
  static engine::services::DateTime GetSavedDate(const std::string& key);
};

}  // namespace game::garage
