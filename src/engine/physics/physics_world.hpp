// The physics world: a run-wide service on Bullet. The frame loop steps it once per
// fixed step (0.02 s, one solver step, no substeps); before the step moved kinematic
// and static bodies and teleported objects are pushed in, after it dynamic bodies
// write their poses back to their transforms. Contacts of the step are gathered,
// de-duplicated and delivered after it, in scene-file order: trigger enter, stay
// (every step) and exit, collision enter. Collision groups: static, dynamic, trigger;
// triggers see dynamic and kinematic bodies only and rays never see triggers.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"

namespace engine::physics {

class Collider;
class RigidBody;
class VehicleBody;
struct WorldImpl;

struct RaycastHit {
  core::GameObject* object = nullptr;  // the object that carries the collider hit
  Collider* collider = nullptr;
  RigidBody* body = nullptr;  // the body the collider belongs to; null when static
  core::Vec3 point{};
  core::Vec3 normal{};
  float distance = 0;
};

struct QueryFilter {
  // Colliders of this object and of everything below it are not seen (the asker).
  const core::GameObject* ignore = nullptr;
  bool hitStatic = true;
  bool hitDynamic = true;  // dynamic and kinematic bodies
};

struct PhysicsStats {
  std::uint64_t steps = 0;
  std::uint64_t triggerEnters = 0;
  std::uint64_t triggerExits = 0;
  std::uint64_t collisionEnters = 0;
  int bodies = 0;     // rigid bodies in the world
  int colliders = 0;  // colliders in the world
};

class PhysicsWorld : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Physics; }
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  core::Vec3 gravity() const;
  void setGravity(core::Vec3 g);

  // The closest collider along the ray within MAXDISTANCE; DIRECTION need not be unit.
  bool raycast(core::Vec3 origin, core::Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
               const QueryFilter& filter = {});
  // A sphere or a box (half extents, rotation) swept along DIRECTION; the first
  // collider it would touch. What the shape already overlaps where it starts is not seen.
  bool sphereCast(core::Vec3 origin, float radius, core::Vec3 direction, float maxDistance, RaycastHit* hit = nullptr,
                  const QueryFilter& filter = {});
  bool boxCast(core::Vec3 center, core::Vec3 halfExtents, core::Quat rotation, core::Vec3 direction, float maxDistance,
               RaycastHit* hit = nullptr, const QueryFilter& filter = {});

  // Moves an object and its body at once, velocities zeroed (teleports, placement).
  void place(core::GameObject& object, core::Vec3 position, core::Quat rotation);

  const PhysicsStats& stats() const;

  // Service hooks.
  void fixedStep(double dt) override;
  void afterFixedStep() override;
  void endFrame() override;
  void objectDeactivated(core::GameObject& object) override;
  void componentDestroyed(core::Component& component) override;

  // Components register themselves while active and enabled.
  void add(RigidBody& body);
  void remove(RigidBody& body);
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(VehicleBody& vehicle);
  void remove(VehicleBody& vehicle);
  void bodyChanged(RigidBody& body);
  void colliderChanged(Collider& collider);
  void vehicleChanged(VehicleBody& vehicle);

  WorldImpl& impl() { return *impl_; }

 private:
  std::unique_ptr<WorldImpl> impl_;
};

}  // namespace engine::physics
