// MapViewport: keeps a map camera's viewport on a HUD frame, so the map stays inside
// its frame on every window shape instead of keeping a fixed share of the screen.
#pragma once

#include "engine/core/component.hpp"

namespace game::vehicle {

class MapViewport : public engine::core::Component {
 public:
  engine::core::GameObject* frame = nullptr;  // a UI object with a rect transform
  float inset = 6;                            // pixels of the frame left showing round the map

  void lateUpdate() override;
};

void registerMapViewport();

}  // namespace game::vehicle
