#include "game/audio_ads/pause_watch.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/app_services.hpp"
#include "engine/ui/gui.hpp"
#include "game/platform/platform.hpp"

namespace game::audio_ads {

namespace p = game::platform;

void SoundController::onEnable() { engine::audio::audio().setPaused(true); }
void SoundController::onDisable() { engine::audio::audio().setPaused(false); }

void AppPaused::onApplicationFocus(bool focused) { follow(!focused); }
void AppPaused::onApplicationPause(bool paused) { follow(paused); }

// The game holds still while it is away and goes on at the time scale it had, so a
// level paused before the focus went stays paused when it comes back.
void AppPaused::follow(bool away) {
  if (away && !isPaused) {
    heldScale_ = p::timeScale();
    p::setTimeScale(0);
  } else if (!away && isPaused) {
    p::setTimeScale(heldScale_);
  }
  isPaused = away;
}

void AppPaused::onGUI() {
  if (!isPaused) return;
  // x 100, y 100 from the top-left corner, 50 by 30; labels are placed from the bottom.
  int height = engine::core::Runtime::current().service<engine::services::AppServices>().screenHeight();
  engine::ui::gui::label({100, static_cast<float>(height) - 130, 50, 30}, "Game paused");
}

void registerPauseWatch() {
  engine::core::registry().add<SoundController>("SoundController");
  engine::core::registry().add<AppPaused>("AppPaused").field("isPaused", &AppPaused::isPaused);
}

}  // namespace game::audio_ads
