// Rays and sweeps: what the traffic sees ahead, what the camera must not pass through.
#include "engine/core/gameobject.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/world_impl.hpp"

namespace engine::physics {

namespace {

// The user index tells which entry type the untyped user pointer is. For a body this gives the
// object carrying the RigidBody, even when the shape hit sits on a child object.
const core::GameObject* ownerOf(const btCollisionObject* o) {
  if (o->getUserIndex() == static_cast<int>(Handle::Body))
    return &static_cast<const BodyEntry*>(o->getUserPointer())->component->gameObject();
  return &static_cast<const ColliderEntry*>(o->getUserPointer())->collider->gameObject();
}

// The walk starts at the object itself, so an object counts as below itself and a null object is
// below nothing.
bool below(const core::GameObject* o, const core::GameObject* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

int queryMask(const QueryFilter& f) { return (f.hitStatic ? kStatic : 0) | (f.hitDynamic ? kDynamic | kKinematic : 0); }

// Ignored objects are turned away before their shapes are tested. Dropping them from the final
// result instead would lose whatever stands behind them, because only the closest hit is kept.
bool accepted(const btBroadphaseProxy* proxy, const QueryFilter& f) {
  if (!f.ignore) return true;
  return !below(ownerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), f.ignore);
}

// Bullet's closest-hit callback for rays (BASE ClosestRayResultCallback) or sweeps
// (ClosestConvexResultCallback), limited to the query's filter and remembering which
// triangle of a mesh was hit.
template <class Base, class Result>
class FilteredCallback : public Base {
 public:
  FilteredCallback(const btVector3& from, const btVector3& to, const QueryFilter& f) : Base(from, to), filter_(f) {
    this->m_collisionFilterGroup = kQuery;
    this->m_collisionFilterMask = queryMask(f);
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // The group and mask test goes first, so the walk up the parents is made only for objects the
    // query could hit.
    return Base::needsCollision(proxy) && accepted(proxy, filter_);
  }
  btScalar addSingleResult(Result& r, bool normalInWorld) override {
    // Bullet reports only hits closer than the last one, so the value left at the end belongs to
    // the hit that Base keeps. For a compound the same field carries the child's index, which is
    // what resolve needs to find the collider.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return Base::addSingleResult(r, normalInWorld);
  }
  int child = -1;

 private:
  // Held by reference, so the filter must outlive the callback.
  const QueryFilter& filter_;
};

using RayCallback = FilteredCallback<btCollisionWorld::ClosestRayResultCallback, btCollisionWorld::LocalRayResult>;
using SweepCallback =
    FilteredCallback<btCollisionWorld::ClosestConvexResultCallback, btCollisionWorld::LocalConvexResult>;

bool fill(WorldImpl& w, const btCollisionObject* o, int child, btVector3 point, btVector3 normal, float distance,
          RaycastHit* hit) {
  // A body without colliders resolves to null, and the query then counts as a miss.
  ColliderEntry* c = w.resolve(o, child);
  if (!c) return false;
  // A caller that only wants a yes or no passes a null hit.
  if (hit) {
    hit->collider = c->collider;
    hit->object = &c->collider->gameObject();
    hit->body = c->body ? c->body->component : nullptr;
    hit->point = vec(point);
    // A zero normal is passed on as it is, since normalizing it would divide by zero.
    hit->normal = vec(normal.fuzzyZero() ? normal : normal.normalized());
    hit->distance = distance;
  }
  return true;
}

// A direction close to zero length cannot be normalized. Both comparisons are also false for NaN,
// so such input ends as a miss.
bool usable(core::Vec3 direction, float maxDistance) { return direction.length() > 1e-6f && maxDistance > 0; }

bool sweep(WorldImpl& w, const btConvexShape& shape, const btQuaternion& rotation, core::Vec3 origin,
           core::Vec3 direction, float maxDistance, RaycastHit* hit, const QueryFilter& filter) {
  if (!usable(direction, maxDistance)) return false;
  // Pending structural changes are built first, so a collider added since the last step can be
  // hit. Transforms are not pushed here: an object that has only moved is met where the last push
  // or step left it.
  w.sync();
  btVector3 from = bt(origin);
  btVector3 to = from + bt(direction.normalized()) * maxDistance;
  SweepCallback cb(from, to, filter);
  // Both ends have the same rotation, so the shape slides without turning.
  w.world.convexSweepTest(&shape, btTransform(rotation, from), btTransform(rotation, to), cb);
  if (!cb.hasHit()) return false;
  return fill(w, cb.m_hitCollisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
              cb.m_closestHitFraction * maxDistance, hit);
}

}  // namespace

bool PhysicsWorld::raycast(core::Vec3 origin, core::Vec3 direction, float maxDistance, RaycastHit* hit,
                           const QueryFilter& filter) {
  if (!usable(direction, maxDistance)) return false;
  impl_->sync();
  btVector3 from = bt(origin);
  btVector3 to = from + bt(direction.normalized()) * maxDistance;
  RayCallback cb(from, to, filter);
  impl_->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  return fill(*impl_, cb.m_collisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
              cb.m_closestHitFraction * maxDistance, hit);
}

bool PhysicsWorld::sphereCast(core::Vec3 origin, float radius, core::Vec3 direction, float maxDistance, RaycastHit* hit,
                              const QueryFilter& filter) {
  // Written as a negation so that a NaN radius is refused too.
  if (!(radius > 0)) return false;
  btSphereShape shape(radius);
  return sweep(*impl_, shape, btQuaternion::getIdentity(), origin, direction, maxDistance, hit, filter);
}

bool PhysicsWorld::boxCast(core::Vec3 center, core::Vec3 halfExtents, core::Quat rotation, core::Vec3 direction,
                           float maxDistance, RaycastHit* hit, const QueryFilter& filter) {
  if (!(halfExtents.x > 0 && halfExtents.y > 0 && halfExtents.z > 0)) return false;
  btBoxShape shape(bt(halfExtents));
  return sweep(*impl_, shape, bt(rotation.normalized()), center, direction, maxDistance, hit, filter);
}

}  // namespace engine::physics
