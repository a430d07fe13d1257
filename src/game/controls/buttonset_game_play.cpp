/*
 * Applies the stored layout to the controls of a level, choosing between two complete passes by
 * the stored mode. The work hangs on onEnable() rather than start(), so it is repeated at each
 * activation and picks up values changed in between.
 */
#include "game/controls/buttonset_game_play.hpp"

#include "engine/core/reflection.hpp"
#include "game/controls/layout_keys.hpp"
#include "game/platform/platform.hpp"

namespace game::controls {

void buttonsetGamePlay::onEnable() {
  const float mode = layoutMode();
  if (mode == kDefaultMode) {
    platform::log("choice 2");
    applyDefaults();
  } else if (mode == kPlayerMode) {
    platform::log("choice 0");
    applySaved();
  }
}

void buttonsetGamePlay::applyDefaults() const {
  for (int i = 0; i < kControlCount; ++i) {
    GameObject* control = entry(btn, i);
    place(control, defaultPosition(i));
    setDefaultLook(control);
  }
}

void buttonsetGamePlay::applySaved() const {
  // Each property has its own flag: if only "t33" is 1, control 3 gets its saved opacity but keeps
  // the scene's size and position.
  for (int i = 0; i < kControlCount; ++i)
    if (flagged("t", i)) setOpacity(entry(btn, i), platform::getFloat(valueKey("t", i)));
  for (int i = 0; i < kControlCount; ++i)
    if (flagged("s", i)) setSize(entry(btn, i), platform::getFloat(valueKey("s", i)));
  for (int i = 0; i < kControlCount; ++i)
    if (flagged("ButtonX", i)) place(entry(btn, i), storedPosition(i));
}

void registerButtonsetGamePlay() {
  engine::core::registry().add<buttonsetGamePlay>("buttonsetGamePlay").field("btn", &buttonsetGamePlay::btn);
}

}  // namespace game::controls
