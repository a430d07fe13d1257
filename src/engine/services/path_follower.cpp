/*
 * Turns control points into a list of samples with running arc lengths, then moves an object along
 * it by distance. PathCurve does the geometry: its constructor fills the samples, and lookups
 * search the running lengths. PathFollower keeps one distance as its state; fixedUpdate advances
 * it and place turns it into a position and rotation. The curve is built on the first start or
 * jumpTo, so changed points take effect only through rebuild. Pausing and resuming go through
 * notify, which calls up to three hooks in a fixed order.
 */
#include "engine/services/path_follower.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine::services {

using core::Vec3;

namespace {

// Curve samples lie at most this far apart, so the arc length is measured closely.
constexpr float kSampleSpacing = 0.5f;
constexpr int kMaxSamplesPerSegment = 64;
constexpr float kTangentReach = 0.5f;

// Kept as a service of the runtime, so the hook belongs to one run, unlike the static in
// processHook.
struct PauseHook : core::Service {
  std::function<void(PathFollower&, bool)> hook;
};

std::function<void(PathFollower&, bool)>& processHook() {
  static std::function<void(PathFollower&, bool)> hook;
  return hook;
}

// Knots advance by the square root of the chord, so points 4 m apart lie 2 apart. The floor keeps
// neighbouring knots distinct, since blend divides by their difference.
float knot(float t, Vec3 a, Vec3 b) { return t + std::max(std::sqrt(distance(a, b)), 1e-4f); }

Vec3 blend(Vec3 a, Vec3 b, float ta, float tb, float t) {
  return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}

// Centripetal Catmull-Rom between P1 and P2 (Barry and Goldman's pyramid), U from 0 to 1.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
  float t0 = 0, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
  float t = t1 + (t2 - t1) * u;
  Vec3 a1 = blend(p0, p1, t0, t1, t);
  Vec3 a2 = blend(p1, p2, t1, t2, t);
  Vec3 a3 = blend(p2, p3, t2, t3, t);
  Vec3 b1 = blend(a1, a2, t0, t2, t);
  Vec3 b2 = blend(a2, a3, t1, t3, t);
  return blend(b1, b2, t1, t2, t);
}

// Compares with the last point kept, not the last one read, so a chain of tiny steps still yields
// a point once it adds up to more than the limit.
std::vector<Vec3> withoutRepeats(const std::vector<Vec3>& points, bool closed) {
  std::vector<Vec3> out;
  for (Vec3 p : points)
    if (out.empty() || distance(out.back(), p) > 1e-4f) out.push_back(p);
  // The closing segment is added by the curve itself, so a last point that repeats the first would
  // give it no length.
  if (closed)
    while (out.size() > 1 && distance(out.front(), out.back()) <= 1e-4f) out.pop_back();
  return out;
}

float wrappedGap(float a, float b, float length, bool closed) {
  float d = std::fabs(a - b);
  return closed ? std::min(d, length - d) : d;
}

}  // namespace

PathCurve::PathCurve(const std::vector<Vec3>& input, bool closed, bool smooth) : closed_(closed) {
  std::vector<Vec3> pts = withoutRepeats(input, closed);
  if (pts.empty()) return;
  const int n = static_cast<int>(pts.size());
  // Fewer than three points enclose nothing, so the curve becomes open and closed() reports false
  // even when a loop was asked for.
  if (n < 3) closed_ = false;
  // Neighbours beyond the ends: a closed curve wraps the index, so -1 is the last point; an open
  // one mirrors the end segment, so points at 0 and 4 give -4 before the first. A single point has
  // no segments, so pts[1] is not read.
  auto at = [&](int i) -> Vec3 {
    if (closed_) return pts[static_cast<size_t>(((i % n) + n) % n)];
    if (i < 0) return pts[0] * 2.0f - pts[1];
    if (i >= n) return pts[static_cast<size_t>(n - 1)] * 2.0f - pts[static_cast<size_t>(n - 2)];
    return pts[static_cast<size_t>(i)];
  };
  samples_.push_back(pts[0]);
  cumulative_.push_back(0);
  pointDistance_.push_back(0);
  const int segments = closed_ ? n : n - 1;
  for (int s = 0; s < segments; ++s) {
    Vec3 p1 = at(s), p2 = at(s + 1);
    // A chord of 3.2 m gives 7 steps; from 32 m on the cap of 64 holds.
    int steps =
        smooth ? std::clamp(static_cast<int>(std::ceil(distance(p1, p2) / kSampleSpacing)), 1, kMaxSamplesPerSegment)
               : 1;
    for (int k = 1; k <= steps; ++k) {
      float u = static_cast<float>(k) / static_cast<float>(steps);
      Vec3 q = smooth ? catmullRom(at(s - 1), p1, p2, at(s + 2), u) : lerp(p1, p2, u);
      // Ends the segment exactly on the control point, free of rounding from the blend.
      if (k == steps) q = p2;
      cumulative_.push_back(cumulative_.back() + distance(samples_.back(), q));
      samples_.push_back(q);
    }
    // The closing segment ends at point 0, which already has distance 0, so there is one entry per
    // point.
    if (s + 1 < n) pointDistance_.push_back(cumulative_.back());
  }
}

float PathCurve::wrap(float d) const {
  float len = length();
  if (len <= 0) return 0;
  if (closed_) {
    // fmod keeps the sign of d: with length 10, -3 stays -3 and becomes 7, and 10 becomes 0.
    d = std::fmod(d, len);
    return d < 0 ? d + len : d;
  }
  return std::clamp(d, 0.0f, len);
}

Vec3 PathCurve::pointAt(float d) const {
  if (samples_.empty()) return {};
  if (samples_.size() == 1) return samples_[0];
  d = wrap(d);
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
  // Picks the segment that ends at sample i. With running lengths 0, 2, 5 and d = 3, i is 2 and u
  // is 1/3. The clamp keeps i - 1 valid and puts the very end into the last segment.
  size_t i = std::clamp<size_t>(static_cast<size_t>(it - cumulative_.begin()), 1, samples_.size() - 1);
  float span = cumulative_[i] - cumulative_[i - 1];
  float u = span > 0 ? (d - cumulative_[i - 1]) / span : 0;
  return lerp(samples_[i - 1], samples_[i], std::clamp(u, 0.0f, 1.0f));
}

Vec3 PathCurve::directionAt(float d) const {
  float len = length();
  if (len <= 0) return {};
  Vec3 a, b;
  if (closed_) {
    a = pointAt(d - kTangentReach);
    b = pointAt(d + kTangentReach);
  } else {
    d = wrap(d);
    a = pointAt(std::max(0.0f, d - kTangentReach));
    b = pointAt(std::min(len, d + kTangentReach));
  }
  return (b - a).normalized();
}

// Projects p onto the segment ending at sample i, which must be at least 1. Returns the distance
// along the curve and puts the squared gap to p into bestSq.
float PathCurve::closestOnSample(size_t i, Vec3 p, float& bestSq) const {
  Vec3 a = samples_[i - 1], ab = samples_[i] - a;
  float lenSq = dot(ab, ab);
  float u = lenSq > 0 ? std::clamp(dot(p - a, ab) / lenSq, 0.0f, 1.0f) : 0;
  Vec3 q = a + ab * u;
  bestSq = dot(p - q, p - q);
  return cumulative_[i - 1] + (cumulative_[i] - cumulative_[i - 1]) * u;
}

// No gap along the curve reaches length() + 1, so this window rules nothing out.
float PathCurve::closestDistance(Vec3 p) const { return closestDistanceNear(p, 0, length() + 1); }

float PathCurve::closestDistanceNear(Vec3 p, float hint, float window) const {
  if (samples_.size() < 2) return 0;
  float len = length(), best = -1, bestSq = 0;
  for (size_t i = 1; i < samples_.size(); ++i) {
    float sq = 0;
    float along = closestOnSample(i, p, sq);
    // On a closed curve of length 100, distances 98 and 3 are 5 apart, so the window reaches
    // across the seam.
    if (wrappedGap(along, wrap(hint), len, closed_) > window) continue;
    if (best < 0 || sq < bestSq) {
      best = along;
      bestSq = sq;
    }
  }
  // With no segment inside the window the hint itself is the answer.
  return best < 0 ? wrap(hint) : wrap(best);
}

float PathCurve::distanceOfPoint(int index) const {
  if (pointDistance_.empty()) return 0;
  return pointDistance_[static_cast<size_t>(std::clamp<int>(index, 0, static_cast<int>(pointDistance_.size()) - 1))];
}

// Leaves distance_ and finished_ as they were; the object moves at the next place.
void PathFollower::rebuild() {
  curve_ = PathCurve(points, loop, smooth);
  built_ = true;
}

void PathFollower::start() {
  if (!built_) rebuild();
  distance_ = curve_.wrap(startDistance);
  finished_ = !curve_.closed() && curve_.length() <= 0;
  // Sets the flag directly, so no hook hears of this wait.
  if (!moveOnStart) paused_ = true;
  delayLeft_ = startDelay;
  place();
}

void PathFollower::fixedUpdate() {
  const float dt = core::time().fixedDeltaTime();
  if (paused_) {
    if (pauseLeft_ > 0) {
      pauseLeft_ -= dt;
      // The tolerance absorbs rounding left by repeated subtraction. The step that ends the pause
      // does not move the object; the next one can.
      if (pauseLeft_ <= 1e-6f) resume();
    }
    return;
  }
  if (finished_ || curve_.empty()) return;
  // Reached only while not paused, so a pause also holds the start delay.
  if (delayLeft_ > 1e-6f) {
    delayLeft_ -= dt;
    return;
  }
  float d = distance_ + std::max(speed, 0.0f) * dt;
  if (!curve_.closed() && d >= curve_.length()) {
    d = curve_.length();
    finished_ = true;
  }
  // A closed curve carries the overshoot on: length 10, distance 9.9 and a step of 0.3 give 0.2.
  distance_ = curve_.wrap(d);
  place();
}

void PathFollower::jumpTo(float d) {
  if (!built_) rebuild();
  distance_ = curve_.wrap(d);
  // Recomputed here, so jumping back from the end of an open path lets movement go on.
  finished_ = !curve_.closed() && distance_ >= curve_.length();
  place();
}

void PathFollower::place() {
  if (curve_.empty()) return;
  transform().setPosition(curve_.pointAt(distance_) + offset);
  if (!faceAlong) return;
  Vec3 dir = curve_.directionAt(distance_);
  // The direction is a unit vector or zero; zero keeps the present rotation.
  if (dir.length() > 0.5f) transform().setRotation(core::Quat::lookRotation(dir));
}

// The state is written before the hooks run, so they can read it. A second pause replaces the time
// left and notifies again.
void PathFollower::pause(float delay) {
  paused_ = true;
  pauseLeft_ = delay > 0 ? delay : 0;
  notify(true);
}

void PathFollower::resume() {
  paused_ = false;
  pauseLeft_ = 0;
  notify(false);
}

void PathFollower::notify(bool pausedNow) {
  if (onPauseChanged) onPauseChanged(pausedNow);
  // Looks the service up without needing it to exist; a run in which setPauseHook was not called
  // may have none.
  if (auto* h = core::Runtime::current().findService<PauseHook>(); h && h->hook) h->hook(*this, pausedNow);
  if (processHook()) processHook()(*this, pausedNow);
}

// Reports the first fault found, or an empty text when there is none.
std::string PathFollower::validate() const {
  if (points.empty()) return "the path has no points";
  if (!std::isfinite(speed) || speed < 0) return "speed must be a number of at least 0";
  if (!std::isfinite(startDelay) || startDelay < 0) return "startDelay must be a number of seconds of at least 0";
  for (Vec3 p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return "a path point is not a number";
  return {};
}

void setPauseHook(std::function<void(PathFollower&, bool)> hook) {
  core::Runtime::current().service<PauseHook>().hook = std::move(hook);
}

void setProcessPauseHook(std::function<void(PathFollower&, bool)> hook) { processHook() = std::move(hook); }

void registerPathFollower() {
  core::registry()
      .add<PathFollower>("PathFollower")
      .field("points", &PathFollower::points)
      .field("speed", &PathFollower::speed)
      .field("loop", &PathFollower::loop)
      .field("smooth", &PathFollower::smooth)
      .field("faceAlong", &PathFollower::faceAlong)
      .field("moveOnStart", &PathFollower::moveOnStart)
      .field("startDistance", &PathFollower::startDistance)
      .field("startDelay", &PathFollower::startDelay)
      .field("offset", &PathFollower::offset)
      .op("pause", &PathFollower::pause)
      .op("resume", &PathFollower::resume)
      .op("setSpeed", &PathFollower::setSpeed);
}

}  // namespace engine::services
