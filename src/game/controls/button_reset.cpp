/*
 * Keeps a stored copy of where the scene placed the controls and returns them to it on request,
 * using the Reset key as the sign that the copy exists.
 */
#include "game/controls/button_reset.hpp"

#include "engine/core/reflection.hpp"
#include "game/controls/layout_keys.hpp"
#include "game/platform/platform.hpp"

namespace game::controls {

void buttonReset::start() {
  // Recording again on a later start could capture positions the player has moved, so any non-zero
  // value ends it here.
  if (platform::getFloat(kResetKey) != 0) {
    platform::log("Nothing");
    return;
  }
  for (int i = 0; i < kControlCount; ++i)
    if (GameObject* control = entry(buttons, i)) storeDefaultPosition(i, positionOf(*control));
  platform::setFloat(kResetKey, 1);
  platform::log("Something");
}

void buttonReset::resetButton() {
  platform::setFloat(kChoiceKey, kDefaultMode);
  // Without recorded defaults there is nothing to return to; the mode has still changed by then.
  if (platform::getFloat(kResetKey) != 1.0f) return;
  for (int i = 0; i < kControlCount; ++i) {
    GameObject* control = entry(buttons, i);
    place(control, defaultPosition(i));
    setDefaultLook(control);
  }
}

void registerButtonReset() {
  engine::core::registry()
      .add<buttonReset>("buttonReset")
      .field("buttons", &buttonReset::buttons)
      .op("resetButton", &buttonReset::resetButton);
}

}  // namespace game::controls
