/*
 * Holds a vehicle's wheel settings and per-wheel controls for the physics world and reads wheel
 * poses back from Bullet's raycast vehicle. wheels_ and controls_ run in parallel and are replaced
 * together, which is what lets a check against wheelCount() guard both. Control calls only store
 * numbers, whereas new wheels are announced to the world through changed(). Scene fields arrive
 * one list at a time and rebuild the wheels after each; a misfit is remembered in listError_,
 * which keeps onEnable from joining the world.
 */
#include "engine/physics/vehicle_body.hpp"

#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/field_access.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/world_impl.hpp"

namespace engine::physics {

namespace {
bool finite(core::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Null while the vehicle is unbuilt or waiting for a rebuild. Readers then fall back to the
// settings, so an index checked against wheels_ is not used on a vehicle that is out of date.
const btRaycastVehicle* liveVehicle(const VehicleBody& v) {
  VehicleEntry* e = v.entry();
  return e && e->vehicle && !e->dirty ? e->vehicle.get() : nullptr;
}

// Picks entry I of a per-wheel list, the only entry of a list for all wheels, or the default.
template <class T>
T pick(const std::vector<T>& list, size_t i, T fallback) {
  if (list.empty()) return fallback;
  return list.size() == 1 ? list[0] : list[i];
}
}  // namespace

VehicleBody::VehicleBody() = default;

VehicleBody::~VehicleBody() {
  if (world_) world_->remove(*this);
}

void VehicleBody::changed() {
  if (world_) world_->vehicleChanged(*this);
}

void VehicleBody::setWheels(std::vector<WheelSetup> wheels) {
  wheels_ = std::move(wheels);
  // New wheels start with no engine force, brake or steering, so a caller has to set its controls
  // again.
  controls_.assign(wheels_.size(), {});
  // An earlier list error no longer applies to these wheels. lists_ itself stays as it was, so a
  // later applyWheelLists replaces them with the wheels of the lists.
  listError_.clear();
  changed();
}

void VehicleBody::setEngineForce(int wheel, float newtons) {
  // An index out of range is ignored here, and the matching getters answer 0 for it.
  if (wheel >= 0 && wheel < wheelCount()) controls_[static_cast<size_t>(wheel)].engine = newtons;
}
void VehicleBody::setBrake(int wheel, float newtons) {
  if (wheel >= 0 && wheel < wheelCount()) controls_[static_cast<size_t>(wheel)].brake = newtons;
}
void VehicleBody::setSteering(int wheel, float radians) {
  if (wheel >= 0 && wheel < wheelCount()) controls_[static_cast<size_t>(wheel)].steering = radians;
}
float VehicleBody::engineForce(int wheel) const {
  return wheel >= 0 && wheel < wheelCount() ? controls_[static_cast<size_t>(wheel)].engine : 0;
}
float VehicleBody::brake(int wheel) const {
  return wheel >= 0 && wheel < wheelCount() ? controls_[static_cast<size_t>(wheel)].brake : 0;
}
float VehicleBody::steering(int wheel) const {
  return wheel >= 0 && wheel < wheelCount() ? controls_[static_cast<size_t>(wheel)].steering : 0;
}

void VehicleBody::drive(float newtons) {
  int driven = 0;
  for (const WheelSetup& w : wheels_) driven += w.driven ? 1 : 0;
  // Overwrites the engine force of every wheel, including values from setEngineForce: 3000 N with
  // two of four wheels driven gives those two 1500 N each and the others 0. With no driven wheel
  // all get 0 and nothing is divided.
  for (size_t i = 0; i < wheels_.size(); ++i)
    controls_[i].engine = wheels_[i].driven && driven > 0 ? newtons / static_cast<float>(driven) : 0;
}

void VehicleBody::steer(float radians) {
  // Wheels that are not steered are set back to 0, even if setSteering had turned them.
  for (size_t i = 0; i < wheels_.size(); ++i) controls_[i].steering = wheels_[i].steered ? radians : 0;
}

void VehicleBody::brakeAll(float newtons) {
  for (Control& c : controls_) c.brake = newtons;
}

float VehicleBody::speed() const {
  auto* body = gameObject().getComponent<RigidBody>();
  if (!body || body->isKinematic()) return 0;
  // Projects the velocity on the chassis's +Z axis turned into world space, so sideways sliding
  // does not count: facing world +X with velocity (10, 0, 3) gives 10.
  return core::dot(body->velocity(), body->rotation() * core::Vec3{0, 0, 1});
}

core::Vec3 VehicleBody::wheelPosition(int wheel) const {
  if (wheel < 0 || wheel >= wheelCount()) return {};
  if (const btRaycastVehicle* v = liveVehicle(*this)) return vec(v->getWheelInfo(wheel).m_worldTransform.getOrigin());
  // Without a live vehicle the wheel is shown hanging at rest length: a connection at y = 0.5 with
  // a rest length of 0.3 puts its centre at y = 0.2 in chassis space.
  const WheelSetup& w = wheels_[static_cast<size_t>(wheel)];
  return transform().transformPoint(w.connection - core::Vec3{0, w.suspensionRestLength, 0});
}

// The turns apply from right to left: roll about the axle, then steering about the up axis, then
// the chassis. Swapping the first two would leave the axle unsteered while the wheel rolls.
core::Quat VehicleBody::wheelRotation(int wheel) const {
  if (wheel < 0 || wheel >= wheelCount()) return transform().rotation();
  float steer = controls_[static_cast<size_t>(wheel)].steering;
  float roll = 0;
  core::Quat chassis = transform().rotation();
  // With a live vehicle all three parts come from Bullet, so the stored steering, which may be
  // newer than the last step, is not mixed with an older pose.
  if (const btRaycastVehicle* v = liveVehicle(*this)) {
    const btWheelInfo& info = v->getWheelInfo(wheel);
    steer = info.m_steering;
    roll = info.m_rotation;
    chassis = quat(v->getRigidBody()->getWorldTransform().getRotation());
  }
  // Rolling forward turns the top of the wheel towards +Z: a turn about +X.
  return (chassis * core::Quat::axisAngle({0, 1, 0}, steer) * core::Quat::axisAngle({1, 0, 0}, roll)).normalized();
}

bool VehicleBody::wheelGrounded(int wheel) const {
  const btRaycastVehicle* v = liveVehicle(*this);
  return v && wheel >= 0 && wheel < wheelCount() && v->getWheelInfo(wheel).m_raycastInfo.m_isInContact;
}

float VehicleBody::suspensionLength(int wheel) const {
  if (wheel < 0 || wheel >= wheelCount()) return 0;
  if (const btRaycastVehicle* v = liveVehicle(*this)) return v->getWheelInfo(wheel).m_raycastInfo.m_suspensionLength;
  return wheels_[static_cast<size_t>(wheel)].suspensionRestLength;
}

// The connection list alone decides the wheel count. On a misfit the old wheels and controls stay
// in place, and the error is both returned and kept for validate().
std::string VehicleBody::applyWheelLists() {
  const WheelLists& l = lists_;
  size_t n = l.connection.size();
  listError_.clear();
  auto fits = [&](size_t size, const char* name) {
    // An empty list means the default for all wheels. With four connections, lists of 0, 1 or 4
    // entries pass, and one of 2 is refused.
    if (size == 0 || size == 1 || size == n) return true;
    listError_ = std::string(name) + " has " + std::to_string(size) + " entries for " + std::to_string(n) +
                 " wheels (give one per wheel, or one for all)";
    return false;
  };
  // The chain stops at the first list that does not fit, so the error names that one.
  if (!(fits(l.radius.size(), "wheelRadius") && fits(l.restLength.size(), "suspensionRestLength") &&
        fits(l.maxTravel.size(), "maxSuspensionTravel") && fits(l.stiffness.size(), "suspensionStiffness") &&
        fits(l.compression.size(), "dampingCompression") && fits(l.relaxation.size(), "dampingRelaxation") &&
        fits(l.frictionSlip.size(), "frictionSlip") && fits(l.rollInfluence.size(), "rollInfluence") &&
        fits(l.maxForce.size(), "maxSuspensionForce") && fits(l.steered.size(), "wheelSteered") &&
        fits(l.driven.size(), "wheelDriven")))
    return listError_;
  std::vector<WheelSetup> out(n);
  // Supplies the fallbacks, so the defaults written in WheelSetup also hold for scene files.
  const WheelSetup d;
  for (size_t i = 0; i < n; ++i) {
    WheelSetup& w = out[i];
    w.connection = l.connection[i];
    w.radius = pick(l.radius, i, d.radius);
    w.suspensionRestLength = pick(l.restLength, i, d.suspensionRestLength);
    w.maxSuspensionTravel = pick(l.maxTravel, i, d.maxSuspensionTravel);
    w.suspensionStiffness = pick(l.stiffness, i, d.suspensionStiffness);
    w.dampingCompression = pick(l.compression, i, d.dampingCompression);
    w.dampingRelaxation = pick(l.relaxation, i, d.dampingRelaxation);
    w.frictionSlip = pick(l.frictionSlip, i, d.frictionSlip);
    w.rollInfluence = pick(l.rollInfluence, i, d.rollInfluence);
    w.maxSuspensionForce = pick(l.maxForce, i, d.maxSuspensionForce);
    w.steered = l.steered.empty() ? false : static_cast<bool>(pick(l.steered, i, false));
    w.driven = l.driven.empty() ? false : static_cast<bool>(pick(l.driven, i, false));
  }
  wheels_ = std::move(out);
  controls_.assign(wheels_.size(), {});
  changed();
  return {};
}

std::string VehicleBody::validate() const {
  // Comes first because wheels_ may still be empty or hold an earlier set after a misfit, and
  // judging those would hide the real cause.
  if (!listError_.empty()) return listError_;
  if (wheels_.empty()) return "a vehicle needs at least one wheel";
  for (size_t i = 0; i < wheels_.size(); ++i) {
    const WheelSetup& w = wheels_[i];
    std::string at = "wheel " + std::to_string(i) + ": ";
    if (!finite(w.connection)) return at + "the connection point must be a finite position";
    // NaN and infinity count as bad too. Damping and friction slip may be 0; the radius, spring
    // and force limits may not.
    auto bad = [](float f, bool allowZero) { return !std::isfinite(f) || f < 0 || (!allowZero && f == 0); };
    if (bad(w.radius, false)) return at + "radius must be positive";
    if (bad(w.suspensionRestLength, false)) return at + "suspension rest length must be positive";
    if (bad(w.maxSuspensionTravel, false)) return at + "suspension travel must be positive";
    if (bad(w.suspensionStiffness, false)) return at + "suspension stiffness must be positive";
    if (bad(w.dampingCompression, true) || bad(w.dampingRelaxation, true)) return at + "damping must not be negative";
    if (bad(w.frictionSlip, true)) return at + "friction slip must not be negative";
    if (!std::isfinite(w.rollInfluence)) return at + "roll influence must be a finite number";
    if (bad(w.maxSuspensionForce, false)) return at + "the largest suspension force must be positive";
  }
  return {};
}

void VehicleBody::onEnable() {
  std::string fault = validate();
  // Checked here because validate() looks only at the vehicle's own settings; an earlier fault is
  // kept rather than overwritten.
  if (fault.empty() && !gameObject().getComponent<RigidBody>())
    fault = "a vehicle needs a RigidBody on the same object";
  if (!fault.empty()) {
    core::log().error("VehicleBody on '" + gameObject().path() + "' stays out of the physics world: " + fault);
    return;
  }
  world().add(*this);
}

void VehicleBody::onDisable() {
  if (world_) world_->remove(*this);
}

namespace {
// A per-wheel list of the vehicle: written into the lists, then the wheels rebuilt.
template <class V, class M>
core::FieldInfo wheelList(std::string name, core::FieldKind kind, V core::FieldValue::*slot,
                          M VehicleBody::WheelLists::*member) {
  return property<VehicleBody>(
      std::move(name), kind, slot,
      [member](const VehicleBody& v) { return const_cast<VehicleBody&>(v).wheelLists().*member; },
      [member](VehicleBody& v, const V& value) {
        v.wheelLists().*member = value;
        // The returned error is not needed here, since listError_ keeps it. Fields may come in any
        // order: four radii before the positions are a misfit for 0 wheels, and the error clears
        // once four positions arrive and everything is rebuilt.
        v.applyWheelLists();
      });
}
}  // namespace

void registerVehicleBody() {
  using core::FieldKind;
  using core::FieldValue;
  using L = VehicleBody::WheelLists;
  // The names of the optional lists must match those passed to fits in applyWheelLists, so that an
  // error text points to the right field.
  core::registry()
      .add<VehicleBody>("VehicleBody")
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
