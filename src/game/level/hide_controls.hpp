// Once a level is decided its driving controls go, for the result's notice and panel:
// nothing under the panel is left to drive with, and keys and the gamepad, which follow
// the controls, hold the bus still.
#pragma once

namespace game::level {

// Hides the loaded scene's driving controls; a scene without any is left as it is.
void hideDrivingControls();

}  // namespace game::level
