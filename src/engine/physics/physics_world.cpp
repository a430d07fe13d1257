/*
 * Admits rigid bodies, colliders and vehicles to the simulation and passes the frame loop's calls
 * on to WorldImpl. A component in the world carries two links, world_ and entry_, which add sets
 * and remove clears; guards on them turn repeated calls into no-ops. Changed components are only
 * marked dirty here. Events go out in afterFixedStep, once fixedStep has run.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/world_impl.hpp"

namespace engine::physics {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<WorldImpl>()) {}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world forget it.
  for (auto& c : impl_->colliders)
    if (c->collider) {
      // The collider's destructor calls world_->remove whenever world_ is set, so a link left here
      // would lead into a destroyed world.
      c->collider->world_ = nullptr;
      c->collider->entry_ = nullptr;
    }
  for (auto& b : impl_->bodies) {
    b->component->world_ = nullptr;
    b->component->entry_ = nullptr;
  }
  for (auto& v : impl_->vehicles) {
    v->component->world_ = nullptr;
    v->component->entry_ = nullptr;
  }
}

core::Vec3 PhysicsWorld::gravity() const { return vec(impl_->world.getGravity()); }

void PhysicsWorld::setGravity(core::Vec3 g) {
  impl_->world.setGravity(bt(g));
  // Bullet's world setter also overwrites the gravity of bodies already in it, so those that must
  // feel none are set back to zero.
  for (auto& b : impl_->bodies)
    if (b->inWorld && (!b->component->useGravity() || b->kinematicInWorld)) b->body->setGravity(btVector3(0, 0, 0));
}

const PhysicsStats& PhysicsWorld::stats() const { return impl_->stats; }

void PhysicsWorld::fixedStep(double dt) { impl_->step(dt); }

void PhysicsWorld::afterFixedStep() {
  impl_->deliver();
  impl_->buryDead();
}

void PhysicsWorld::endFrame() { impl_->buryDead(); }

void PhysicsWorld::objectDeactivated(core::GameObject& object) {
  // The components' own onDisable normally did this; a body switched off by other
  // means must still leave no contacts behind.
  for (auto& comp : object.components()) componentDestroyed(*comp);
}

// Components whose onDisable already ran have a null world_ and are passed over, which lets
// objectDeactivated call this for every component.
void PhysicsWorld::componentDestroyed(core::Component& component) {
  if (auto* b = dynamic_cast<RigidBody*>(&component); b && b->world_ == this) remove(*b);
  if (auto* c = dynamic_cast<Collider*>(&component); c && c->world_ == this) remove(*c);
  if (auto* v = dynamic_cast<VehicleBody*>(&component); v && v->world_ == this) remove(*v);
}

// entry_ stays null until addBody returns, so a bodyChanged call made in the meantime is ignored.
void PhysicsWorld::add(RigidBody& body) {
  if (body.world_) return;
  body.world_ = this;
  body.entry_ = &impl_->addBody(body);
}

void PhysicsWorld::remove(RigidBody& body) {
  if (body.world_ != this) return;
  impl_->removeBody(body);
  body.world_ = nullptr;
  body.entry_ = nullptr;
}

void PhysicsWorld::add(Collider& collider) {
  if (collider.world_) return;
  collider.world_ = this;
  collider.entry_ = &impl_->addCollider(collider);
}

// Disabling, deactivation and destruction can each ask for the same removal; the first clears the
// links and the rest find nothing to do.
void PhysicsWorld::remove(Collider& collider) {
  if (collider.world_ != this) return;
  impl_->removeCollider(collider);
  collider.world_ = nullptr;
  collider.entry_ = nullptr;
}

void PhysicsWorld::add(VehicleBody& vehicle) {
  if (vehicle.world_) return;
  vehicle.world_ = this;
  vehicle.entry_ = &impl_->addVehicle(vehicle);
}

void PhysicsWorld::remove(VehicleBody& vehicle) {
  if (vehicle.world_ != this) return;
  impl_->removeVehicle(vehicle);
  vehicle.world_ = nullptr;
  vehicle.entry_ = nullptr;
}

void PhysicsWorld::bodyChanged(RigidBody& body) {
  if (body.entry_) impl_->markBodyDirty(*body.entry_);
}

void PhysicsWorld::colliderChanged(Collider& collider) {
  if (collider.entry_) impl_->markColliderDirty(*collider.entry_);
}

void PhysicsWorld::vehicleChanged(VehicleBody& vehicle) {
  VehicleEntry* v = vehicle.entry_;
  // The flag keeps a vehicle from entering the list twice, however many of its values change
  // before it is handled.
  if (!v || v->dirty) return;
  v->dirty = true;
  impl_->dirtyVehicles.push_back(v);
}

void PhysicsWorld::place(core::GameObject& object, core::Vec3 position, core::Quat rotation) {
  object.transform().setPosition(position);
  object.transform().setRotation(rotation);
  auto* rb = object.getComponent<RigidBody>();
  if (rb) {
    // Zeroed even when the body has no entry in the world, where the function returns just below.
    rb->pendingVelocity_ = {};
    rb->pendingAngularVelocity_ = {};
  }
  if (!rb || !rb->entry_) return;
  impl_->sync();
  // entry_ and its body are tested again after sync, and the pose is taken from the transform set
  // above.
  if (rb->entry_ && rb->entry_->body) impl_->placeBody(*rb->entry_, pose(object.transform()));
}

PhysicsWorld& world() { return core::Runtime::current().service<PhysicsWorld>(); }

void placeBody(core::GameObject& object, core::Vec3 position, core::Quat rotation) {
  world().place(object, position, rotation);
}

}  // namespace engine::physics
