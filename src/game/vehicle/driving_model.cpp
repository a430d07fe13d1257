#include "game/vehicle/driving_model.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math.hpp"

namespace game::vehicle {

namespace {

// The speed band (m/s) over which the creep's pull gives way to the engine's braking.
constexpr float kCreepBand = 0.5f;

bool finitePositive(float v) { return std::isfinite(v) && v > 0; }

float curveAt(const std::vector<float>& curve, float fraction) {
  if (curve.empty()) return 1;
  if (curve.size() == 1) return curve[0];
  // With the six default entries, half the top speed gives x = 2.5, so the result lies midway
  // between entries 2 and 3: 0.875.
  float x = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(curve.size() - 1);
  // At a fraction of 1, x is the last index itself; holding i one below it keeps i + 1 inside the
  // curve, and u becomes 1.
  size_t i = std::min(static_cast<size_t>(x), curve.size() - 2);
  float u = x - static_cast<float>(i);
  return curve[i] + (curve[i + 1] - curve[i]) * u;
}

}  // namespace

std::string DrivingTuning::validate() const {
  if (!finitePositive(maxEngineForce)) return "maxEngineForce must be above 0";
  if (!finitePositive(topSpeed)) return "topSpeed must be above 0";
  if (!finitePositive(reverseTopSpeed)) return "reverseTopSpeed must be above 0";
  if (!(brakeForce >= 0) || !(handbrakeForce >= 0)) return "brake forces must not be negative";
  if (!(engineBraking >= 0 && engineBraking <= 5)) return "engineBraking must lie between 0 and 5 m/s^2";
  if (!(rollingResistance >= 0 && rollingResistance <= 0.1f)) return "rollingResistance must lie between 0 and 0.1";
  if (!(maxSteerAngle > 0 && maxSteerAngle < 80)) return "maxSteerAngle must lie between 0 and 80 degrees";
  if (!(highSpeedSteerAngle > 0 && highSpeedSteerAngle <= maxSteerAngle))
    return "highSpeedSteerAngle must lie between 0 and maxSteerAngle";
  if (!(fullLockSpeed >= 0)) return "fullLockSpeed must not be negative";
  if (!(creepSpeed >= 0 && creepSpeed < topSpeed)) return "creepSpeed must lie between 0 and topSpeed";
  if (!(creepPull >= 0 && creepPull <= 3)) return "creepPull must lie between 0 and 3 m/s^2";
  if (!finitePositive(steerSpeed)) return "steerSpeed must be above 0";
  if (!(reverseEngageSpeed >= 0)) return "reverseEngageSpeed must not be negative";
  if (!(reverseHoldTime >= 0 && reverseHoldTime <= 5)) return "reverseHoldTime must lie between 0 and 5 seconds";
  for (float f : torqueCurve)
    if (!(f >= 0 && f <= 1)) return "torqueCurve entries must lie between 0 and 1";
  return {};
}

float torqueFactor(const DrivingTuning& tuning, float speed, Gear gear) {
  float top = gear == Gear::Reverse ? tuning.reverseTopSpeed : tuning.topSpeed;
  float fraction = std::fabs(speed) / top;
  if (fraction >= 1) return 0;
  // The governor takes the pull away over the last tenth of the range, so the top
  // speed is approached smoothly rather than bounced off.
  float governor = std::clamp((1 - fraction) / 0.1f, 0.0f, 1.0f);
  return curveAt(tuning.torqueCurve, fraction) * governor;
}

float steerLimit(const DrivingTuning& tuning, float speed) {
  float v = std::fabs(speed);
  float fraction = std::clamp(v / tuning.topSpeed, 0.0f, 1.0f);
  float straight = tuning.maxSteerAngle + (tuning.highSpeedSteerAngle - tuning.maxSteerAngle) * fraction;
  if (v <= tuning.fullLockSpeed) return tuning.maxSteerAngle;
  // The same sideways grip as the full lock at the full-lock speed: the turn's
  // curvature, the lock's tangent, falls with the square of the speed.
  float ratio = tuning.fullLockSpeed / v;
  float grip =
      std::atan(std::tan(tuning.maxSteerAngle * engine::core::kDegToRad) * ratio * ratio) * engine::core::kRadToDeg;
  return std::max(straight, grip);
}

float creepForce(const DrivingTuning& tuning, float mass, float speed) {
  if (!(tuning.creepSpeed > 0)) return 0;
  float left = std::clamp((tuning.creepSpeed - speed) / kCreepBand, 0.0f, 1.0f);
  return std::max(mass, 0.0f) * tuning.creepPull * left;
}

float coastingForce(const DrivingTuning& tuning, float mass, float speed) {
  constexpr float kGravity = 9.81f;
  float revs = std::clamp(std::fabs(speed) / tuning.topSpeed, 0.0f, 1.0f);
  float engine = tuning.engineBraking * (0.4f + 0.6f * revs);
  return std::max(mass, 0.0f) * (engine + tuning.rollingResistance * kGravity);
}

bool brakingAtRest(const DrivingTuning& tuning, Gear gear, float forwardSpeed, const DriveActions& a) {
  return gear != Gear::Reverse && std::fabs(forwardSpeed) < tuning.reverseEngageSpeed && a.brake > 0 && a.gas == 0 &&
         !a.holdBrake;
}

DriveCommand drive(const DrivingTuning& tuning, Gear gear, float forwardSpeed, const DriveActions& a, float mass,
                   bool backing, bool reverseReady) {
  DriveCommand c;
  bool crawling = std::fabs(forwardSpeed) < tuning.reverseEngageSpeed;
  if (reverseReady && brakingAtRest(tuning, gear, forwardSpeed, a)) gear = Gear::Reverse;
  if (gear != Gear::Drive && (crawling || gear == Gear::Park) && a.gas > 0) gear = Gear::Drive;
  c.gear = gear;

  // In reverse the brake pedal drives backwards and the gas pedal brakes.
  float pull = gear == Gear::Drive ? a.gas : gear == Gear::Reverse ? a.brake : 0.0f;
  float stop = gear == Gear::Reverse ? a.gas : a.brake;
  float sign = gear == Gear::Reverse ? -1.0f : 1.0f;
  if (a.holdBrake) {
    pull = 0;
    stop = 1;
  }
  c.engineForce = sign * pull * tuning.maxEngineForce * torqueFactor(tuning, forwardSpeed, gear);
  // Moving against the gear (rolling back in drive), the pull slows the vehicle too.
  c.brakeForce = stop * tuning.brakeForce;
  if (pull == 0 && stop == 0) {
    c.brakeForce = coastingForce(tuning, mass, forwardSpeed);
    // The creep gives way to the engine's braking over a band above its pace, so the
    // two meet without a jolt; a pulled handbrake holds the bus against it. Reverse
    // creeps only while the bus is backing: one that braked to a stop (which puts
    // reverse in) and let go must not roll backwards.
    const bool creeping = gear == Gear::Drive || (gear == Gear::Reverse && backing);
    if (creeping && tuning.creepSpeed > 0 && !a.handbrake) {
      const float along = sign * forwardSpeed;  // the speed the way the gear drives
      c.brakeForce *= std::clamp((along - tuning.creepSpeed) / kCreepBand, 0.0f, 1.0f);
      c.engineForce = sign * creepForce(tuning, mass, along);
    }
  }
  c.handbrakeForce = a.handbrake ? tuning.handbrakeForce : 0;
  c.steerTarget = std::clamp(a.steer, -1.0f, 1.0f) * steerLimit(tuning, forwardSpeed);
  return c;
}

}  // namespace game::vehicle
