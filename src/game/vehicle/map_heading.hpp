// MapHeading: turns its object about the vertical axis to the heading of the player's
// vehicle every frame, so a map camera and a bus mark under it turn with the bus: the
// map is drawn heading-up and its mark points the way the bus drives, as the driving
// views show the road ahead at the top.
#pragma once

#include "engine/core/component.hpp"

namespace game::vehicle {

class MapHeading : public engine::core::Component {
 public:
  void lateUpdate() override;

 private:
  engine::core::GameObject* player_ = nullptr;
};

void registerMapHeading();

}  // namespace game::vehicle
