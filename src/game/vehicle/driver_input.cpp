#include "game/vehicle/driver_input.hpp"

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "game/vehicle/reference_path.hpp"

namespace game::vehicle {

using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::Key;

namespace {

constexpr AxisTuning kStickTuning{0.12f, 1.0f};
constexpr AxisTuning kTriggerTuning{0.05f, 1.0f};

float held(const engine::input::Input& in, Key a, Key b) { return in.keyHeld(a) || in.keyHeld(b) ? 1.0f : 0.0f; }

}  // namespace

DriveActions keyboardActions(const engine::input::Input& in) {
  DriveActions a;
  a.gas = held(in, Key::Up, Key::W);
  a.brake = held(in, Key::Down, Key::S);
  a.holdBrake = in.keyHeld(Key::Space);
  a.steer = held(in, Key::Right, Key::D) - held(in, Key::Left, Key::A);
  a.handbrake = in.keyHeld(Key::LeftCtrl);
  return a;
}

DriveActions gamepadActions(const engine::input::Input& in) {
  DriveActions a;
  if (!in.gamepadConnected()) return a;
  a.steer = shapeAxis(in.gamepadAxisValue(GamepadAxis::LeftX), kStickTuning);
  a.gas = std::max(shapeAxis(in.gamepadAxisValue(GamepadAxis::RightTrigger), kTriggerTuning), 0.0f);
  a.brake = std::max(shapeAxis(in.gamepadAxisValue(GamepadAxis::LeftTrigger), kTriggerTuning), 0.0f);
  a.handbrake = in.gamepadHeld(GamepadButton::B);
  return a;
}

DriveActions DriverInput::devices() const {
  auto& in = engine::input::input();
  DriveActions a = combine(keyboardActions(in), gamepadActions(in));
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
