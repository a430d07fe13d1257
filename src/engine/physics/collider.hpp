// Colliders: the shapes of the physics world. A collider on an object (or below an
// object) with a RigidBody is part of that body; without one it is static. A collider
// with isTrigger is a trigger volume: nothing bumps into it, and dynamic or kinematic
// bodies that overlap it send trigger enter, stay and exit to both sides. Shape values
// are in the object's local space and scaled by its transform's scale, as it is when
// the collider joins the world (a change of shape values rebuilds it).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::physics {

class PhysicsWorld;
struct ColliderEntry;

enum class ShapeKind { Box, Sphere, Capsule, Mesh, Plane };

class Collider : public core::Component {
 public:
  ~Collider() override;

  virtual ShapeKind kind() const = 0;

  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool on);
  // The shape's centre in the object's local space.
  core::Vec3 center() const { return center_; }
  void setCenter(core::Vec3 c);
  // Surface friction (0 = ice) and restitution (0 = no bounce); a contact takes the
  // product of both sides. A body with several colliders uses its first one's.
  float friction() const { return friction_; }
  void setFriction(float f);
  float restitution() const { return restitution_; }
  void setRestitution(float r);

  std::string validate() const override;
  void onEnable() override;
  void onDisable() override;

  // World-side state; the world sets it.
  ColliderEntry* entry() const { return entry_; }

 protected:
  // Shape values changed: the world rebuilds the shape before the next step.
  void changed();

 private:
  friend class PhysicsWorld;
  friend struct WorldImpl;
  bool isTrigger_ = false;
  core::Vec3 center_{};
  float friction_ = 0.6f;
  float restitution_ = 0;
  PhysicsWorld* world_ = nullptr;
  ColliderEntry* entry_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  ShapeKind kind() const override { return ShapeKind::Box; }
  // Full size along x, y, z.
  core::Vec3 size() const { return size_; }
  void setSize(core::Vec3 s);
  std::string validate() const override;

 private:
  core::Vec3 size_{1, 1, 1};
};

class SphereCollider : public Collider {
 public:
  ShapeKind kind() const override { return ShapeKind::Sphere; }
  float radius() const { return radius_; }
  void setRadius(float r);
  std::string validate() const override;

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  ShapeKind kind() const override { return ShapeKind::Capsule; }
  float radius() const { return radius_; }
  void setRadius(float r);
  // End to end, the caps included; at least twice the radius.
  float height() const { return height_; }
  void setHeight(float h);
  // The long axis: 0 = x, 1 = y, 2 = z.
  int direction() const { return direction_; }
  void setDirection(int axis);
  std::string validate() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

// A static triangle mesh (roads, kerbs, terrain). On an object with a dynamic body it
// is refused: triangle meshes have no inside to push a body out of.
class MeshCollider : public Collider {
 public:
  ShapeKind kind() const override { return ShapeKind::Mesh; }
  const std::vector<core::Vec3>& vertices() const { return vertices_; }
  // Three vertex indices per triangle.
  const std::vector<int>& triangles() const { return triangles_; }
  void setMesh(std::vector<core::Vec3> vertices, std::vector<int> triangles);
  std::string validate() const override;

 private:
  friend void registerComponents();
  std::vector<core::Vec3> vertices_;
  std::vector<int> triangles_;
};

// An endless flat ground through the object's origin, facing its up axis. Rays and
// wheels read it exactly, where a very large box would jitter.
class PlaneCollider : public Collider {
 public:
  ShapeKind kind() const override { return ShapeKind::Plane; }
  std::string validate() const override;
};

// Registers the collider classes ("BoxCollider", "SphereCollider", "CapsuleCollider",
// "MeshCollider", "PlaneCollider") and their fields with the component registry.
void registerColliders();

}  // namespace engine::physics
