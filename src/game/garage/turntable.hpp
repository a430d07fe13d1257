// The vehicle screen's display helpers:
// - VehicleSelectionLookAt turns its object, every frame, so that its forward axis
//   points at the active vehicle tagged "Player", world up as up;
// - vehicleRotate spins its object by 0.1 degree a frame about its own vertical axis.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"

namespace game::garage {

class VehicleSelectionLookAt : public engine::core::Component {
 public:
  void start() override;
  void update() override;

 private:
  // The scene's objects tagged "Player", gathered again only when the scene's tree
  // changes: the active one is looked up among these each frame, so the work does not
  // grow with the scene, and a destroyed vehicle is never looked at.
  std::vector<engine::core::GameObject*> tagged_;
  std::uint64_t seen_ = 0;  // the scene's structure version when they were gathered
  void gather();
};

class vehicleRotate : public engine::core::Component {
 public:
  static constexpr float kDegreesPerFrame = 0.1f;

  void update() override;
};

void registerTurntable();

}  // namespace game::garage
