// How components become Bullet objects: colliders find their body (or stand alone),
// bodies gather their colliders' shapes, vehicles hang on their chassis.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/world_impl.hpp"

namespace engine::physics {

namespace {

// Moves ownership out of the list, or returns null when the entry is not in it. The entries are
// heap objects, so bare pointers to this one and to the others stay valid when the list closes up.
template <class T>
std::unique_ptr<T> takeOut(std::vector<std::unique_ptr<T>>& from, const T* which) {
  auto it = std::find_if(from.begin(), from.end(), [&](const std::unique_ptr<T>& p) { return p.get() == which; });
  if (it == from.end()) return nullptr;
  std::unique_ptr<T> out = std::move(*it);
  from.erase(it);
  return out;
}

// Mirrored objects have negative scale, which would give boxes, spheres and capsules negative
// sizes.
core::Vec3 absScale(const core::Transform& t) {
  core::Vec3 s = t.lossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Bullet damps as v * (1 - d)^dt; a drag of D per second means v * (1 - D dt) per step.
btScalar bulletDamping(float drag, btScalar dt) {
  // With a drag of 0.5 and a step of 0.02 this is 0.99. The result is 1 - 0.99^50, about 0.395,
  // which Bullet raises back to 0.99 for each step.
  btScalar perStep = 1 - drag * dt;
  // From drag * dt = 1 upward the body loses all its speed in one step. A negative base would also
  // make the power NaN.
  if (perStep <= 0) return 1;
  return 1 - std::pow(perStep, 1 / dt);
}

// A quaternion and its negative are the same rotation, so w may be near 1 or near -1.
bool isIdentity(const btTransform& t) {
  return t.getOrigin().fuzzyZero() && std::fabs(std::fabs(t.getRotation().w()) - 1) < 1e-6f;
}

}  // namespace

WorldImpl::WorldImpl() {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Static and trigger objects only move when their transform does; their boxes are
  // refreshed then.
  world.setForceUpdateAllAabbs(false);
  broadphase.setVelocityPrediction(kBoundsLead);
}

// The entry lists are declared after the world and so are destroyed before it. Whatever is still
// registered has to leave by hand, or the world would hold pointers to freed objects. Vehicle
// actions go first because they act on the bodies.
WorldImpl::~WorldImpl() {
  for (auto& v : vehicles)
    if (v->actionInWorld) world.removeAction(v->vehicle.get());
  for (auto& b : bodies)
    if (b->inWorld) world.removeRigidBody(b->body.get());
  for (auto& c : colliders)
    if (c->object) world.removeCollisionObject(c->object.get());
}

// Only queues the entry; the shape and the Bullet object are made by the next sync. The returned
// reference stays good while the list grows, because the entry has its own allocation.
ColliderEntry& WorldImpl::addCollider(Collider& c) {
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  e->transform = &c.transform();
  ColliderEntry& ref = *e;
  colliders.push_back(std::move(e));
  dirtyColliders.push_back(&ref);
  ordersStale = true;
  reservePairs();
  return ref;
}

// Room for two pairs a collider in the step's lists, made as colliders come (doubling, so
// adding them stays cheap): a steady step adds no storage however many bodies rest on the
// ground at once.
void WorldImpl::reservePairs() {
  // The five pair lists get the same room, so checking one is enough even after they swap storage.
  // The first collider wants 2 and reserves 4; the third wants 6 and reserves 12, which lasts
  // through the sixth. Events get twice the room of a pair list, as each pair emits one event per
  // side.
  const std::size_t want = 2 * colliders.size();
  if (collisionPairs.capacity() >= want) return;
  for (std::vector<Contact>* v :
       {&triggerPairs, &collisionPairs, &nextTriggerPairs, &nextCollisionPairs, &keptCollisionPairs})
    v->reserve(2 * want);
  events.reserve(4 * want);
}

// The world, the body and the pair lists let go of the entry first. The entry itself then moves to
// the dead list, because events already gathered may still point to it; deliver skips those by the
// alive flag before it touches the collider pointer, which is null by then.
void WorldImpl::removeCollider(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  detachCollider(*e);
  forgetContacts(*e);
  e->alive = false;
  e->collider = nullptr;
  std::erase(dirtyColliders, e);
  if (auto dead = takeOut(colliders, e)) deadColliders.push_back(std::move(dead));
}

BodyEntry& WorldImpl::addBody(RigidBody& r) {
  auto e = std::make_unique<BodyEntry>();
  e->component = &r;
  e->transform = &r.transform();
  BodyEntry& ref = *e;
  bodies.push_back(std::move(e));
  dirtyBodies.push_back(&ref);
  // Colliders already in the world below this object now belong to it.
  markSubtreeColliders(r.gameObject(), &r);
  for (auto& v : vehicles)
    if (v->alive && &v->component->gameObject() == &r.gameObject()) {
      v->dirty = true;
      // A vehicle that was already queued is now listed twice. The second turn does nothing, as
      // buildVehicle has cleared the dirty flag by then.
      dirtyVehicles.push_back(v.get());
    }
  return ref;
}

void WorldImpl::removeBody(RigidBody& r) {
  BodyEntry* e = r.entry_;
  if (!e) return;
  // The vehicle holds a pointer to the Bullet body, so it is taken down before the body goes. It
  // stays registered without a body, and addBody queues it again when a new RigidBody appears on
  // its object.
  if (VehicleEntry* v = e->vehicle) {
    teardownVehicle(*v);
    v->body = nullptr;
    if (!v->dirty) {
      v->dirty = true;
      dirtyVehicles.push_back(v);
    }
  }
  removeBodyFromWorld(*e);
  e->alive = false;
  // The list is moved out and each member's link cleared before it is marked. Otherwise
  // detachCollider would erase from the list being walked and rebuild the body that is going away.
  std::vector<ColliderEntry*> members = std::move(e->colliders);
  e->colliders.clear();
  for (ColliderEntry* m : members) {
    m->body = nullptr;
    markColliderDirty(*m);
  }
  // Triggers ride with the body without being in its list of solids, so they are found by their
  // link.
  for (auto& c : colliders)
    if (c->body == e) markColliderDirty(*c);
  std::erase(dirtyBodies, e);
  if (auto dead = takeOut(bodies, e)) deadBodies.push_back(std::move(dead));
}

// The body is looked up in buildVehicle, so a vehicle and its RigidBody may register in either
// order.
VehicleEntry& WorldImpl::addVehicle(VehicleBody& v) {
  auto e = std::make_unique<VehicleEntry>();
  e->component = &v;
  VehicleEntry& ref = *e;
  vehicles.push_back(std::move(e));
  dirtyVehicles.push_back(&ref);
  return ref;
}

void WorldImpl::removeVehicle(VehicleBody& v) {
  VehicleEntry* e = v.entry_;
  if (!e) return;
  teardownVehicle(*e);
  if (e->body) e->body->vehicle = nullptr;
  e->body = nullptr;
  e->alive = false;
  std::erase(dirtyVehicles, e);
  if (auto dead = takeOut(vehicles, e)) deadVehicles.push_back(std::move(dead));
}

void WorldImpl::markBodyDirty(BodyEntry& b) {
  // Dirty also means already queued, which keeps a body in the queue once however many of its
  // colliders change. New entries start dirty and are queued by addBody, so the two agree from the
  // start.
  if (b.dirty || !b.alive) return;
  b.dirty = true;
  dirtyBodies.push_back(&b);
}

// The collider leaves the world at once, not at the next sync, which then homes it from scratch.
// Clearing the refusal gives a collider with a content error another try after a change.
void WorldImpl::markColliderDirty(ColliderEntry& c) {
  detachCollider(c);
  c.refused = false;
  if (c.dirty || !c.alive) return;
  c.dirty = true;
  dirtyColliders.push_back(&c);
}

void WorldImpl::markSubtreeColliders(core::GameObject& root, const RigidBody* owner) {
  for (auto& comp : root.components())
    if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->entry_) markColliderDirty(*c->entry_);
  for (core::Transform* t : root.transform().children()) {
    core::GameObject& child = t->gameObject();
    auto* rb = child.getComponent<RigidBody>();
    // A child with its own registered body owns the colliders below it, so the walk stops there. A
    // RigidBody that has no entry does not count, and its colliders still go to a body further up.
    if (rb && rb != owner && rb->entry_) continue;
    markSubtreeColliders(child, owner);
  }
}

// Undoes homeCollider and does nothing to a collider that is already loose. A trigger can have
// both an object and a body, but it is not among the body's solids, so the body is not rebuilt for
// it.
void WorldImpl::detachCollider(ColliderEntry& c) {
  if (c.object) {
    // The world keeps a bare pointer, so the object is taken out before it is freed.
    world.removeCollisionObject(c.object.get());
    c.object.reset();
  }
  if (BodyEntry* b = c.body) {
    c.body = nullptr;
    auto it = std::find(b->colliders.begin(), b->colliders.end(), &c);
    if (it != b->colliders.end()) {
      b->colliders.erase(it);
      // The body's compound must stop naming this shape before it is rebuilt.
      if (b->alive && b->body) buildBody(*b);
    }
  }
}

// Replaces the collider's shape, so no object in the world may still use the old one;
// detachCollider sees to that beforehand.
void WorldImpl::buildShape(ColliderEntry& e) {
  const Collider& c = *e.collider;
  const core::Transform& t = c.transform();
  core::Vec3 s = absScale(t);
  // The mesh shape points into the mesh data, so the shape is freed first.
  e.shape.reset();
  e.meshData.reset();
  switch (c.kind()) {
    case ShapeKind::Box: {
      // The collider gives full edge lengths and Bullet takes half of them. Size (2, 1, 4) at
      // scale (1, 2, 1) becomes (2, 2, 4), so the half extents are (1, 1, 2).
      core::Vec3 size = core::scaled(static_cast<const BoxCollider&>(c).size(), s);
      e.shape = std::make_unique<btBoxShape>(bt(size * 0.5f));
      break;
    }
    case ShapeKind::Sphere: {
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, 2, 1)
      // gives 1.
      float r = static_cast<const SphereCollider&>(c).radius() * std::max({s.x, s.y, s.z});
      e.shape = std::make_unique<btSphereShape>(r);
      break;
    }
    case ShapeKind::Capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      float axisScale = cap.direction() == 0 ? s.x : cap.direction() == 1 ? s.y : s.z;
      float across = cap.direction() == 0   ? std::max(s.y, s.z)
                     : cap.direction() == 1 ? std::max(s.x, s.z)
                                            : std::max(s.x, s.y);
      float r = cap.radius() * across;
      // The height includes both round caps, while Bullet wants only the straight part between
      // them. Height 2 with radius 0.5 leaves 1; height 0.8 with the same radius is clamped to 0,
      // which is a sphere.
      float cylinder = std::max(0.0f, cap.height() * axisScale - 2 * r);
      if (cap.direction() == 0)
        e.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      else if (cap.direction() == 1)
        e.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      else
        e.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
    }
    case ShapeKind::Mesh: {
      const auto& m = static_cast<const MeshCollider&>(c);
      // Bullet's vertex array refers to these buffers and does not copy them, so they live in the
      // entry as long as the shape. The signed scale is baked into the vertices, so a mirrored
      // mesh stays mirrored.
      e.meshVertices.clear();
      for (core::Vec3 v : m.vertices()) e.meshVertices.push_back(bt(core::scaled(v, t.lossyScale())));
      e.meshIndices = m.triangles();
      e.meshData = std::make_unique<btTriangleIndexVertexArray>(
          static_cast<int>(e.meshIndices.size() / 3), e.meshIndices.data(), static_cast<int>(3 * sizeof(int)),
          static_cast<int>(e.meshVertices.size()), e.meshVertices[0].m_floats, static_cast<int>(sizeof(btVector3)));
      e.shape = std::make_unique<btBvhTriangleMeshShape>(e.meshData.get(), true);
      break;
    }
    case ShapeKind::Plane:
      // The plane is endless and faces up its own y axis, so scale does not matter to the shape.
      e.shape = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
      break;
  }
  e.shape->setUserPointer(&e);
}

// Decides where a detached collider lives. A solid with a body becomes one of that body's shapes;
// a trigger, or a solid without a body, gets a Bullet object of its own.
void WorldImpl::homeCollider(ColliderEntry& e) {
  Collider& c = *e.collider;
  e.trigger = c.isTrigger();
  BodyEntry* home = nullptr;
  // The search starts at the collider's own object and the nearest live body wins.
  for (core::GameObject* o = &c.gameObject(); o && !home; o = o->parent())
    if (auto* rb = o->getComponent<RigidBody>(); rb && rb->entry_ && rb->entry_->alive) home = rb->entry_;

  // Bullet's triangle meshes and planes work only as static shapes. Triggers are let through
  // because they never become part of a body's shape.
  bool staticOnly = c.kind() == ShapeKind::Mesh || c.kind() == ShapeKind::Plane;
  if (home && !e.trigger && staticOnly) {
    if (!e.refused)
      core::log().error(c.typeName() + " on '" + c.gameObject().path() +
                        "' stays out of the physics world: it is static only and cannot be part of a rigid body");
    e.refused = true;
    return;
  }

  buildShape(e);
  core::Vec3 scale = c.transform().lossyScale();
  // The centre is given in the collider's own space, so it takes the signed scale here and the
  // rotation from the pose it is multiplied with.
  btTransform offset(btQuaternion::getIdentity(), bt(core::scaled(c.center(), scale)));
  // A trigger gets the link too, although it keeps its own object, so that deliver can also tell
  // the body's object about the overlap.
  e.body = home;
  if (home && !e.trigger) {
    btTransform own = pose(c.transform());
    btTransform bodyPose = pose(home->component->transform());
    // The collider's pose as seen from the body: with no rotation, a body at (10, 0, 0) and a
    // collider at (10, 1, 0) give (0, 1, 0). pushTransforms passes over colliders without an
    // object, so this offset holds until the collider is marked dirty again.
    e.local = bodyPose.inverse() * own * offset;
    home->colliders.push_back(&e);
    // The body is only queued, so one that gains several colliders in a sync is built once, after
    // the last of them.
    markBodyDirty(*home);
    return;
  }
  e.local = offset;
  e.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *e.object;
  o.setCollisionShape(e.shape.get());
  o.setWorldTransform(pose(c.transform()) * e.local);
  // Pointer and index belong together: resolve and ownerOf pick their cast by the index.
  o.setUserPointer(&e);
  o.setUserIndex(static_cast<int>(Handle::Collider));
  o.setFriction(c.friction());
  o.setRestitution(c.restitution());
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds contacts for such an object but does not push anything apart.
  if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Asleep: Bullet refreshes only awake objects' bounds; these are refreshed on a move.
  o.setActivationState(ISLAND_SLEEPING);
  world.addCollisionObject(&o, e.trigger ? kTrigger : kStatic, e.trigger ? kTriggerMask : kStaticMask);
  // The pose was set just above, so the next pushTransforms need not repeat it.
  e.pushedVersion = c.transform().version();
}

// Builds the body or brings it up to date. The btRigidBody is made once and then kept, so its pose
// and velocity survive a change of shape and a vehicle's pointer to it stays good.
void WorldImpl::buildBody(BodyEntry& b) {
  RigidBody& r = *b.component;
  bool wasInWorld = b.inWorld;
  // Shape, mass and collision flags are changed outside the world; applyKinematic at the end puts
  // the body back.
  if (wasInWorld) removeBodyFromWorld(b);

  btCollisionShape* shape = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  if (b.colliders.empty()) {
    // A Bullet body needs some shape; an empty compound touches nothing.
    if (!b.emptyShape) b.emptyShape = std::make_unique<btCompoundShape>();
    shape = b.emptyShape.get();
  } else if (b.colliders.size() == 1 && isIdentity(b.colliders[0]->local)) {
    // A single shape that sits exactly on the body is used directly, without a compound around it.
    shape = b.colliders[0]->shape.get();
    b.colliders[0]->childIndex = 0;
  } else {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
    for (size_t i = 0; i < b.colliders.size(); ++i) {
      compound->addChildShape(b.colliders[i]->local, b.colliders[i]->shape.get());
      // The child index equals the position in the body's list. resolve depends on this to turn a
      // contact or ray hit back into a collider.
      b.colliders[i]->childIndex = static_cast<int>(i);
    }
    shape = compound.get();
  }

  btVector3 inertia(0, 0, 0);
  // Without a shape there is nothing to work the inertia out from, so a tenth of the mass is used
  // per axis: mass 10 gives 1. Zero would mean to Bullet that the body cannot turn.
  if (b.colliders.empty())
    inertia = btVector3(1, 1, 1) * (0.1f * r.mass());
  else
    shape->calculateLocalInertia(r.mass(), inertia);

  if (!b.body) {
    // There is no motion state; pushTransforms and writeBack carry the pose between the transform
    // and the body.
    btRigidBody::btRigidBodyConstructionInfo info(r.mass(), nullptr, shape, inertia);
    info.m_startWorldTransform = pose(r.transform());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(static_cast<int>(Handle::Body));
    // Bullet never puts the body to sleep, so a changed velocity or force takes effect without
    // waking it.
    b.body->forceActivationState(DISABLE_DEACTIVATION);
    // Pending velocities apply only when the Bullet body is first made; a later rebuild keeps the
    // speed the body has.
    b.body->setLinearVelocity(bt(r.pendingVelocity_));
    b.body->setAngularVelocity(bt(r.pendingAngularVelocity_));
  } else {
    b.body->setCollisionShape(shape);
  }
  // The old compound is freed only here, after the body has been given its new shape.
  b.compound = std::move(compound);
  b.body->setMassProps(r.mass(), inertia);
  b.body->updateInertiaTensor();

  // Bullet keeps one friction and one restitution per object, so the first collider speaks for the
  // whole body.
  const Collider* first = b.colliders.empty() ? nullptr : b.colliders[0]->collider;
  b.body->setFriction(first ? first->friction() : 0.6f);
  b.body->setRestitution(first ? first->restitution() : 0);
  b.body->setDamping(bulletDamping(r.drag(), dt), bulletDamping(r.angularDrag(), dt));
  b.body->setAngularFactor(r.freezeRotation() ? 0 : 1);
  int flags = b.body->getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  flags = r.useGravity() ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY;
  // A body that cannot turn has no gyroscopic effect to work out.
  if (r.freezeRotation()) flags &= ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
  b.body->setFlags(flags);

  b.dirty = false;
  b.writtenVersion = r.transform().version();
  b.writtenBasis = b.body->getWorldTransform().getBasis();
  applyKinematic(b);
}

void WorldImpl::applyKinematic(BodyEntry& b) {
  RigidBody& r = *b.component;
  btRigidBody& body = *b.body;
  // Collision group and mask are fixed when a body is added, so a change between dynamic and
  // kinematic needs the body taken out and added again.
  if (b.inWorld) removeBodyFromWorld(b);
  bool k = r.isKinematic();
  bool switched = k != b.kinematicInWorld;
  if (k) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // Bullet marks a body of zero mass as static, so that flag is cleared after the mass is set,
    // not before.
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.colliders.empty())
      inertia = btVector3(1, 1, 1) * (0.1f * r.mass());
    else
      body.getCollisionShape()->calculateLocalInertia(r.mass(), inertia);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(r.mass(), inertia);
  }
  body.updateInertiaTensor();
  // Only a real switch stops the body. A rebuild for another reason comes through here too and
  // must not take its speed.
  if (switched) {
    // A frozen body stops where it is; a released one starts from rest.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    // Bullet derives a kinematic body's velocity from the way between this pose and the current
    // one, so making them equal keeps the switch itself from giving it speed.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  }
  b.kinematicInWorld = k;
  addBodyToWorld(b);
  // Taking the body out of the world also took out the vehicle's action; this brings it back if
  // the body is dynamic.
  if (b.vehicle) updateVehicleAction(*b.vehicle);
}

void WorldImpl::addBodyToWorld(BodyEntry& b) {
  if (b.inWorld) return;
  bool k = b.kinematicInWorld;
  world.addRigidBody(b.body.get(), k ? kKinematic : kDynamic, k ? kKinematicMask : kDynamicMask);
  // Must follow the add, which gives world gravity to bodies that want it. For the others the add
  // leaves the earlier value in place, so it is cleared here.
  if (!b.component->useGravity() || k) b.body->setGravity(btVector3(0, 0, 0));
  b.inWorld = true;
}

void WorldImpl::removeBodyFromWorld(BodyEntry& b) {
  if (!b.inWorld) return;
  // The action goes before the body, so the vehicle never drives a body outside the world.
  if (b.vehicle && b.vehicle->actionInWorld) {
    world.removeAction(b.vehicle->vehicle.get());
    b.vehicle->actionInWorld = false;
  }
  world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

void WorldImpl::buildVehicle(VehicleEntry& v) {
  v.dirty = false;
  teardownVehicle(v);
  VehicleBody& vb = *v.component;
  auto* rb = vb.gameObject().getComponent<RigidBody>();
  if (!rb || !rb->entry_ || !rb->entry_->alive) return;  // built when the body comes
  BodyEntry& b = *rb->entry_;
  // The raycaster and the vehicle both take the Bullet body, so it has to exist and be current by
  // now.
  if (!b.body || b.dirty) buildBody(b);
  v.body = &b;
  b.vehicle = &v;
  v.raycaster = std::make_unique<WheelRaycaster>(world, *b.body);
  btRaycastVehicle::btVehicleTuning tuning;
  v.vehicle = std::make_unique<btRaycastVehicle>(tuning, b.body.get(), v.raycaster.get());
  // The axes are right = x, up = y and forward = z.
  v.vehicle->setCoordinateSystem(0, 1, 2);
  for (const WheelSetup& w : vb.wheels()) {
    btWheelInfo& info = v.vehicle->addWheel(bt(w.connection), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                            w.suspensionRestLength, w.radius, tuning, w.steered);
    info.m_suspensionStiffness = w.suspensionStiffness;
    info.m_wheelsDampingCompression = w.dampingCompression;
    info.m_wheelsDampingRelaxation = w.dampingRelaxation;
    info.m_frictionSlip = w.frictionSlip;
    info.m_rollInfluence = w.rollInfluence;
    // Bullet wants centimetres here: a travel of 0.3 becomes 30.
    info.m_maxSuspensionTravelCm = w.maxSuspensionTravel * 100;
    info.m_maxSuspensionForce = w.maxSuspensionForce;
  }
  // Later loops over the wheels use this count, which matches the wheels Bullet has.
  v.wheelsBuilt = static_cast<int>(vb.wheels().size());
  // Gives the wheels a settled pose before the first step has cast any ray.
  v.vehicle->resetSuspension();
  for (int i = 0; i < v.wheelsBuilt; ++i) v.vehicle->updateWheelTransform(i, false);
  updateVehicleAction(v);
}

// The action leaves the world before the vehicle is freed, and the vehicle goes before the
// raycaster it uses. Works on a vehicle that was never built as well.
void WorldImpl::teardownVehicle(VehicleEntry& v) {
  if (v.actionInWorld) world.removeAction(v.vehicle.get());
  v.actionInWorld = false;
  v.vehicle.reset();
  v.raycaster.reset();
  v.wheelsBuilt = 0;
  if (v.body) v.body->vehicle = nullptr;
  v.body = nullptr;
}

void WorldImpl::updateVehicleAction(VehicleEntry& v) {
  bool want = v.vehicle && v.body && v.body->inWorld && !v.body->kinematicInWorld;
  // Adds or removes only on a change, so the world never holds the action twice.
  if (want == v.actionInWorld) return;
  if (want)
    world.addAction(v.vehicle.get());
  else
    world.removeAction(v.vehicle.get());
  v.actionInWorld = want;
}

// Numbers the entries that have no order yet by their component's position in its scene; deliver
// sorts events by it. An entry keeps its number once given.
void WorldImpl::assignOrders() {
  ordersStale = false;
  std::unordered_map<const core::Component*, int> index;
  const core::Scene* indexed = nullptr;
  for (auto& e : colliders) {
    if (e->order >= 0) continue;
    const core::Scene& s = e->collider->scene();
    // The index is rebuilt only when the scene differs from the previous collider's, so a run of
    // colliders from one scene shares it.
    if (&s != indexed) {
      index.clear();
      const auto& all = s.components();
      for (size_t i = 0; i < all.size(); ++i) index[all[i]] = static_cast<int>(i);
      indexed = &s;
    }
    auto it = index.find(e->collider);
    // A collider missing from its scene's list is placed after all the listed ones.
    e->order = it == index.end() ? static_cast<int>(index.size()) : it->second;
  }
}

// The order of the loops matters: homing colliders queues bodies, and vehicles need their bodies
// built. Steps and queries both call this, so it returns at once when nothing is pending.
void WorldImpl::sync() {
  if (dirtyColliders.empty() && dirtyBodies.empty() && dirtyVehicles.empty() && !ordersStale) return;
  for (size_t i = 0; i < dirtyColliders.size(); ++i) {
    ColliderEntry* e = dirtyColliders[i];
    if (!e->alive || !e->dirty) continue;
    e->dirty = false;
    homeCollider(*e);
  }
  dirtyColliders.clear();
  for (size_t i = 0; i < dirtyBodies.size(); ++i) {
    BodyEntry* b = dirtyBodies[i];
    // detachCollider may have rebuilt a queued body already, which cleared its dirty flag.
    if (b->alive && b->dirty) buildBody(*b);
  }
  dirtyBodies.clear();
  for (size_t i = 0; i < dirtyVehicles.size(); ++i) {
    VehicleEntry* v = dirtyVehicles[i];
    if (v->alive && v->dirty) buildVehicle(*v);
  }
  dirtyVehicles.clear();
  if (ordersStale) assignOrders();
  int n = 0;
  for (auto& b : bodies) n += b->inWorld ? 1 : 0;
  stats.bodies = n;
  n = 0;
  // Colliders that were refused have neither an object nor a body and are not counted.
  for (auto& c : colliders) n += (c->object || c->body) ? 1 : 0;
  stats.colliders = n;
}

// The pairs vanish without an Exit event: updateTriggers compares against these lists and no
// longer finds them. Erasing keeps the rest sorted, as that comparison needs.
void WorldImpl::forgetContacts(const ColliderEntry& c) {
  auto names = [&](const Contact& k) { return k.a == &c || k.b == &c; };
  std::erase_if(triggerPairs, names);
  std::erase_if(collisionPairs, names);
  // A new entry may reuse the address, so the next step must compare in full.
  lastTriggerOrder.clear();
  lastCollisionOrder.clear();
}

void WorldImpl::buryDead() {
  // While events are being delivered they still point to dead entries and deliver reads their
  // alive flags, so nothing is freed until a later call.
  if (delivering) return;
  // A body still naming a dead collider's shape is rebuilt first.
  sync();
  deadColliders.clear();
  deadBodies.clear();
  deadVehicles.clear();
}

}  // namespace engine::physics
