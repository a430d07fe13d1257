// VehicleBody: a raycast vehicle on the object's RigidBody (the chassis). Each wheel
// is a ray cast down from its connection point; the suspension and tyre forces act
// on the chassis. Space is the chassis's: +X right, +Y up, +Z forward. While the
// chassis is kinematic the vehicle applies no forces and the wheels stand still.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::physics {

class PhysicsWorld;
struct VehicleEntry;

struct WheelSetup {
  core::Vec3 connection{};  // where the suspension is fixed, chassis space
  float radius = 0.4f;      // metres
  float suspensionRestLength = 0.3f;
  float maxSuspensionTravel = 0.2f;  // metres the spring may compress
  float suspensionStiffness = 40;    // per kilogram of chassis mass
  float dampingCompression = 2;
  float dampingRelaxation = 3;
  float frictionSlip = 1.5f;         // tyre grip; higher holds the road harder
  float rollInfluence = 0.1f;        // 0 keeps the chassis from rolling in bends
  float maxSuspensionForce = 12000;  // newtons
  bool steered = false;              // a front wheel that turns with the steering
  bool driven = false;               // takes the engine force of drive()
};

class VehicleBody : public core::Component {
 public:
  VehicleBody();
  ~VehicleBody() override;

  const std::vector<WheelSetup>& wheels() const { return wheels_; }
  void setWheels(std::vector<WheelSetup> wheels);
  int wheelCount() const { return static_cast<int>(wheels_.size()); }

  // Per wheel: engine force (N, positive drives forward), brake (N, the most force
  // the wheel's grip may spend against its rolling; a wheel under engine force takes
  // no brake) and steering (radians, positive turns the wheel's front towards +X).
  void setEngineForce(int wheel, float newtons);
  void setBrake(int wheel, float newtons);
  void setSteering(int wheel, float radians);
  float engineForce(int wheel) const;
  float brake(int wheel) const;
  float steering(int wheel) const;
  // The whole vehicle: FORCE split evenly over the driven wheels, the steering of
  // every steered wheel, the brake on every wheel.
  void drive(float newtons);
  void steer(float radians);
  void brakeAll(float newtons);

  // Speed along the chassis's forward axis, m/s (negative when reversing).
  float speed() const;
  // A wheel's world pose after the last step: steering and roll included.
  core::Vec3 wheelPosition(int wheel) const;
  core::Quat wheelRotation(int wheel) const;
  // Whether the wheel's ray touched ground in the last step.
  bool wheelGrounded(int wheel) const;
  // How far the spring stands out, metres (the rest length when in the air).
  float suspensionLength(int wheel) const;

  std::string validate() const override;
  void onEnable() override;
  void onDisable() override;

  // World-side state; the world sets it.
  VehicleEntry* entry() const { return entry_; }

  // The per-wheel lists of a scene file: one entry per wheel, or one for all wheels.
  struct WheelLists {
    std::vector<core::Vec3> connection;
    std::vector<float> radius, restLength, maxTravel, stiffness, compression, relaxation, frictionSlip, rollInfluence,
        maxForce;
    std::vector<bool> steered, driven;
  };
  WheelLists& wheelLists() { return lists_; }
  // Builds the wheels from the lists; an error text when they do not fit together.
  std::string applyWheelLists();

 private:
  friend class PhysicsWorld;
  friend struct WorldImpl;
  struct Control {
    float engine = 0, brake = 0, steering = 0;
  };
  void changed();

  std::vector<WheelSetup> wheels_;
  std::vector<Control> controls_;
  WheelLists lists_;
  std::string listError_;
  PhysicsWorld* world_ = nullptr;
  VehicleEntry* entry_ = nullptr;
};

// Registers "VehicleBody" and its per-wheel fields with the component registry.
void registerVehicleBody();

}  // namespace engine::physics
