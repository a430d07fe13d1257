#include "game/vehicle/driver_input.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "game/platform/input_map.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "game/vehicle/reference_path.hpp"

namespace game::vehicle {

namespace act = game::platform::action;

namespace {

constexpr AxisTuning kStickTuning{0.12f, 1.0f};
constexpr AxisTuning kTriggerTuning{0.05f, 1.0f};

// With the on-screen controls taken away the driver's foot stays on the brake, so the
// vehicle comes to a standstill where it is instead of rolling on.
DriveActions standing() {
  DriveActions a;
  a.holdBrake = true;
  return a;
}

bool controlsTakenAway() {
  auto* controls = findDrivingControls();
  return controls && !controls->shown();
}

}  // namespace

DriveActions mappedActions(const engine::input::Input& in) {
  const auto& map = game::platform::inputMap();
  DriveActions a;
  a.gas = std::max(shapeAxis(map.value(in, act::kGas), kTriggerTuning), 0.0f);
  a.brake = std::max(shapeAxis(map.value(in, act::kBrake), kTriggerTuning), 0.0f);
  a.steer = shapeAxis(map.value(in, act::kSteer), kStickTuning);
  a.holdBrake = map.held(in, act::kHoldBrake);
  a.handbrake = map.held(in, act::kHandbrake);
  return a;
}

DriveActions DriverInput::devices() const {
  // Keys and pads drive only while the on-screen controls are there to drive with.
  if (controlsTakenAway()) return standing();
  DriveActions a = mappedActions(engine::input::input());
  if (auto* controls = findDrivingControls()) a = combine(a, controls->actions());
  return a;
}

void DriverInput::setAutopilot(bool on) {
  autopilot_ = on;
  path_ = nullptr;
}

DriveActions DriverInput::playerActions(const TrackedVehicle& v, float dt) {
  if (held_) return *held_;
  if (autopilot_) return autopilotActions(v, dt);
  return devices();
}

DriveActions DriverInput::autopilotActions(const TrackedVehicle& v, float dt) {
  const ReferencePath* path = findReferencePath();
  if (!path) return {};
  if (controlsTakenAway()) return standing();
  if (path != path_) {
    tracker_ = path->makeTracker();
    path_ = path;
  }
  return tracker_.step(v, dt);
}

void DriverInput::sceneUnloading(engine::core::Scene&) { path_ = nullptr; }

DriverInput& driverInput() { return engine::core::Runtime::current().service<DriverInput>(); }

}  // namespace game::vehicle
