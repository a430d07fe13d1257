/*
 * Deactivates the object the driving controls sit on, looked up anew at each call.
 */
#include "game/level/hide_controls.hpp"

#include "engine/core/gameobject.hpp"
#include "game/vehicle/driving_controls.hpp"

namespace game::level {

void hideDrivingControls() {
  if (auto* controls = game::vehicle::findDrivingControls()) controls->gameObject().setActive(false);
}

}  // namespace game::level
