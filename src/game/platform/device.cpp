/*
 * Forwards the menus' calls to the application and clock services, looked up afresh in the current
 * runtime each time, so no reference to a service is kept between calls. Only openListed makes a
 * decision of its own, checking its index before it goes through openUrl.
 */
#include "game/platform/device.hpp"

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/app_services.hpp"
#include "engine/services/local_clock.hpp"

namespace game::platform {

namespace {
engine::services::AppServices& app() {
  return engine::core::Runtime::current().service<engine::services::AppServices>();
}
engine::services::LocalClock& clock() {
  return engine::core::Runtime::current().service<engine::services::LocalClock>();
}
}  // namespace

const engine::services::ServiceSettings& links() { return app().settings(); }
void openUrl(std::string_view address) { app().openUrl(address); }

void openListed(const std::vector<std::string>& list, std::size_t i) {
  if (i < list.size()) {
    openUrl(list[i]);
  } else {
    // The message counts from one while the index counts from zero: index 3 into a list of three
    // entries logs "no link number 4", and no address is opened.
    engine::core::Runtime::current().log().error("no link number " + std::to_string(i + 1) +
                                                 " in the content's settings");
  }
}

void quit() { app().quit(); }
void neverSleep() { app().setSleepTimeout(engine::services::AppServices::kNeverSleep); }

void showCursor() {
  app().setCursorVisible(true);
  app().setCursorLock(engine::services::CursorLock::None);
}

engine::services::DateTime now() { return clock().now(); }
std::string formatDate(const engine::services::DateTime& moment) { return clock().format(moment); }
std::optional<engine::services::DateTime> parseDate(std::string_view text) { return clock().parse(text); }

}  // namespace game::platform
