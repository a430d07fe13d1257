/*
 * Keeps a body's settings in plain fields and carries them to the Bullet body reached through
 * entry_. Most setters store their value and tell the world, while velocity, force and impulse
 * calls first sync a missing or stale Bullet body and then act on it directly. Reads take the
 * Bullet body when there is one and otherwise the pending velocity or the transform. onEnable
 * joins the world only with valid settings.
 */
#include "engine/physics/rigid_body.hpp"

#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/field_access.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/world_impl.hpp"

namespace engine::physics {

namespace {
btRigidBody* built(const RigidBody& r) {
  BodyEntry* e = r.entry();
  return e && e->body ? e->body.get() : nullptr;
}
// Ensures the body exists in Bullet so a velocity or force lands on it.
btRigidBody* buildNow(RigidBody& r, PhysicsWorld* w) {
  // Without an entry nothing can be built: a velocity then stays in its pending field, while a
  // force or impulse is dropped.
  if (!w || !r.entry()) return nullptr;
  if (!r.entry()->body || r.entry()->dirty) w->impl().sync();
  return built(r);
}
}  // namespace

RigidBody::~RigidBody() {
  if (world_) world_->remove(*this);
}

void RigidBody::changed() {
  if (world_) world_->bodyChanged(*this);
}

void RigidBody::setMass(float kg) {
  mass_ = kg;
  changed();
}
void RigidBody::setDrag(float perSecond) {
  drag_ = perSecond;
  changed();
}
void RigidBody::setAngularDrag(float perSecond) {
  angularDrag_ = perSecond;
  changed();
}
void RigidBody::setUseGravity(bool on) {
  useGravity_ = on;
  changed();
}
void RigidBody::setFreezeRotation(bool on) {
  freezeRotation_ = on;
  changed();
}

// Unlike the other setters this does not call changed(): a built, clean body is switched in place.
// Both pending velocities are cleared, so one asked for earlier does not return when the body
// becomes dynamic again.
void RigidBody::setKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  pendingVelocity_ = {};
  pendingAngularVelocity_ = {};
  if (BodyEntry* e = entry_; e && e->body && !e->dirty) world_->impl().applyKinematic(*e);
}

core::Vec3 RigidBody::velocity() const {
  if (kinematic_) return {};
  if (btRigidBody* b = built(*this)) return vec(b->getLinearVelocity());
  return pendingVelocity_;
}

void RigidBody::setVelocity(core::Vec3 v) {
  if (kinematic_) return;
  // Stored before the build, so velocity() still reports it when there is no Bullet body.
  pendingVelocity_ = v;
  if (btRigidBody* b = buildNow(*this, world_)) b->setLinearVelocity(bt(v));
}

core::Vec3 RigidBody::angularVelocity() const {
  if (kinematic_) return {};
  if (btRigidBody* b = built(*this)) return vec(b->getAngularVelocity());
  return pendingAngularVelocity_;
}

void RigidBody::setAngularVelocity(core::Vec3 w) {
  if (kinematic_) return;
  pendingAngularVelocity_ = w;
  if (btRigidBody* b = buildNow(*this, world_)) b->setAngularVelocity(bt(w));
}

void RigidBody::addForce(core::Vec3 force) {
  if (kinematic_) return;
  if (btRigidBody* b = buildNow(*this, world_)) b->applyCentralForce(bt(force));
}

void RigidBody::addForceAtPosition(core::Vec3 force, core::Vec3 worldPoint) {
  if (kinematic_) return;
  // Bullet wants the point relative to the centre of mass, in world axes: a point at x = 2 on a
  // body centred at x = 1.5 gives a lever of 0.5.
  if (btRigidBody* b = buildNow(*this, world_)) b->applyForce(bt(force), bt(worldPoint) - b->getCenterOfMassPosition());
}

void RigidBody::addTorque(core::Vec3 torque) {
  if (kinematic_) return;
  if (btRigidBody* b = buildNow(*this, world_)) b->applyTorque(bt(torque));
}

void RigidBody::addImpulse(core::Vec3 impulse) {
  if (kinematic_) return;
  if (btRigidBody* b = buildNow(*this, world_)) b->applyCentralImpulse(bt(impulse));
}

core::Vec3 RigidBody::position() const {
  if (btRigidBody* b = built(*this)) return vec(b->getWorldTransform().getOrigin());
  return transform().position();
}

core::Quat RigidBody::rotation() const {
  if (btRigidBody* b = built(*this)) return quat(b->getWorldTransform().getRotation());
  return transform().rotation();
}

std::string RigidBody::validate() const {
  if (!std::isfinite(mass_) || mass_ <= 0) return "mass must be a positive number of kilograms";
  // At the 0.02 s step a drag of 50 would give the factor 1 - 50 * 0.02 = 0 and stop the body
  // dead; anything higher would reverse it.
  if (!std::isfinite(drag_) || drag_ < 0 || drag_ >= 50) return "drag must lie in 0 to 50 per second";
  if (!std::isfinite(angularDrag_) || angularDrag_ < 0 || angularDrag_ >= 50)
    return "angularDrag must lie in 0 to 50 per second";
  return {};
}

void RigidBody::onEnable() {
  std::string fault = validate();
  if (!fault.empty()) {
    core::log().error("RigidBody on '" + gameObject().path() + "' stays out of the physics world: " + fault);
    // Correcting the setting later does not add the body by itself; onEnable has to run again.
    return;
  }
  world().add(*this);
}

void RigidBody::onDisable() {
  if (world_) world_->remove(*this);
}

void registerRigidBody() {
  core::registry()
      .add<RigidBody>("RigidBody")
      .field(floatProp<RigidBody>("mass", &RigidBody::mass, &RigidBody::setMass))
      .field(floatProp<RigidBody>("drag", &RigidBody::drag, &RigidBody::setDrag))
      .field(floatProp<RigidBody>("angularDrag", &RigidBody::angularDrag, &RigidBody::setAngularDrag))
      .field(boolProp<RigidBody>("useGravity", &RigidBody::useGravity, &RigidBody::setUseGravity))
      .field(boolProp<RigidBody>("isKinematic", &RigidBody::isKinematic, &RigidBody::setKinematic))
      .field(boolProp<RigidBody>("freezeRotation", &RigidBody::freezeRotation, &RigidBody::setFreezeRotation));
}

}  // namespace engine::physics
