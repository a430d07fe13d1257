// Pointer events on scene objects: where no UI object lies under the pointer, the ray
// of the main camera through it picks the nearest collider (triggers are not seen), and
// the UI event system sends that object the press, the drag (begin, each move, end,
// with the pointer's position) and the release, as it does for UI objects.
#pragma once

namespace engine::core {
class Runtime;
}

namespace engine::physics {

// Installs the picker in RT's event system; the game window and every scenario run do.
void usePointerPicking(core::Runtime& rt);

}  // namespace engine::physics
