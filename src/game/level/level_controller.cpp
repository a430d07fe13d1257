/*
 * Turns the result flags into one run each of the subclass's complDia and FailDia, and holds the
 * steps its buttons share. The flags are references to the subclass's run-wide fields, so they
 * outlast a scene; the exits here clear them, or the next scene's poll could start a result at
 * once.
 */
#include "game/level/level_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/ui/text.hpp"
#include "game/level/hide_controls.hpp"
#include "game/platform/platform.hpp"
#include "game/state/counters.hpp"

namespace game::level {

namespace p = game::platform;
using p::Corner;

GameObject* LevelController::entry(const std::vector<GameObject*>& list, int index) {
  // The negative test comes first, since the cast would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<size_t>(index)];
}

void LevelController::update() {
  if (flags_.completFlag && comflachecked) {
    // Lowered because completFlag stays set; otherwise complDia would run again every frame.
    comflachecked = false;
    complDia();
    completionSeen();
  } else if (flags_.failFlag && failflagchecked) {
    p::log("failvalueTrue");
    failflagchecked = false;
    FailDia();
  }
}

void LevelController::clearFlags() {
  flags_.completFlag = false;
  flags_.failFlag = false;
  flags_.failReason.clear();
}

void LevelController::playClick() {
  if (audioClick) audioClick->play();
}

void LevelController::reloadLevel() {
  p::loadScene(p::activeBuildIndex());
  p::setListenerVolume(1);
  clearFlags();
}

void LevelController::leaveTo(const std::string& scene) {
  playClick();
  clearFlags();
  p::loadScene(scene);
  p::hideBanner(Corner::BottomLeft);
}

void LevelController::main() {
  playClick();
  p::loadScene(0);
  clearFlags();
  p::hideBanner(Corner::BottomLeft);
}

// LEVEL is the caller's own variable, so the running count and the stored one stay equal.
void LevelController::goOn(int& level, std::string_view key, GameObject* overlay) {
  playClick();
  p::setTimeScale(1);
  level = game::state::raised(level);
  p::setInt(key, level);
  clearFlags();
  setActive(overlay, true);
  setActive(compDia, false);
}

void LevelController::closePause() {
  p::setTimeScale(1);
  p::applySoundSwitch();
  setActive(pauseDia, false);
  p::hideBanner(Corner::BottomLeft);
}

void LevelController::hidePlayControls() {
  hideDrivingControls();
  setActive(pauseButton, false);
  setActive(controlStyles, false);
}

void LevelController::showFailReason(std::string_view fallback) {
  if (failReasonText) failReasonText->text = flags_.failReason.empty() ? std::string(fallback) : flags_.failReason;
}

// The two handlers cross: btns shows streeng and hides buttons, strng does the reverse.
void LevelController::btns() {
  setActive(tilt, false);
  setActive(buttons, false);
  setActive(streeng, true);
}

void LevelController::strng() {
  setActive(tilt, false);
  setActive(streeng, false);
  setActive(buttons, true);
}

void LevelController::beepUp() { setActive(audioSour, true); }
void LevelController::beepDown() { setActive(audioSour, false); }

// Only raises the flag; update picks it up and runs FailDia. The first result wins, so a later
// call changes neither the reason nor the bus.
void LevelController::offRoute() {
  if (flags_.failFlag || flags_.completFlag) return;
  if (GameObject* b = entry(bike, SelectedBike)) p::setKinematic(*b, true);
  p::setListenerVolume(0);
  flags_.failReason = "Off the route";
  flags_.failFlag = true;
}

}  // namespace game::level
