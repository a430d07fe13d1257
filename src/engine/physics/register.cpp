#include "engine/core/reflection.hpp"
#include "engine/physics/physics.hpp"

namespace engine::physics {

namespace {

using core::FieldInfo;
using core::FieldKind;
using core::FieldValue;

// A field read and written through the component's accessors, so that a change made
// by a scenario or a tool reaches the world like one made by code.
template <class T, class V, class Get, class Set>
FieldInfo property(std::string name, FieldKind kind, V FieldValue::*slot, Get get, Set set) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = kind;
  f.set = [set, slot](core::Component& c, const FieldValue& v) { set(static_cast<T&>(c), v.*slot); };
  f.get = [get, slot, kind](const core::Component& c) {
    FieldValue v;
    v.kind = kind;
    v.*slot = get(static_cast<const T&>(c));
    return v;
  };
  return f;
}

template <class T>
FieldInfo floatProp(std::string name, float (T::*get)() const, void (T::*set)(float)) {
  return property<T>(
      std::move(name), FieldKind::Float, &FieldValue::f, [get](const T& t) { return (t.*get)(); },
      [set](T& t, float v) { (t.*set)(v); });
}

template <class T>
FieldInfo boolProp(std::string name, bool (T::*get)() const, void (T::*set)(bool)) {
  return property<T>(
      std::move(name), FieldKind::Bool, &FieldValue::b, [get](const T& t) { return (t.*get)(); },
      [set](T& t, bool v) { (t.*set)(v); });
}

template <class T>
FieldInfo vecProp(std::string name, core::Vec3 (T::*get)() const, void (T::*set)(core::Vec3)) {
  return property<T>(
      std::move(name), FieldKind::Vec3, &FieldValue::v3, [get](const T& t) { return (t.*get)(); },
      [set](T& t, core::Vec3 v) { (t.*set)(v); });
}

// A per-wheel list of the vehicle: written into the lists, then the wheels rebuilt.
template <class V, class M>
FieldInfo wheelList(std::string name, FieldKind kind, V FieldValue::*slot, M VehicleBody::WheelLists::*member) {
  return property<VehicleBody>(
      std::move(name), kind, slot,
      [member](const VehicleBody& v) { return const_cast<VehicleBody&>(v).wheelLists().*member; },
      [member](VehicleBody& v, const V& value) {
        v.wheelLists().*member = value;
        v.applyWheelLists();
      });
}

template <class T>
void colliderFields(core::TypeBuilder<T>& b) {
  b.field(boolProp<T>("isTrigger", &Collider::isTrigger, &Collider::setTrigger))
      .field(vecProp<T>("center", &Collider::center, &Collider::setCenter))
      .field(floatProp<T>("friction", &Collider::friction, &Collider::setFriction))
      .field(floatProp<T>("restitution", &Collider::restitution, &Collider::setRestitution));
}

}  // namespace

void registerComponents() {
  auto& r = core::registry();
  if (r.find("RigidBody")) return;

  r.add<RigidBody>("RigidBody")
      .field(floatProp<RigidBody>("mass", &RigidBody::mass, &RigidBody::setMass))
      .field(floatProp<RigidBody>("drag", &RigidBody::drag, &RigidBody::setDrag))
      .field(floatProp<RigidBody>("angularDrag", &RigidBody::angularDrag, &RigidBody::setAngularDrag))
      .field(boolProp<RigidBody>("useGravity", &RigidBody::useGravity, &RigidBody::setUseGravity))
      .field(boolProp<RigidBody>("isKinematic", &RigidBody::isKinematic, &RigidBody::setKinematic))
      .field(boolProp<RigidBody>("freezeRotation", &RigidBody::freezeRotation, &RigidBody::setFreezeRotation));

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
          "direction", FieldKind::Int, &FieldValue::i, [](const CapsuleCollider& c) { return c.direction(); },
          [](CapsuleCollider& c, int v) { c.setDirection(v); }));

  auto mesh = r.add<MeshCollider>("MeshCollider");
  colliderFields(mesh);
  mesh
      .field(property<MeshCollider>(
          "vertices", FieldKind::Vec3List, &FieldValue::vec3s, [](const MeshCollider& m) { return m.vertices(); },
          [](MeshCollider& m, const std::vector<core::Vec3>& v) { m.setMesh(v, m.triangles()); }))
      .field(property<MeshCollider>(
          "triangles", FieldKind::IntList, &FieldValue::ints, [](const MeshCollider& m) { return m.triangles(); },
          [](MeshCollider& m, const std::vector<int>& t) { m.setMesh(m.vertices(), t); }));

  auto plane = r.add<PlaneCollider>("PlaneCollider");
  colliderFields(plane);

  using L = VehicleBody::WheelLists;
  r.add<VehicleBody>("VehicleBody")
      .field(wheelList("wheelPositions", FieldKind::Vec3List, &FieldValue::vec3s, &L::connection))
      .field(wheelList("wheelRadius", FieldKind::FloatList, &FieldValue::floats, &L::radius))
      .field(wheelList("suspensionRestLength", FieldKind::FloatList, &FieldValue::floats, &L::restLength))
      .field(wheelList("maxSuspensionTravel", FieldKind::FloatList, &FieldValue::floats, &L::maxTravel))
      .field(wheelList("suspensionStiffness", FieldKind::FloatList, &FieldValue::floats, &L::stiffness))
      .field(wheelList("dampingCompression", FieldKind::FloatList, &FieldValue::floats, &L::compression))
      .field(wheelList("dampingRelaxation", FieldKind::FloatList, &FieldValue::floats, &L::relaxation))
      .field(wheelList("frictionSlip", FieldKind::FloatList, &FieldValue::floats, &L::frictionSlip))
      .field(wheelList("rollInfluence", FieldKind::FloatList, &FieldValue::floats, &L::rollInfluence))
      .field(wheelList("maxSuspensionForce", FieldKind::FloatList, &FieldValue::floats, &L::maxForce))
      .field(wheelList("wheelSteered", FieldKind::BoolList, &FieldValue::bools, &L::steered))
      .field(wheelList("wheelDriven", FieldKind::BoolList, &FieldValue::bools, &L::driven));
}

}  // namespace engine::physics
