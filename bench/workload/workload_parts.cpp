/*
 * Drives the traffic cars, runs the logic scripts and measures the vehicle's path. Harness turns
 * each pair of successive positions into distance, signed angle and, after the warm-up, speed and
 * the sums that circle() solves. It measures before it counts the step, so each fixedUpdate()
 * takes in the previous step's move, and finish() has to follow the last step.
 */
#include "workload_parts.hpp"

#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/physics/rigid_body.hpp"

namespace bench::workload {

void TrafficCar::awake() { body_ = getComponent<engine::physics::RigidBody>(); }

void TrafficCar::fixedUpdate() {
  float x = transform().position().x;
  // The direction is tested too, so a car still past the end after turning does not turn again.
  if (direction > 0 && x >= laneEnd)
    direction = -1;
  else if (direction < 0 && x <= laneStart)
    direction = 1;
  // The vertical speed is kept, so falling goes on; sideways drift is cleared.
  engine::core::Vec3 v = body_->velocity();
  body_->setVelocity({direction * speed, v.y, 0});
}

void LogicScript::update() {
  if (!raceStarted || paused) return;
  ++calls;
  fill_ += 0.05f;
  // Twenty float additions of 0.05 may not reach 1 exactly, hence the lower threshold.
  if (fill_ >= 0.999f) {
    fill_ = 0;
    ++wraps;
  }
  ++frames_;
  // A new text every frame, as a label update makes one.
  text_ = "N: " + std::to_string(frames_);
}

void Harness::fixedUpdate() {
  measure();
  ++steps_;
}

void Harness::finish() { measure(); }

void Harness::measure() {
  engine::core::Vec3 p = vehicle->transform().position();
  double x = p.x, z = p.z;
  double angle = std::atan2(z, x);
  if (hasLast_) {
    double dx = x - lastX_, dz = z - lastZ_;
    double d = std::sqrt(dx * dx + dz * dz);
    distance_ += d;
    // atan2 jumps at ±pi: from 3.1 to -3.1 gives -6.2, which adding 2 pi corrects to about 0.08.
    double turn = angle - lastAngle_;
    if (turn > M_PI) turn -= 2 * M_PI;
    if (turn < -M_PI) turn += 2 * M_PI;
    angle_ += turn;
    // The move just measured is that of step steps_ (this call precedes step steps_ + 1).
    if (steps_ > warmupSteps) {
      speedSum_ += d / 0.02;
      ++speedSamples_;
      double r = std::sqrt(x * x + z * z);
      minRadius_ = std::min(minRadius_, r);
      maxRadius_ = std::max(maxRadius_, r);
      n_ += 1;
      sx_ += x;
      sz_ += z;
      sxx_ += x * x;
      szz_ += z * z;
      sxz_ += x * z;
      sxxx_ += x * x * x;
      szzz_ += z * z * z;
      sxzz_ += x * z * z;
      sxxz_ += x * x * z;
    }
  }
  lastX_ = x;
  lastZ_ = z;
  lastAngle_ = angle;
  hasLast_ = true;
}

double Harness::laps() const { return std::fabs(angle_) / (2 * M_PI); }

double Harness::meanSpeed() const { return speedSamples_ ? speedSum_ / speedSamples_ : 0; }

bool Harness::circle(double& cx, double& cz, double& radius) const {
  // Fewer than three points do not fix a circle.
  if (n_ < 3) return false;
  // Kasa fit: minimise sum (x^2 + z^2 + D x + E z + F)^2, a 3 x 3 linear system.
  double a[3][4] = {
      {sxx_, sxz_, sx_, -(sxxx_ + sxzz_)}, {sxz_, szz_, sz_, -(sxxz_ + szzz_)}, {sx_, sz_, n_, -(sxx_ + szz_)}};
  for (int c = 0; c < 3; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 3; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    // No usable pivot means the points do not determine a circle, as when they lie on one line.
    if (std::fabs(a[pivot][c]) < 1e-12) return false;
    for (int k = 0; k < 4; ++k) std::swap(a[c][k], a[pivot][k]);
    for (int r = 0; r < 3; ++r) {
      if (r == c) continue;
      double f = a[r][c] / a[c][c];
      for (int k = c; k < 4; ++k) a[r][k] -= f * a[c][k];
    }
  }
  double d = a[0][3] / a[0][0], e = a[1][3] / a[1][1], f = a[2][3] / a[2][2];
  cx = -d / 2;
  cz = -e / 2;
  // A circle of radius 60 about the origin gives D = E = 0 and F = -3600, so the root is 60.
  radius = std::sqrt(cx * cx + cz * cz - f);
  return true;
}

}  // namespace bench::workload
