/*
 * Builds, merges and shapes driving requests with plain functions that keep no state, so the
 * result depends on the arguments alone.
 */
#include "game/vehicle/drive_actions.hpp"

#include <algorithm>
#include <cmath>

namespace game::vehicle {

namespace {

// Compares sizes but keeps the sign: -0.4 and 0.3 give -0.4, and on a tie the first wins.
float strongest(float a, float b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

}  // namespace

DriveActions DriveActions::fromPedal(float throttle, float steer) {
  throttle = std::clamp(throttle, -1.0f, 1.0f);
  DriveActions a;
  a.gas = std::max(throttle, 0.0f);
  a.brake = std::max(-throttle, 0.0f);
  a.steer = std::clamp(steer, -1.0f, 1.0f);
  return a;
}

DriveActions combine(const DriveActions& a, const DriveActions& b) {
  DriveActions out;
  out.gas = std::max(a.gas, b.gas);
  out.brake = std::max(a.brake, b.brake);
  out.steer = strongest(a.steer, b.steer);
  out.handbrake = a.handbrake || b.handbrake;
  out.holdBrake = a.holdBrake || b.holdBrake;
  return out;
}

float shapeAxis(float raw, const AxisTuning& tuning) {
  if (!std::isfinite(raw)) return 0;
  // The cap at 0.99 keeps the divisor below above zero.
  float dead = std::clamp(tuning.deadZone, 0.0f, 0.99f);
  float mag = std::min(std::fabs(raw), 1.0f);
  if (mag <= dead) return 0;
  // With a dead zone of 0.08 and sensitivity 1, a raw -0.54 gives 0.46 / 0.92, so -0.5.
  float shaped = (mag - dead) / (1 - dead) * std::max(tuning.sensitivity, 0.0f);
  return std::copysign(std::min(shaped, 1.0f), raw);
}

float touchAxis(float offset, float halfRange, const AxisTuning& tuning) {
  if (!(halfRange > 0)) return 0;
  return shapeAxis(offset / halfRange, tuning);
}

float approach(float value, float target, float rate, float dt) {
  // The min and max stop at the target, so a large step does not overshoot.
  float step = std::max(rate, 0.0f) * dt;
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

}  // namespace game::vehicle
