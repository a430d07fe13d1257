// The HUD's speed readout: the player's vehicle's road speed in whole km/h ("37 km/h"),
// and "R" beside it while the reverse gear is in.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine::ui {
class Text;
}

namespace game::vehicle {

class Speedometer : public engine::core::Component {
 public:
  engine::ui::Text* readout = nullptr;
  // The vehicle shown; without one, the active object tagged "Player".
  engine::core::GameObject* target = nullptr;

  void update() override;

  // "37 km/h" for 10.3 m/s, "R 5 km/h" in reverse.
  static std::string format(float metresPerSecond, bool reverse);

 private:
  int shown_ = -1;
};

// Registers "Speedometer" and its fields with the component registry.
void registerSpeedometer();

}  // namespace game::vehicle
