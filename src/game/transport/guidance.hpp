// Display helpers that follow a vehicle: the stand-alone damage meter, and the
// guidance markers kept high above the player's bus and the rival for the map camera.
#pragma once

#include "engine/core/component.hpp"

namespace engine::ui {
class Slider;
}

namespace game::transport {

using engine::core::GameObject;

// Shows hits left on a slider: 3, 2 (fill turned yellow), 1 (fill turned red); any
// other count changes nothing, so after the third hit the bar stays at 1 and red.
void showHitsLeft(int hitsLeft, engine::ui::Slider* slider, GameObject* fillarea);

class HealthBar : public engine::core::Component {
 public:
  engine::ui::Slider* HealthBarslider = nullptr;
  GameObject* fillarea = nullptr;
  void update() override;
};

// Keeps its object at the followed object's x and z, at the marker height.
class GuidanceMarker : public engine::core::Component {
 public:
  static constexpr float kHeight = 299.7f;

 protected:
  void follow(GameObject* target);
};

class TractorPoint : public GuidanceMarker {
 public:
  GameObject* Bus = nullptr;
  void start() override;
  void update() override { follow(Bus); }
};

class TractorPointAi : public GuidanceMarker {
 public:
  GameObject* BusAI = nullptr;
  void start() override;
  void update() override { follow(BusAI); }
};

void registerGuidance();

}  // namespace game::transport
