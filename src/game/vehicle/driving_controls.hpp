// The driving-controls canvas: the one object that carries the on-screen controls
// (pedals, handbrake, steering buttons, steering wheel and the rest of the ten).
// Hiding it takes the on-screen controls away; a stop does that while passengers
// board. It shows the steering controls of the selected scheme, turns what the
// fingers hold into driving actions, and shows the pedals, handbrake and steering
// buttons pressed while their keys or gamepad controls are held.
//
// The steering scheme is run state kept here, chosen by number: touch buttons 0,
// tilt 1, steering wheel 2.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "game/vehicle/drive_actions.hpp"

namespace engine::ui {
class Button;
}

namespace game::vehicle {

class SteeringWheel;

inline constexpr int kTouchButtons = 0;
inline constexpr int kTilt = 1;
inline constexpr int kSteeringWheel = 2;

// The selected steering scheme.
int steeringScheme();
// Selects a scheme by its number; any other number changes nothing and returns false.
bool selectSteeringScheme(int scheme);

class DrivingControls : public engine::core::Component {
 public:
  static inline int scheme = kTouchButtons;

  engine::ui::Button* steerLeft = nullptr;
  engine::ui::Button* steerRight = nullptr;
  engine::ui::Button* gas = nullptr;
  engine::ui::Button* brake = nullptr;
  engine::ui::Button* handbrake = nullptr;
  SteeringWheel* wheel = nullptr;
  // Shown only while their scheme is selected.
  std::vector<engine::core::GameObject*> buttonSteering;
  std::vector<engine::core::GameObject*> tiltSteering;
  std::vector<engine::core::GameObject*> wheelSteering;
  float buttonSteerSpeed = 2.5f;  // steering units per second while a button is held
  float tiltDeadZone = 0.08f;
  float tiltSensitivity = 1.6f;

  // What the on-screen controls ask for now; nothing while the canvas is hidden.
  DriveActions actions() const;
  bool shown() const;

  void onEnable() override;
  void update() override;
  std::string validate() const override;

 private:
  void showScheme();
  void showKeys();
  bool tiltShown() const;
  float buttonSteer_ = 0;
  int shownScheme_ = -1;
};

// The run's driving controls: the first in the loaded scene, shown or not; null when
// the scene has none.
DrivingControls* findDrivingControls();

void registerDrivingControls();

}  // namespace game::vehicle
