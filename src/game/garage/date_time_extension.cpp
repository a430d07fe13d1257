/*
 * Writes dates with formatDate and reads them with parseDate, so the two must agree on the text
 * format.
 */
#include "game/garage/date_time_extension.hpp"

#include "engine/core/log.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"

namespace game::garage {

namespace p = game::platform;

void DateTimeExtension::SaveDate(const engine::services::DateTime& _date, const std::string& Key) {
  p::setString(Key, p::formatDate(_date));
}

engine::services::DateTime DateTimeExtension::GetSavedDate(const std::string& /*key*/) {
  // A missing key is the quiet case: it gives the current time without the warning an unreadable
  // text gets.
  if (!p::hasKey("SavedDate")) return p::now();
  std::string text = p::getString("SavedDate");
  if (auto saved = p::parseDate(text)) return *saved;
  engine::core::log().warn("SavedDate \"" + text + "\" is not a date of the current culture: the reward is due");
  return p::now();
}

}  // namespace game::garage
