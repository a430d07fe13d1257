// The physics world's insides on Bullet. Only the physics module's own sources include
// this header; game code sees the component headers and physics_world.hpp.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/dynamics_world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/vehicle_body.hpp"

namespace engine::physics {

// Collision groups. QUERY is the group of rays and sweeps, so triggers (whose mask
// leaves it out) are never hit by them.
enum Group : int {
  kStatic = 1 << 0,
  kDynamic = 1 << 1,
  kTrigger = 1 << 2,
  kKinematic = 1 << 3,
  kQuery = 1 << 4,
};
constexpr int kStaticMask = kDynamic | kKinematic | kQuery;
constexpr int kDynamicMask = kStatic | kDynamic | kKinematic | kTrigger | kQuery;
constexpr int kKinematicMask = kStatic | kDynamic | kTrigger | kQuery;
constexpr int kTriggerMask = kDynamic | kKinematic;

// What a Bullet object's user index says its user pointer is.
enum class Handle : int { Body = 1, Collider = 2 };

struct BodyEntry;
struct VehicleEntry;

// One collider in the world. Static solids and triggers have a Bullet object of their
// own; the solids of a body are shapes of the body's object.
struct ColliderEntry {
  Collider* collider = nullptr;
  const core::Transform* transform = nullptr;  // the collider's, looked at every step
  BodyEntry* body = nullptr;                   // the body it is part of (a trigger: rides with)
  // Declared so that they go in the right order: the object, its shape, the mesh.
  std::vector<btVector3> meshVertices;
  std::vector<int> meshIndices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  // The shape's pose: in its own object for static and trigger colliders, in the
  // body's object for the solids of a body.
  btTransform local = btTransform::getIdentity();
  int childIndex = 0;  // the shape's index in the body's compound
  unsigned pushedVersion = 0;
  int order = -1;  // position of the component in its scene, for delivery order
  bool trigger = false;
  bool alive = true;
  bool dirty = true;
  bool refused = false;  // content error already reported; not in the world
};

struct BodyEntry {
  RigidBody* component = nullptr;
  core::Transform* transform = nullptr;  // the body's, read and written every step
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCompoundShape> emptyShape;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> colliders;  // solid members, in compound order
  VehicleEntry* vehicle = nullptr;
  btVector3 preStepVelocity{0, 0, 0};
  btVector3 preStepAngularVelocity{0, 0, 0};
  unsigned writtenVersion = 0;
  btMatrix3x3 writtenBasis{0, 0, 0, 0, 0, 0, 0, 0, 0};  // the rotation last written to the transform
  bool kinematicInWorld = false;
  bool inWorld = false;
  bool alive = true;
  bool dirty = true;
};

// Casts the wheel rays: sees static and body colliders, never the chassis or triggers.
class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btDynamicsWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  btDynamicsWorld& world_;
  const btCollisionObject& chassis_;
};

struct VehicleEntry {
  VehicleBody* component = nullptr;
  BodyEntry* body = nullptr;
  std::unique_ptr<WheelRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  int wheelsBuilt = 0;
  bool actionInWorld = false;
  bool alive = true;
  bool dirty = true;
  bool refused = false;
};

// A contact or overlap between two colliders found after a step; A < B by address.
// The manifold point is read only while it is this step's.
struct Contact {
  ColliderEntry* a = nullptr;
  ColliderEntry* b = nullptr;
  const btPersistentManifold* manifold = nullptr;
  int point = 0;
  bool swapped = false;  // A is the manifold's second body
  int absentSteps = 0;   // steps a collision pair has gone without touching
};

// A collision ends only after this many steps without contact, so that a body
// shaken off a wall by its own impact does not hit it a second time.
constexpr int kCollisionGraceSteps = 5;

// A moving body's bounds in the broadphase reach ahead of it by this many times its
// half size, each way it moves, so that it is re-filed in the tree every few steps
// rather than every step. Only the broadphase's pairs change; contacts are found as before.
constexpr btScalar kBoundsLead = 2;

enum class EventKind : std::uint8_t { Exit, Enter, Stay, Collision };

// One callback to deliver: SELF's objects hear about OTHER.
struct Event {
  ColliderEntry* self = nullptr;
  ColliderEntry* other = nullptr;
  EventKind kind = EventKind::Enter;
  core::Vec3 point{};
  core::Vec3 normal{};
  core::Vec3 relativeVelocity{};
};

struct WorldImpl {
  WorldImpl();
  ~WorldImpl();

  // Structure: entries come and go as components register.
  ColliderEntry& addCollider(Collider& c);
  void removeCollider(Collider& c);
  BodyEntry& addBody(RigidBody& b);
  void removeBody(RigidBody& b);
  VehicleEntry& addVehicle(VehicleBody& v);
  void removeVehicle(VehicleBody& v);
  void markBodyDirty(BodyEntry& b);
  void markColliderDirty(ColliderEntry& c);
  void markSubtreeColliders(core::GameObject& root, const RigidBody* owner);

  // Brings the Bullet world up to date with the components (cheap when nothing changed).
  void sync();
  void pushTransforms();
  void step(double dt);
  void writeBack();
  void gatherContacts();
  void collectContacts();
  void updateTriggers(bool unchanged);
  void updateCollisions(bool unchanged);
  void emit(const Contact& k, EventKind kind);
  void deliver();
  void buryDead();

  // Building.
  void homeCollider(ColliderEntry& c);
  void detachCollider(ColliderEntry& c);
  void buildShape(ColliderEntry& c);
  void buildBody(BodyEntry& b);
  void addBodyToWorld(BodyEntry& b);
  void removeBodyFromWorld(BodyEntry& b);
  void applyKinematic(BodyEntry& b);
  void buildVehicle(VehicleEntry& v);
  void teardownVehicle(VehicleEntry& v);
  void updateVehicleAction(VehicleEntry& v);
  void assignOrders();
  void forgetContacts(const ColliderEntry& c);
  void reservePairs();

  // Bullet fills its contact and algorithm pools up front (4096 of each, 4.4 MB, by
  // default); a level touches a few hundred, and past the pool Bullet allocates as it goes.
  static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
  }

  ColliderEntry* resolve(const btCollisionObject* o, int childIndex) const;
  void placeBody(BodyEntry& b, const btTransform& t);

  btDefaultCollisionConfiguration config{poolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::vector<std::unique_ptr<VehicleEntry>> vehicles;
  // Removed entries wait here until no event can name them any more.
  std::vector<std::unique_ptr<ColliderEntry>> deadColliders;
  std::vector<std::unique_ptr<BodyEntry>> deadBodies;
  std::vector<std::unique_ptr<VehicleEntry>> deadVehicles;
  std::vector<ColliderEntry*> dirtyColliders;
  std::vector<BodyEntry*> dirtyBodies;
  std::vector<VehicleEntry*> dirtyVehicles;
  bool ordersStale = false;

  std::vector<Contact> triggerPairs, collisionPairs;                              // touching after the last step
  std::vector<Contact> nextTriggerPairs, nextCollisionPairs, keptCollisionPairs;  // scratch of the step
  // The pairs in the order the dispatcher gave them last step: the same order again
  // means nothing began or ended, and the sorting can be skipped.
  std::vector<std::pair<const void*, const void*>> lastTriggerOrder, lastCollisionOrder, order;
  int collisionsInGrace = 0;
  std::vector<Event> events;
  bool delivering = false;
  PhysicsStats stats;
  btScalar dt = 0.02f;
};

inline btVector3 bt(core::Vec3 v) { return {v.x, v.y, v.z}; }
inline core::Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(core::Quat q) { return {q.x, q.y, q.z, q.w}; }
inline core::Quat quat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform pose(const core::Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }

}  // namespace engine::physics
