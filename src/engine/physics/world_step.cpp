// One fixed step: push what moved, step Bullet once, write dynamic bodies back, and
// turn the step's contacts into trigger and collision events.
#include <algorithm>

#include "engine/core/gameobject.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/world_impl.hpp"

namespace engine::physics {

namespace {

// Orders contacts by the addresses of their two entries. std::less gives pointers a total order
// even across separate allocations, which the sorts and the merges in updateTriggers and
// updateCollisions rely on.
bool pairLess(const Contact& x, const Contact& y) {
  if (x.a != y.a) return std::less<>()(x.a, y.a);
  return std::less<>()(x.b, y.b);
}
bool pairEqual(const Contact& x, const Contact& y) { return x.a == y.a && x.b == y.b; }

// Sorts by the `order` that assignOrders takes from the scene's component list, so delivery does
// not follow memory addresses. The kind only breaks the ties that are left.
bool eventLess(const Event& x, const Event& y) {
  if (x.self->order != y.self->order) return x.self->order < y.self->order;
  if (x.other->order != y.other->order) return x.other->order < y.other->order;
  return x.kind < y.kind;
}

core::GameObject& bodyObject(const BodyEntry& b) { return b.component->gameObject(); }

// The object the other side is told about: for a collision the one that carries the
// other body (or the static collider's own), for a trigger the collider's own object.
core::GameObject& reported(const ColliderEntry& e, EventKind kind) {
  if (kind == EventKind::Collision && e.body && !e.trigger) return bodyObject(*e.body);
  return e.collider->gameObject();
}

void deliverTo(core::GameObject& target, const Event& ev, core::GameObject& other) {
  const auto& comps = target.components();
  // Counting by index and asking for size() again each round keeps the loop valid when a handler
  // adds components.
  for (size_t i = 0; i < comps.size(); ++i) {
    core::Component& c = *comps[i];
    // A handler called earlier in this loop may have destroyed a later component, so each is
    // checked just before its own call.
    if (!c.live() || c.destroyed()) continue;
    switch (ev.kind) {
      case EventKind::Enter:
        c.onTriggerEnter(other);
        break;
      case EventKind::Stay:
        c.onTriggerStay(other);
        break;
      case EventKind::Exit:
        c.onTriggerExit(other);
        break;
      case EventKind::Collision: {
        core::Collision col{&other, ev.point, ev.normal, ev.relativeVelocity};
        c.onCollisionEnter(col);
        break;
      }
    }
  }
}

// A body's velocity at a world point as it was before the step.
btVector3 velocityAt(const btCollisionObject* o, const btVector3& point) {
  // Stand-alone colliders are plain collision objects, so the upcast gives null and they count as
  // at rest. The test must come before the cast below, since only rigid bodies carry a BodyEntry
  // in their user pointer.
  const btRigidBody* r = btRigidBody::upcast(o);
  if (!r) return btVector3(0, 0, 0);
  const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
  // Spin adds to the velocity away from the center: (0, 2, 0) at a point one unit along x adds (0,
  // 0, -2). The saved values are used because the solver has already changed the body's current
  // ones.
  return b->preStepVelocity + b->preStepAngularVelocity.cross(point - r->getCenterOfMassPosition());
}

class WheelRayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  WheelRayCallback(const btVector3& from, const btVector3& to, const btCollisionObject& chassis)
      : ClosestRayResultCallback(from, to), chassis_(chassis) {
    // Bullet checks filters both ways, so an object is hit only if its own mask also admits
    // kQuery. kTrigger is not asked for, so wheels do not stand on triggers.
    m_collisionFilterGroup = kQuery;
    m_collisionFilterMask = kStatic | kDynamic | kKinematic;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Without this the nearest hit could be the chassis's own shape, and the vehicle would take
    // itself for ground.
    if (proxy->m_clientObject == &chassis_) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }

 private:
  const btCollisionObject& chassis_;
};

}  // namespace

void deliverEvent(core::GameObject& to, ContactEvent kind, core::GameObject& other, const core::Collision& collision) {
  Event ev;
  ev.kind = kind == ContactEvent::Enter  ? EventKind::Enter
            : kind == ContactEvent::Stay ? EventKind::Stay
            : kind == ContactEvent::Exit ? EventKind::Exit
                                         : EventKind::Collision;
  ev.point = collision.point;
  ev.normal = collision.normal;
  ev.relativeVelocity = collision.relativeVelocity;
  deliverTo(to, ev, other);
}

// A null return tells Bullet's vehicle that the wheel touches nothing. Static colliders come back
// as ground too, although they are not rigid bodies. The fraction runs from 0 at `from` to 1 at
// `to`.
void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  WheelRayCallback cb(from, to, chassis_);
  world_.rayTest(from, to, cb);
  if (!cb.hasHit()) return nullptr;
  result.m_hitPointInWorld = cb.m_hitPointWorld;
  result.m_hitNormalInWorld = cb.m_hitNormalWorld.normalized();
  result.m_distFraction = cb.m_closestHitFraction;
  return const_cast<btCollisionObject*>(cb.m_collisionObject);
}

void WorldImpl::pushTransforms() {
  for (auto& bp : bodies) {
    BodyEntry& b = *bp;
    if (!b.inWorld) continue;
    const core::Transform& t = *b.transform;
    btRigidBody& body = *b.body;
    if (t.version() != b.writtenVersion) {
      body.setWorldTransform(pose(t));
      // A kinematic body keeps its last pose as the start of the move, so Bullet
      // gives it the velocity that pushes others; a dynamic one is teleported.
      if (!b.kinematicInWorld) body.setInterpolationWorldTransform(body.getWorldTransform());
      // The world inertia follows the new rotation now: a body that cannot turn keeps
      // it through its steps, and the vehicle's wheels read it.
      body.updateInertiaTensor();
      b.writtenVersion = t.version();
      b.writtenBasis = body.getWorldTransform().getBasis();
    }
    b.preStepVelocity = body.getLinearVelocity();
    b.preStepAngularVelocity = body.getAngularVelocity();
    if (VehicleEntry* v = b.vehicle; v && v->actionInWorld) {
      const VehicleBody& vb = *v->component;
      for (int i = 0; i < v->wheelsBuilt; ++i) {
        v->vehicle->applyEngineForce(vb.engineForce(i), i);
        // Bullet takes the brake as the largest impulse one step may spend stopping the
        // wheel, so the force is given over the step; it caps each wheel on its own.
        v->vehicle->setBrake(vb.brake(i) * dt, i);
        v->vehicle->setSteeringValue(vb.steering(i), i);
      }
    }
  }
  for (auto& cp : colliders) {
    ColliderEntry& c = *cp;
    if (!c.object) continue;
    const core::Transform& t = *c.transform;
    if (t.version() == c.pushedVersion) continue;
    c.object->setWorldTransform(pose(t) * c.local);
    world.updateSingleAabb(c.object.get());
    c.pushedVersion = t.version();
  }
}

// dt is set first because sync may build bodies, and their damping depends on it. Transforms are
// pushed after sync so that newly built objects are included. Events are only gathered here;
// deliver hands them out.
void WorldImpl::step(double stepDt) {
  dt = static_cast<btScalar>(stepDt);
  sync();
  pushTransforms();
  // With zero substeps allowed, Bullet advances once by exactly dt instead of collecting time and
  // interpolating.
  world.stepSimulation(dt, 0, dt);
  writeBack();
  gatherContacts();
  ++stats.steps;
}

void WorldImpl::writeBack() {
  for (auto& bp : bodies) {
    BodyEntry& b = *bp;
    if (!b.inWorld || b.kinematicInWorld) continue;
    const btTransform& w = b.body->getWorldTransform();
    core::Transform& t = *b.transform;
    t.setPosition(vec(w.getOrigin()));
    // Bodies that do not turn (rotation frozen, resting) skip the matrix to quaternion.
    if (!(w.getBasis() == b.writtenBasis)) {
      t.setRotation(quat(w.getRotation()));
      b.writtenBasis = w.getBasis();
    }
    b.writtenVersion = t.version();
  }
  // Wheel poses from the chassis's final pose; the refresh clears the contact flag
  // that the step's wheel ray set, so it is kept.
  for (auto& v : vehicles)
    if (v->vehicle)
      for (int i = 0; i < v->wheelsBuilt; ++i) {
        btWheelInfo& w = v->vehicle->getWheelInfo(i);
        bool contact = w.m_raycastInfo.m_isInContact;
        v->vehicle->updateWheelTransform(i, false);
        w.m_raycastInfo.m_isInContact = contact;
      }
}

// Finds the collider entry behind a Bullet object. Null means a body without colliders, which
// collectContacts skips.
ColliderEntry* WorldImpl::resolve(const btCollisionObject* o, int childIndex) const {
  if (o->getUserIndex() == static_cast<int>(Handle::Collider)) return static_cast<ColliderEntry*>(o->getUserPointer());
  auto* b = static_cast<BodyEntry*>(o->getUserPointer());
  if (b->colliders.empty()) return nullptr;
  // buildBody adds the compound's children in the order of b->colliders, so the child index Bullet
  // reports is also an index into that list.
  if (b->compound && childIndex >= 0 && childIndex < static_cast<int>(b->colliders.size()))
    return b->colliders[static_cast<size_t>(childIndex)];
  return b->colliders[0];
}

void WorldImpl::collectContacts() {
  nextTriggerPairs.clear();
  nextCollisionPairs.clear();
  const int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getInternalManifoldPointer()[i];
    const int points = m->getNumContacts();
    if (points == 0) continue;
    bool trigger = false;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    bool several = (o0->getUserIndex() == static_cast<int>(Handle::Body) &&
                    static_cast<BodyEntry*>(o0->getUserPointer())->compound) ||
                   (o1->getUserIndex() == static_cast<int>(Handle::Body) &&
                    static_cast<BodyEntry*>(o1->getUserPointer())->compound);
    for (int p = 0; p < (several ? points : 1); ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      ColliderEntry* c0 = resolve(o0, pt.m_index0);
      ColliderEntry* c1 = resolve(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1 || !c0->alive || !c1->alive) continue;
      Contact k;
      k.swapped = std::less<>()(c1, c0);
      k.a = k.swapped ? c1 : c0;
      k.b = k.swapped ? c0 : c1;
      k.manifold = m;
      k.point = p;
      trigger = c0->trigger || c1->trigger;
      (trigger ? nextTriggerPairs : nextCollisionPairs).push_back(k);
    }
    // Bullet keeps a point of a pair until its bounds part, and a point whose normal
    // runs along the way out only grows deeper. A trigger has no response to keep
    // points for, so it starts each step afresh: it overlaps while its shapes do.
    if (trigger) m->clearManifold();
  }
}

namespace {
// Whether LIST names the same pairs in the same order as LAST; LAST becomes LIST's order.
bool sameOrder(const std::vector<Contact>& list, std::vector<std::pair<const void*, const void*>>& last,
               std::vector<std::pair<const void*, const void*>>& scratch) {
  // Compares the raw order as gathered, before sorting, so a step with the same contacts can skip
  // the sort and merge. The swap at the end lets both buffers keep their storage.
  scratch.clear();
  for (const Contact& k : list) scratch.emplace_back(k.a, k.b);
  bool same = scratch == last;
  last.swap(scratch);
  return same;
}
}  // namespace

void WorldImpl::emit(const Contact& k, EventKind kind) {
  Event ea{k.a, k.b, kind, {}, {}, {}};
  // Only a collision may read the manifold. Trigger pairs can be kept from an earlier step, and
  // their manifold pointer may be out of date.
  if (kind == EventKind::Collision) {
    const btManifoldPoint& pt = k.manifold->getContactPoint(k.point);
    btVector3 v0 = velocityAt(k.manifold->getBody0(), pt.m_positionWorldOnA);
    btVector3 v1 = velocityAt(k.manifold->getBody1(), pt.m_positionWorldOnB);
    ea.point = vec(pt.getPositionWorldOnB());
    // Bullet's normal points from body 1 toward body 0, so after the flip it points toward k.a.
    // The velocity is that of k.a relative to k.b: if a moves at (3, 0, 0) into a resting b, a is
    // told (3, 0, 0) and b (-3, 0, 0).
    ea.normal = vec(k.swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
    ea.relativeVelocity = vec(k.swapped ? v1 - v0 : v0 - v1);
  }
  events.push_back(ea);
  events.push_back({k.b, k.a, kind, ea.point, -ea.normal, -ea.relativeVelocity});
}

void WorldImpl::gatherContacts() {
  collectContacts();
  updateTriggers(sameOrder(nextTriggerPairs, lastTriggerOrder, order));
  // Pairs in grace must go on counting their missed steps, so the shortcut is not taken while
  // there are any.
  updateCollisions(sameOrder(nextCollisionPairs, lastCollisionOrder, order) && collisionsInGrace == 0);
}

void WorldImpl::updateTriggers(bool unchanged) {
  if (unchanged) {
    for (const Contact& k : triggerPairs) emit(k, EventKind::Stay);
    return;
  }
  std::sort(nextTriggerPairs.begin(), nextTriggerPairs.end(), pairLess);
  // A compound can yield the same pair at several points. The merge below needs each pair once, or
  // a handler would be told twice.
  nextTriggerPairs.erase(std::unique(nextTriggerPairs.begin(), nextTriggerPairs.end(), pairEqual),
                         nextTriggerPairs.end());
  // Set difference of sorted lists: new pairs enter, kept ones stay, gone ones exit.
  size_t i = 0, j = 0;
  const std::vector<Contact>& was = triggerPairs;
  const std::vector<Contact>& now = nextTriggerPairs;
  // For example, with A and B before and B and C now, A exits, B stays and C enters.
  while (i < was.size() || j < now.size()) {
    if (j < now.size() && (i == was.size() || pairLess(now[j], was[i]))) {
      emit(now[j++], EventKind::Enter);
      ++stats.triggerEnters;
    } else if (i < was.size() && (j == now.size() || pairLess(was[i], now[j]))) {
      emit(was[i++], EventKind::Exit);
      ++stats.triggerExits;
    } else {
      emit(now[j], EventKind::Stay);
      ++i;
      ++j;
    }
  }
  // This step's list becomes the one to compare with next time; collectContacts clears the other
  // before reuse.
  triggerPairs.swap(nextTriggerPairs);
}

void WorldImpl::updateCollisions(bool unchanged) {
  // Only the start of a collision is reported, so lasting contacts produce no events.
  if (unchanged) return;
  std::sort(nextCollisionPairs.begin(), nextCollisionPairs.end(), pairLess);
  nextCollisionPairs.erase(std::unique(nextCollisionPairs.begin(), nextCollisionPairs.end(), pairEqual),
                           nextCollisionPairs.end());
  // A pair missing from this step is kept for a few steps before it ends.
  keptCollisionPairs.clear();
  collisionsInGrace = 0;
  size_t i = 0, j = 0;
  const std::vector<Contact>& before = collisionPairs;
  const std::vector<Contact>& touching = nextCollisionPairs;
  while (i < before.size() || j < touching.size()) {
    if (j < touching.size() && (i == before.size() || pairLess(touching[j], before[i]))) {
      emit(touching[j], EventKind::Collision);
      ++stats.collisionEnters;
      keptCollisionPairs.push_back(touching[j++]);
    } else if (i < before.size() && (j == touching.size() || pairLess(before[i], touching[j]))) {
      Contact gone = before[i++];
      // Bullet may free or reuse the manifold once the pair has parted, so the pointer must not
      // outlive this step.
      gone.manifold = nullptr;
      // With a limit of 3, a pair is kept through its first and second missed step and dropped on
      // the third. If it returns before that, no second collision is reported, which quiets
      // jittering contacts.
      if (++gone.absentSteps < kCollisionGraceSteps) {
        keptCollisionPairs.push_back(gone);
        ++collisionsInGrace;
      }
    } else {
      // The fresh contact is stored in place of the old one, so earlier missed steps are not
      // carried over.
      keptCollisionPairs.push_back(touching[j]);
      ++i;
      ++j;
    }
  }
  collisionPairs.swap(keptCollisionPairs);
}

void WorldImpl::deliver() {
  if (events.empty()) return;
  std::sort(events.begin(), events.end(), eventLess);
  // While this is set, buryDead returns at once, so entries removed by a handler stay readable and
  // show alive as false.
  delivering = true;
  for (size_t i = 0; i < events.size(); ++i) {
    const Event ev = events[i];
    // A handler before this one may have switched either side off.
    if (!ev.self->alive || !ev.other->alive) continue;
    // Only valid after the alive check, since removeCollider sets the collider pointer to null.
    core::GameObject& self = ev.self->collider->gameObject();
    core::GameObject& other = reported(*ev.other, ev.kind);
    deliverTo(self, ev, other);
    // The first delivery may have removed either side or its body, so all are tested again. The
    // body's object is told as well when the collider sits on a child of it, but never twice for
    // one event.
    if (ev.self->body && ev.self->alive && ev.other->alive) {
      core::GameObject& owner = bodyObject(*ev.self->body);
      if (&owner != &self) deliverTo(owner, ev, other);
    }
  }
  events.clear();
  delivering = false;
}

void WorldImpl::placeBody(BodyEntry& b, const btTransform& t) {
  btRigidBody& body = *b.body;
  body.setWorldTransform(t);
  body.updateInertiaTensor();
  body.setInterpolationWorldTransform(t);
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  if (b.inWorld) world.updateSingleAabb(&body);
  b.writtenVersion = b.component->transform().version();
  b.writtenBasis = t.getBasis();
  if (b.vehicle && b.vehicle->vehicle) {
    b.vehicle->vehicle->resetSuspension();
    for (int i = 0; i < b.vehicle->wheelsBuilt; ++i) b.vehicle->vehicle->updateWheelTransform(i, false);
  }
}

}  // namespace engine::physics
