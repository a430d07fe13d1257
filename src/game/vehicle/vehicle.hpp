// Vehicle: drives a raycast vehicle body (a bus, a car of the fleet) from the driver's
// actions through the driving model: engine force from the torque curve up to the top
// speed, brakes, handbrake on the rear wheels, reverse gear, and front wheels that
// turn at a steady rate within a lock that narrows with speed. The player's vehicle
// takes the player's input (devices, a scenario's hold or the autopilot); a frozen
// (kinematic) vehicle ignores all input. Wheel objects follow the body's wheels, so
// they turn and steer visibly. Mass, size and wheels are the body's, from content.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "game/vehicle/driving_model.hpp"
#include "game/vehicle/path_tracker.hpp"

namespace engine::audio {
class AudioSource;
}
namespace engine::physics {
class VehicleBody;
class RigidBody;
}  // namespace engine::physics

namespace game::vehicle {

class Vehicle : public engine::core::Component {
 public:
  DrivingTuning tuning;
  bool playerControlled = true;
  // Wheel objects in the body's wheel order; each takes its wheel's pose every frame.
  std::vector<engine::core::GameObject*> wheelObjects;
  // Lit, and beeping, while the reverse gear is in and the vehicle is not frozen.
  std::vector<engine::core::GameObject*> reverseLights;
  engine::audio::AudioSource* reverseBeeper = nullptr;

  Gear gear() const { return gear_; }
  // Degrees the front wheels are turned now (positive: right).
  float wheelAngle() const { return wheelAngle_; }
  // m/s along the vehicle's forward axis.
  float speed() const;
  bool frozen() const;
  // The actions used in the last step.
  const DriveActions& lastActions() const { return last_; }
  // What the autopilot needs to know of this vehicle.
  TrackedVehicle tracked() const;

  void fixedUpdate() override;
  void update() override;
  void onDisable() override;
  std::string validate() const override;

 private:
  engine::physics::VehicleBody* body() const;
  float wheelbase() const;
  void apply(const DriveCommand& c);
  // The engine sound on the vehicle's object follows the revs through its pitch.
  void followRevs();
  void showReverse();

  Gear gear_ = Gear::Park;
  float wheelAngle_ = 0;
  DriveActions last_{};
  int reverseShown_ = -1;  // -1: not shown yet
  bool backing_ = false;   // driven backwards since reverse went in
  float restBrake_ = 0;    // seconds the brake has been held at a standstill
};

void registerVehicle();

}  // namespace game::vehicle
