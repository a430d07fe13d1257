// Drag-to-turn helpers for a bus on show. rotObject turns its object about its own up
// axis while the pointer is held anywhere, by this and the previous held frame's
// "Mouse X", and after release keeps it turning at 0.1 degree per frame in the last
// direction until the next press. rotObject1 turns its object about the world's
// vertical axis while the pointer drags the object itself (it needs a collider).
#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace game::controls {

class rotObject : public engine::core::Component {
 public:
  static constexpr float kSpin = 0.1f;

  float f_lastX = 0;
  float f_difX = 0.5f;
  int i_direction = 1;

  void start() override;
  void update() override;

 private:
  void turn(float degrees);
};

class rotObject1 : public engine::core::Component, public engine::ui::DragHandler {
 public:
  float rotSpeed = 20;

  void onDrag(const engine::ui::PointerEvent& e) override;
  // Turns with the first movement, as the finger on the bus expects.
  bool useDragThreshold() const override { return false; }

 private:
  // "Mouse X" is the frame's movement: several drag events in one frame turn once.
  std::uint64_t turnedInFrame_ = ~std::uint64_t{0};
};

void registerRotObjects();

}  // namespace game::controls
