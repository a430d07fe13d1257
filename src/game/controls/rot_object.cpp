/*
 * Turns objects by the horizontal mouse movement. rotObject polls the input on each update and
 * lets f_difX serve twice, as the size of the held turn and as the sign that a spin is due after
 * release; rotObject1 acts on drag events instead.
 */
#include "game/controls/rot_object.hpp"

#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"

namespace game::controls {

namespace {
constexpr engine::core::Vec3 kUp{0, 1, 0};
}

// The declared 0.5 would count as a finished drag and start the spin at once.
void rotObject::start() { f_difX = 0; }

void rotObject::turn(float degrees) { transform().rotateLocal(kUp, degrees); }

void rotObject::update() {
  const engine::input::Input& in = engine::input::input();
  const float m = in.mouseX();
  if (in.primaryPressedThisFrame()) {
    f_difX = 0;
  } else if (in.primaryHeld()) {
    f_difX = std::fabs(f_lastX - m);
    if (f_lastX < m) {
      i_direction = 1;
      turn(f_difX);
    }
    if (f_lastX > m) {
      i_direction = -1;
      turn(-f_difX);
    }
    // Stored negated, so the next difference adds two movements: after 2, a movement of 3 gives
    // |-2 - 3| = 5 degrees.
    f_lastX = -m;
  } else if (f_difX != 0) {
    f_difX = kSpin;
    turn(kSpin * static_cast<float>(i_direction));
  }
}

void rotObject1::onDrag(const engine::ui::PointerEvent&) {
  const std::uint64_t frame = engine::core::Runtime::current().time().frameCount();
  if (frame == turnedInFrame_) return;
  turnedInFrame_ = frame;
  const float m = engine::input::input().mouseX();
  transform().rotateWorld(kUp, -(m * rotSpeed));
}

void registerRotObjects() {
  engine::core::registry()
      .add<rotObject>("rotObject")
      .field("f_lastX", &rotObject::f_lastX)
      .field("f_difX", &rotObject::f_difX)
      .field("i_direction", &rotObject::i_direction);
  engine::core::registry().add<rotObject1>("rotObject1").field("rotSpeed", &rotObject1::rotSpeed);
}

}  // namespace game::controls
