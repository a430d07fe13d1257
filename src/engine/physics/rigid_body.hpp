// RigidBody: the object's body in the physics world. Its colliders are the colliders
// on the object and on its children (down to a child with a body of its own). A
// dynamic body is moved by the world and writes its pose back to the transform after
// every step; a kinematic body is moved only by its transform, pushes dynamic bodies
// aside and still fires triggers. The kinematic flag can change at any time: the body
// keeps its place and its contacts, and a frozen body stops at once.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::physics {

class PhysicsWorld;
struct BodyEntry;

class RigidBody : public core::Component {
 public:
  RigidBody() = default;
  ~RigidBody() override;

  // Kilograms; must be positive.
  float mass() const { return mass_; }
  void setMass(float kg);
  // Linear and angular drag per second: each step v becomes v * (1 - drag * dt).
  float drag() const { return drag_; }
  void setDrag(float perSecond);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float perSecond);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  // A body with frozen rotation never turns (traffic cars, props on rails).
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool on);

  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on);

  // World-space velocities (m/s, rad/s). A kinematic body reports zero and ignores
  // writes; a dynamic body takes the value for the next step.
  core::Vec3 velocity() const;
  void setVelocity(core::Vec3 v);
  core::Vec3 angularVelocity() const;
  void setAngularVelocity(core::Vec3 w);
  // A force (N) for the next step through the centre of mass, or at a world point.
  void addForce(core::Vec3 force);
  void addForceAtPosition(core::Vec3 force, core::Vec3 worldPoint);
  void addTorque(core::Vec3 torque);
  // An instant change of momentum (N s).
  void addImpulse(core::Vec3 impulse);

  // The body's pose as the world holds it (the transform's until the first step).
  core::Vec3 position() const;
  core::Quat rotation() const;

  std::string validate() const override;
  void onEnable() override;
  void onDisable() override;

  // World-side state; the world sets it.
  BodyEntry* entry() const { return entry_; }

 private:
  friend class PhysicsWorld;
  friend struct WorldImpl;
  void changed();

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  bool kinematic_ = false;
  // Velocities asked for before the body exists in the world.
  core::Vec3 pendingVelocity_{};
  core::Vec3 pendingAngularVelocity_{};
  PhysicsWorld* world_ = nullptr;
  BodyEntry* entry_ = nullptr;
};

// Registers "RigidBody" and its fields with the component registry.
void registerRigidBody();

}  // namespace engine::physics
