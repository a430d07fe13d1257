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
  auto* controls = findDrivingControls();
  if (controls && !controls->shown()) return {};
  DriveActions a = mappedActions(engine::input::input());
  if (controls) a = combine(a, controls->actions());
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
  if (auto* controls = findDrivingControls(); controls && !controls->shown()) return {};
  if (path != path_) {
    tracker_ = path->makeTracker();
    path_ = path;
  }
  return tracker_.step(v, dt);
}

void DriverInput::sceneUnloading(engine::core::Scene&) { path_ = nullptr; }

DriverInput& driverInput() { return engine::core::Runtime::current().service<DriverInput>(); }

}  // namespace game::vehicle
