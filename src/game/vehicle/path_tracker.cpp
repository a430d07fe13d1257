#include "game/vehicle/path_tracker.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::vehicle {

using engine::core::Vec3;

namespace {

// Below this a stop counts as standing still.
constexpr float kStandstill = 0.3f;
// Below this the brake pedal would engage reverse, so a stop is held with the handbrake.
constexpr float kCrawl = 1.0f;
constexpr float kBendStep = 2;
constexpr float kBendHorizon = 40;
// How far either side of its last place the tracker looks for the vehicle on the path.
constexpr float kSearchWindow = 12;
// Farther than this from its place on the path, the vehicle is looked for afresh.
constexpr float kLost = 8;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

PathTracker::PathTracker(engine::services::PathCurve curve, const std::vector<Vec3>& stops, TrackerTuning tuning)
    : curve_(std::move(curve)), tuning_(tuning) {
  for (Vec3 s : stops) stops_.push_back(curve_.closestDistance(s));
  std::sort(stops_.begin(), stops_.end());
}

float PathTracker::distanceAhead(float target) const {
  float d = target - progress_;
  if (!curve_.closed()) return d;
  float len = curve_.length();
  d = std::fmod(d, len);
  if (d < -len / 2) d += len;
  if (d > len / 2) d -= len;
  return d;
}

float PathTracker::bendSpeed() const {
  float best = tuning_.cruiseSpeed;
  float len = curve_.length();
  for (float d = 0; d < kBendHorizon; d += kBendStep) {
    float at = progress_ + d;
    if (!curve_.closed() && at + kBendStep > len) break;
    Vec3 a = curve_.directionAt(at), b = curve_.directionAt(at + kBendStep);
    float turn = std::acos(std::clamp(dot(a, b), -1.0f, 1.0f));
    float curvature = turn / kBendStep;
    if (curvature < 1e-4f) continue;
    float inBend = std::sqrt(tuning_.lateralAccel / curvature);
    best = std::min(best, std::sqrt(inBend * inBend + 2 * tuning_.stopDecel * d));
  }
  return best;
}

float PathTracker::stopSpeed() const {
  float limit = tuning_.cruiseSpeed;
  auto brakeTo = [&](float d) { return std::sqrt(2 * tuning_.stopDecel * std::max(d, 0.0f)); };
  if (nextStop_ < static_cast<int>(stops_.size()))
    limit = std::min(limit, brakeTo(distanceAhead(stops_[static_cast<size_t>(nextStop_)])));
  if (!curve_.closed()) limit = std::min(limit, brakeTo(curve_.length() - progress_));
  return limit;
}

float PathTracker::steerFor(const TrackedVehicle& v) const {
  float reach = tuning_.lookAheadMin + tuning_.lookAheadTime * std::fabs(v.forwardSpeed);
  float at = progress_ + reach;
  Vec3 target;
  if (!curve_.closed() && at > curve_.length())
    target = curve_.pointAt(curve_.length()) + curve_.directionAt(curve_.length()) * (at - curve_.length());
  else
    target = curve_.pointAt(at);
  Vec3 to = flat(target - v.position);
  Vec3 forward = flat(v.forward).normalized();
  Vec3 right = cross(Vec3{0, 1, 0}, forward);
  float ahead = to.length();
  if (ahead < 1e-3f || forward.length() < 0.5f) return 0;
  float alpha = std::atan2(dot(to, right), dot(to, forward));
  float wheel = std::atan(2 * v.wheelbase * std::sin(alpha) / ahead) * engine::core::kRadToDeg;
  return std::clamp(wheel / std::max(v.steerLimit, 1.0f), -1.0f, 1.0f);
}

void PathTracker::passStops(const TrackedVehicle& v, float dt) {
  if (nextStop_ >= static_cast<int>(stops_.size())) return;
  float d = distanceAhead(stops_[static_cast<size_t>(nextStop_)]);
  bool standing = std::fabs(v.forwardSpeed) < kStandstill;
  if (d < -tuning_.stopRadius) {
    // Driven past (pushed, or placed beyond it): the next stop is the aim now.
    ++nextStop_;
    waited_ = 0;
  } else if (std::fabs(d) <= tuning_.stopRadius && standing) {
    waited_ += dt;
    if (waited_ >= tuning_.stopWait) {
      ++nextStop_;
      waited_ = 0;
    }
  }
}

// Backwards the vehicle is driven as one whose rear is its front: in reverse gear the
// brake pedal drives and the gas pedal brakes, and the front wheels turn it the other way.
DriveActions PathTracker::step(const TrackedVehicle& vehicle, float dt) {
  if (!tuning_.reverse) return drive(vehicle, dt);
  TrackedVehicle mirrored = vehicle;
  mirrored.forward = vehicle.forward * -1.0f;
  mirrored.forwardSpeed = -vehicle.forwardSpeed;
  DriveActions out = drive(mirrored, dt);
  std::swap(out.gas, out.brake);
  out.steer = -out.steer;
  return out;
}

DriveActions PathTracker::drive(const TrackedVehicle& v, float dt) {
  DriveActions out;
  if (curve_.empty()) return out;
  if (located_) progress_ = curve_.closestDistanceNear(v.position, progress_, kSearchWindow);
  // Placed somewhere else (a restart, a teleport): find the vehicle on the whole path.
  if (!located_ || distance(curve_.pointAt(progress_), v.position) > kLost)
    progress_ = curve_.closestDistance(v.position);
  located_ = true;
  passStops(v, dt);
  float speed = v.forwardSpeed;
  targetSpeed_ = std::min({tuning_.cruiseSpeed, bendSpeed(), stopSpeed()});
  // Close to a stop point the braking curve is nearly flat: creep the last metre.
  if (targetSpeed_ < 0.8f && !atStop() && stopSpeed() > 0.05f) targetSpeed_ = 0.8f;
  if (atStop()) targetSpeed_ = 0;
  if (!curve_.closed() && curve_.length() - progress_ <= tuning_.stopRadius &&
      nextStop_ >= static_cast<int>(stops_.size())) {
    targetSpeed_ = 0;
    if (std::fabs(speed) < kStandstill) finished_ = true;
  }

  out.steer = steerFor(v);
  float err = targetSpeed_ - speed;
  if (targetSpeed_ <= 0.05f && std::fabs(speed) < kCrawl) {
    out.handbrake = true;
  } else if (err > -0.3f) {
    out.gas = std::clamp(0.2f + 0.5f * err, 0.0f, 1.0f);
  } else if (speed > kCrawl) {
    out.brake = std::clamp(-0.6f * err, 0.15f, 1.0f);
  } else {
    out.handbrake = true;
  }
  return out;
}

}  // namespace game::vehicle
