/*
 * Holds the shape and surface values of colliders, checks them and keeps the physics world
 * informed. Setters store a value unchecked and then call changed, which tells the world if the
 * collider is in one. onEnable joins the world only when validate returns an empty string;
 * onDisable and the destructor leave it. Shapes with values of their own check those before the
 * shared ones. The registry fields go through the same accessors, so loaded data takes the path
 * that code does.
 */
#include "engine/physics/collider.hpp"

#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/field_access.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"

namespace engine::physics {

namespace {
bool finite(core::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool positive(float f) { return std::isfinite(f) && f > 0; }
}  // namespace

// After a normal onDisable world_ is already null, so this serves a collider destroyed while still
// in the world. The derived shape is gone by now, and virtual calls no longer reach it.
Collider::~Collider() {
  if (world_) world_->remove(*this);
}

// Outside a world there is nothing to mark, and the new value simply waits in the member until the
// collider is added.
void Collider::changed() {
  if (world_) world_->colliderChanged(*this);
}

void Collider::setTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  changed();
}
void Collider::setCenter(core::Vec3 c) {
  center_ = c;
  changed();
}
void Collider::setFriction(float f) {
  friction_ = f;
  changed();
}
void Collider::setRestitution(float r) {
  restitution_ = r;
  changed();
}

std::string Collider::validate() const {
  if (!finite(center_)) return "center must be a finite position";
  // Comparisons with NaN are false, so the range test alone would let a NaN through.
  if (!std::isfinite(friction_) || friction_ < 0) return "friction must not be negative";
  if (!std::isfinite(restitution_) || restitution_ < 0 || restitution_ > 1) return "restitution must lie in 0 to 1";
  return {};
}

// A refused collider keeps world_ null, so correcting a value through a setter does not bring it
// in; onEnable has to run again.
void Collider::onEnable() {
  std::string fault = validate();
  if (!fault.empty()) {
    core::log().error(typeName() + " on '" + gameObject().path() + "' stays out of the physics world: " + fault);
    return;
  }
  world().add(*this);
}

void Collider::onDisable() {
  if (world_) world_->remove(*this);
}

void BoxCollider::setSize(core::Vec3 s) {
  size_ = s;
  changed();
}

std::string BoxCollider::validate() const {
  if (!finite(size_) || size_.x <= 0 || size_.y <= 0 || size_.z <= 0) return "size must be positive along x, y and z";
  return Collider::validate();
}

void SphereCollider::setRadius(float r) {
  radius_ = r;
  changed();
}

std::string SphereCollider::validate() const {
  if (!positive(radius_)) return "radius must be positive";
  return Collider::validate();
}

void CapsuleCollider::setRadius(float r) {
  radius_ = r;
  changed();
}
void CapsuleCollider::setHeight(float h) {
  height_ = h;
  changed();
}
void CapsuleCollider::setDirection(int axis) {
  direction_ = axis;
  changed();
}

std::string CapsuleCollider::validate() const {
  if (!positive(radius_)) return "radius must be positive";
  // With radius 0.5 the least height is 1, where the two caps meet with no straight part between
  // them; the default height 2 leaves a straight part of 1.
  if (!std::isfinite(height_) || height_ < 2 * radius_) return "height must be at least twice the radius";
  if (direction_ < 0 || direction_ > 2) return "direction must be 0 (x), 1 (y) or 2 (z)";
  return Collider::validate();
}

// Takes both lists in one call, so vertices and the indices that refer to them are announced as a
// single change.
void MeshCollider::setMesh(std::vector<core::Vec3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  changed();
}

namespace {
// Any RigidBody that is found counts, kinematic ones included; an empty result means there is
// none.
std::string staticOnly(const core::Component& c, const char* what) {
  if (c.gameObject().getComponentInParent<RigidBody>())
    return std::string(what) + " is static only and cannot be part of a rigid body";
  return {};
}
}  // namespace

std::string MeshCollider::validate() const {
  if (vertices_.empty() || triangles_.empty()) return "a mesh needs vertices and triangles";
  if (triangles_.size() % 3 != 0) return "triangles must hold three vertex indices each";
  // With 4 vertices the valid indices are 0 to 3, and the message names the first entry outside
  // that range.
  for (size_t i = 0; i < triangles_.size(); ++i)
    if (triangles_[i] < 0 || static_cast<size_t>(triangles_[i]) >= vertices_.size())
      return "triangle index " + std::to_string(i) + " names vertex " + std::to_string(triangles_[i]) + " of " +
             std::to_string(vertices_.size());
  for (const core::Vec3& v : vertices_)
    if (!finite(v)) return "vertices must be finite positions";
  std::string s = staticOnly(*this, "a triangle mesh");
  return s.empty() ? Collider::validate() : s;
}

std::string PlaneCollider::validate() const {
  std::string s = staticOnly(*this, "a ground plane");
  return s.empty() ? Collider::validate() : s;
}

namespace {
// T is passed explicitly to the helpers so that pointers to Collider's members convert to member
// pointers of the registered class.
template <class T>
void colliderFields(core::TypeBuilder<T>& b) {
  b.field(boolProp<T>("isTrigger", &Collider::isTrigger, &Collider::setTrigger))
      .field(vecProp<T>("center", &Collider::center, &Collider::setCenter))
      .field(floatProp<T>("friction", &Collider::friction, &Collider::setFriction))
      .field(floatProp<T>("restitution", &Collider::restitution, &Collider::setRestitution));
}
}  // namespace

void registerColliders() {
  auto& r = core::registry();
  auto box = r.add<BoxCollider>("BoxCollider");
  colliderFields(box);
  box.field(vecProp<BoxCollider>("size", &BoxCollider::size, &BoxCollider::setSize));

  auto sphere = r.add<SphereCollider>("SphereCollider");
  colliderFields(sphere);
  sphere.field(floatProp<SphereCollider>("radius", &SphereCollider::radius, &SphereCollider::setRadius));

  auto capsule = r.add<CapsuleCollider>("CapsuleCollider");
  colliderFields(capsule);
  capsule.field(floatProp<CapsuleCollider>("radius", &CapsuleCollider::radius, &CapsuleCollider::setRadius))
      .field(floatProp<CapsuleCollider>("height", &CapsuleCollider::height, &CapsuleCollider::setHeight))
      .field(property<CapsuleCollider>(
          "direction", core::FieldKind::Int, &core::FieldValue::i,
          [](const CapsuleCollider& c) { return c.direction(); },
          [](CapsuleCollider& c, int v) { c.setDirection(v); }));

  auto mesh = r.add<MeshCollider>("MeshCollider");
  colliderFields(mesh);
  // A registry write carries one list, so each setter hands setMesh a copy of the other list as it
  // stands. Whether the two fit together is judged by validate in onEnable, not here.
  mesh.field(property<MeshCollider>(
                 "vertices", core::FieldKind::Vec3List, &core::FieldValue::vec3s,
                 [](const MeshCollider& m) { return m.vertices(); },
                 [](MeshCollider& m, const std::vector<core::Vec3>& v) { m.setMesh(v, m.triangles()); }))
      .field(property<MeshCollider>(
          "triangles", core::FieldKind::IntList, &core::FieldValue::ints,
          [](const MeshCollider& m) { return m.triangles(); },
          [](MeshCollider& m, const std::vector<int>& t) { m.setMesh(m.vertices(), t); }));

  auto plane = r.add<PlaneCollider>("PlaneCollider");
  colliderFields(plane);
}

}  // namespace engine::physics
