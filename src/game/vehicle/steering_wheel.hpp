// The on-screen steering wheel: a finger turns it round its centre (or, pressed near
// the centre, pushes its rim sideways), up to a lock either way; let go, it springs
// back to straight ahead. Its angle becomes the steering axis like every other
// touch control, through a dead zone and a sensitivity.
#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/pointer_event.hpp"
#include "game/vehicle/drive_actions.hpp"

namespace game::vehicle {

class SteeringWheel : public engine::core::Component,
                      public engine::ui::PointerDownHandler,
                      public engine::ui::PointerUpHandler,
                      public engine::ui::DragHandler {
 public:
  float maxAngle = 270;     // degrees of turn either way
  float returnSpeed = 540;  // degrees per second it springs back
  float deadZone = 0.05f;
  float sensitivity = 1.0f;

  // Degrees turned, positive clockwise (to the right).
  float angle() const { return angle_; }
  bool held() const { return pointer_ != kNoPointer; }
  // The steering axis, -1 to 1.
  float axis() const;

  void onPointerDown(const engine::ui::PointerEvent& e) override;
  void onPointerUp(const engine::ui::PointerEvent& e) override;
  void onDrag(const engine::ui::PointerEvent& e) override;
  bool useDragThreshold() const override { return false; }
  void update() override;
  void onDisable() override;
  std::string validate() const override;

 private:
  engine::core::Vec2 centre() const;
  float radius() const;
  void show();

  static constexpr int kNoPointer = -1000;
  int pointer_ = kNoPointer;
  engine::core::Vec2 last_{};
  float angle_ = 0;
};

// Registers "SteeringWheel" and its fields with the component registry.
void registerSteeringWheel();

}  // namespace game::vehicle
