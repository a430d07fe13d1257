#include "game/audio_ads/pause_watch.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/reflection.hpp"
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

// A scene that unloads while the game is away (a real-time loading screen ran on) gives
// back the time scale it held: the next scene's watcher never saw the focus go, so it
// would leave the game frozen when the focus comes back.
void AppPaused::onDisable() { follow(false); }

void AppPaused::onGUI() {
  if (!isPaused) return;
  engine::ui::gui::label({100, 100, 50, 30}, "Game paused");
}

void registerPauseWatch() {
  engine::core::registry().add<SoundController>("SoundController");
  engine::core::registry().add<AppPaused>("AppPaused").field("isPaused", &AppPaused::isPaused);
}

}  // namespace game::audio_ads
