// What a driver asks of a vehicle in one step, whatever produced it: the on-screen
// controls of the selected scheme, the keyboard, a gamepad, a scenario or the
// autopilot. Touch steering goes through shapeAxis, so every scheme is tuned alike.
#pragma once

namespace game::vehicle {

struct DriveActions {
  float gas = 0;    // 0 to 1
  float brake = 0;  // 0 to 1; held at a standstill it engages reverse
  float steer = 0;  // -1 (left) to 1 (right)
  bool handbrake = false;
  // A brake that stops the vehicle and holds it, in either gear, and never engages
  // reverse (the space bar).
  bool holdBrake = false;

  bool idle() const { return gas == 0 && brake == 0 && steer == 0 && !handbrake && !holdBrake; }
  // A signed pedal and a steer from -1 to 1, as a scenario or a stick gives them.
  static DriveActions fromPedal(float throttle, float steer);
};

// The strongest request of both on every axis; how keyboard, gamepad and touch add up.
DriveActions combine(const DriveActions& a, const DriveActions& b);

struct AxisTuning {
  float deadZone = 0.08f;    // fraction of the travel that reads 0
  float sensitivity = 1.0f;  // gain after the dead zone
};

// A raw axis from -1 to 1 with the dead zone taken out (the rest rescaled to start
// at 0), multiplied by the sensitivity and clamped to -1..1.
float shapeAxis(float raw, const AxisTuning& tuning);
// A touch OFFSET from a control's centre over its HALFRANGE (pixels or degrees), shaped.
float touchAxis(float offset, float halfRange, const AxisTuning& tuning);

// Moves VALUE towards TARGET by at most RATE * DT; how button steering ramps in and
// springs back instead of jumping.
float approach(float value, float target, float rate, float dt);

}  // namespace game::vehicle
