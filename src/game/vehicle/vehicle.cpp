/*
 * Turns driver actions into forces on a physics body at the fixed step and shows the result at the
 * frame update. Each fixed step reads the actions, times the brake at rest, asks the driving model
 * for a command, stores the new gear and turns the wheels towards their target before applying
 * anything. The command depends on the gear and the backing flag left by the step before. The
 * frame update poses the wheels and sets lights and sounds from that same state.
 */
#include "game/vehicle/vehicle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/vehicle_body.hpp"
#include "game/vehicle/driver_input.hpp"

namespace game::vehicle {

using engine::physics::RigidBody;
using engine::physics::VehicleBody;

VehicleBody* Vehicle::body() const { return getComponent<VehicleBody>(); }

float Vehicle::speed() const {
  auto* b = body();
  return b ? b->speed() : 0.0f;
}

// A vehicle without a rigid body counts as frozen too, so the fixed step leaves it alone.
bool Vehicle::frozen() const {
  auto* rb = getComponent<RigidBody>();
  return !rb || rb->isKinematic();
}

float Vehicle::wheelbase() const {
  auto* b = body();
  if (!b || b->wheels().empty()) return 1;
  // Measured between the foremost and rearmost wheel mounts, so a middle axle does not count:
  // mounts at 3, -1 and -2.5 give 5.5. The result is never below 1.
  float front = b->wheels()[0].connection.z, rear = front;
  for (const auto& w : b->wheels()) {
    front = std::max(front, w.connection.z);
    rear = std::min(rear, w.connection.z);
  }
  return std::max(front - rear, 1.0f);
}

TrackedVehicle Vehicle::tracked() const {
  TrackedVehicle t;
  t.position = transform().position();
  t.forward = transform().forward();
  t.forwardSpeed = speed();
  t.steerLimit = steerLimit(tuning, t.forwardSpeed);
  t.wheelbase = wheelbase();
  return t;
}

void Vehicle::fixedUpdate() {
  VehicleBody* b = body();
  if (!b || frozen()) return;
  const float dt = engine::core::time().fixedDeltaTime();
  last_ = playerControlled ? driverInput().playerActions(tracked(), dt) : DriveActions{};
  auto* rb = getComponent<RigidBody>();
  // The timer falls to zero on the first step without the brake at rest, so separate taps do not
  // add up. With steps of 0.02 s, a hold of 0.5 s takes about 25.
  restBrake_ = brakingAtRest(tuning, gear_, b->speed(), last_) ? restBrake_ + dt : 0.0f;
  DriveCommand c =
      drive(tuning, gear_, b->speed(), last_, rb ? rb->mass() : 0.0f, backing_, restBrake_ >= tuning.reverseHoldTime);
  // The new gear is stored before backing_ is worked out, so leaving reverse clears the flag in
  // this same step. In reverse, -0.3 m/s leaves it unset, -0.6 sets it, and slowing to -0.3 again
  // keeps it set.
  gear_ = c.gear;
  // Half a metre a second backwards is a bus being reversed, not one settling after a stop.
  backing_ = gear_ == Gear::Reverse && (backing_ || b->speed() < -0.5f);
  wheelAngle_ = approach(wheelAngle_, c.steerTarget, tuning.steerSpeed, dt);
  apply(c);
}

// The brake is shared out over the wheels and the handbrake over the wheels that do
// not steer (the rear axle).
void Vehicle::apply(const DriveCommand& c) {
  VehicleBody& b = *body();
  int wheels = b.wheelCount(), rear = 0;
  for (const auto& w : b.wheels())
    if (!w.steered) ++rear;
  for (int i = 0; i < wheels; ++i) {
    float brake = c.brakeForce / static_cast<float>(wheels);
    // Wheels that do not steer get both shares: 8000 of brake over four wheels is 2000 each, and
    // 6000 of handbrake over two of them makes theirs 5000.
    if (!b.wheels()[static_cast<size_t>(i)].steered && rear > 0) brake += c.handbrakeForce / static_cast<float>(rear);
    b.setBrake(i, brake);
  }
  b.drive(c.engineForce);
  b.steer(wheelAngle_ * engine::core::kDegToRad);
}

void Vehicle::update() {
  VehicleBody* b = body();
  if (!b) return;
  int n = std::min<int>(b->wheelCount(), static_cast<int>(wheelObjects.size()));
  for (int i = 0; i < n; ++i) {
    engine::core::GameObject* w = wheelObjects[static_cast<size_t>(i)];
    if (!w) continue;
    w->transform().setPosition(b->wheelPosition(i));
    w->transform().setRotation(b->wheelRotation(i));
  }
  followRevs();
  showReverse();
}

void Vehicle::showReverse() {
  // An int, so that it can differ from the -1 in reverseShown_: the first call then sets the
  // lights even when they should be off. Later calls act only on a change, so the beeper is not
  // restarted every frame.
  const int on = gear_ == Gear::Reverse && !frozen() ? 1 : 0;
  if (on == reverseShown_) return;
  reverseShown_ = on;
  for (engine::core::GameObject* light : reverseLights)
    if (light) light->setActive(on);
  if (!reverseBeeper) return;
  if (on)
    reverseBeeper->play();
  else
    reverseBeeper->stop();
}

void Vehicle::followRevs() {
  auto* engineSound = getComponent<engine::audio::AudioSource>();
  if (!engineSound || !(tuning.topSpeed > 0)) return;
  // Idle revs, rising with road speed and a little more while the gas is held.
  float revs = std::min(1.0f, std::abs(speed()) / tuning.topSpeed);
  float load = std::clamp(last_.gas, 0.0f, 1.0f);
  // Standing without gas gives 0.7, half the top speed at full gas 0.7 + 0.45 + 0.15 = 1.3, and
  // the highest pitch is 1.75.
  engineSound->pitch = 0.7f + 0.9f * revs + 0.15f * load;
}

void Vehicle::onDisable() {
  last_ = {};
  wheelAngle_ = 0;
  gear_ = Gear::Park;
  backing_ = false;
  // Neither on nor off, so the next update sets the lights again.
  reverseShown_ = -1;
}

std::string Vehicle::validate() const {
  if (std::string e = tuning.validate(); !e.empty()) return e;
  auto* b = body();
  if (!b) return "the vehicle needs a VehicleBody on its object";
  if (auto* rb = getComponent<RigidBody>(); !rb || !(rb->mass() > 0)) return "the vehicle's mass must be above 0";
  if (b->wheelCount() == 0) return "the vehicle has no wheels";
  bool steers = false, driven = false;
  for (const auto& w : b->wheels()) {
    steers = steers || w.steered;
    driven = driven || w.driven;
  }
  if (!steers) return "the vehicle has no steered wheel";
  if (!driven) return "the vehicle has no driven wheel";
  if (wheelObjects.size() > static_cast<size_t>(b->wheelCount())) return "wheelObjects has more entries than wheels";
  return {};
}

namespace {

// A field of the driving model, kept in the component's tuning.
template <class M>
engine::core::FieldInfo specField(std::string name, M DrivingTuning::*member) {
  // These fields sit one level down in tuning, where a plain pointer to a Vehicle member cannot
  // reach, so the accessor returns a reference through the component. The cast needs the field to
  // be added to Vehicle alone.
  return engine::core::accessorField<M>(
      std::move(name), [member](engine::core::Component& c) -> M& { return static_cast<Vehicle&>(c).tuning.*member; });
}

}  // namespace

void registerVehicle() {
  engine::core::registry()
      .add<Vehicle>("Vehicle")
      .field("playerControlled", &Vehicle::playerControlled)
      .field("wheelObjects", &Vehicle::wheelObjects)
      .field("reverseLights", &Vehicle::reverseLights)
      .field("reverseBeeper", &Vehicle::reverseBeeper)
      .field(specField("maxEngineForce", &DrivingTuning::maxEngineForce))
      .field(specField("torqueCurve", &DrivingTuning::torqueCurve))
      .field(specField("topSpeed", &DrivingTuning::topSpeed))
      .field(specField("reverseTopSpeed", &DrivingTuning::reverseTopSpeed))
      .field(specField("brakeForce", &DrivingTuning::brakeForce))
      .field(specField("handbrakeForce", &DrivingTuning::handbrakeForce))
      .field(specField("engineBraking", &DrivingTuning::engineBraking))
      .field(specField("rollingResistance", &DrivingTuning::rollingResistance))
      .field(specField("creepSpeed", &DrivingTuning::creepSpeed))
      .field(specField("creepPull", &DrivingTuning::creepPull))
      .field(specField("maxSteerAngle", &DrivingTuning::maxSteerAngle))
      .field(specField("highSpeedSteerAngle", &DrivingTuning::highSpeedSteerAngle))
      .field(specField("fullLockSpeed", &DrivingTuning::fullLockSpeed))
      .field(specField("steerSpeed", &DrivingTuning::steerSpeed))
      .field(specField("reverseEngageSpeed", &DrivingTuning::reverseEngageSpeed))
      .field(specField("reverseHoldTime", &DrivingTuning::reverseHoldTime));
}

}  // namespace game::vehicle
