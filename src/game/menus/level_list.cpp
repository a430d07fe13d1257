/*
 * Gives the level lists their common steps, with null checks on the wired objects: a derived list
 * calls wakeUp first, then unlock for each opened level.
 */
#include "game/menus/level_list.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/platform/input_map.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;

void LevelList::update() {
  const auto& input = engine::core::Runtime::current().service<engine::input::Input>();
  if (p::inputMap().held(input, p::action::kBack)) p::loadScene(p::activeBuildIndex() - 1);
}

void LevelList::Backbtn() {
  playClick();
  p::loadScene("ModeSelection");
}

void LevelList::wakeUp() {
  // The lists delay their level start by a wait in scaled seconds, which would not advance at a
  // time scale of 0.
  if (p::timeScale() == 0) p::setTimeScale(1);
  p::applySoundSwitch();
}

void LevelList::unlock(int i) {
  auto k = static_cast<size_t>(i);
  if (i < 0 || k >= Level.size()) return;
  if (Level[k]) Level[k]->interactable = true;
  // LockImages may be shorter than Level; a button without a lock still opens.
  if (k < LockImages.size() && LockImages[k]) LockImages[k]->setActive(false);
}

void LevelList::playClick() {
  if (audioClick) audioClick->play();
}

void LevelList::showLoading() {
  if (Loading) Loading->setActive(true);
}

}  // namespace game::menus
