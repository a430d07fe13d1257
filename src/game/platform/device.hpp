// The device services the menus reach: addresses opened in the browser or store, the
// content's link settings, quitting, the screen's sleep timeout, the pointer cursor and
// the local clock with the device culture's date texts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/date_time.hpp"
#include "engine/services/service_settings.hpp"

namespace game::platform {

const engine::services::ServiceSettings& links();
void openUrl(std::string_view address);
// The store page of entry I of a list of links; an entry past the list opens nothing.
void openListed(const std::vector<std::string>& list, std::size_t i);
void quit();
void neverSleep();
void showCursor();

engine::services::DateTime now();
std::string formatDate(const engine::services::DateTime& moment);
std::optional<engine::services::DateTime> parseDate(std::string_view text);

}  // namespace game::platform
