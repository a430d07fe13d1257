// The path follower: moves its object along a path of points laid in the scene file,
// smoothed into a curve through every point, at a speed in metres per second that can
// be written at any time, facing along the path. It moves in the fixed step on scaled
// time, so a kinematic body it carries is where the physics step expects it, time
// scale 0 stops it, and a run repeats exactly.
//
// pause(0) holds it until resume(); pause(s) holds it for s seconds of scaled time and
// then resumes it. Every pause and every resume (also the one a timed pause ends with)
// calls the follower's own hook and the run-wide hook, so the game can mirror the state
// in its own fields.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::services {

// A curve through points: centripetal Catmull-Rom (no loops or cusps where points are
// unevenly spaced) or straight lines, measured by arc length.
class PathCurve {
 public:
  PathCurve() = default;
  // Consecutive duplicate points are dropped. A closed curve runs from the last point
  // back to the first.
  PathCurve(const std::vector<core::Vec3>& points, bool closed, bool smooth);

  bool empty() const { return samples_.empty(); }
  bool closed() const { return closed_; }
  float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
  // A distance along the curve brought into range: wrapped on a closed curve, clamped
  // on an open one.
  float wrap(float distance) const;
  core::Vec3 pointAt(float distance) const;
  // The unit tangent at that distance, averaged over half a metre either side so
  // that an object facing along the curve turns smoothly.
  core::Vec3 directionAt(float distance) const;
  // The distance along the curve of the point nearest to P.
  float closestDistance(core::Vec3 p) const;
  // The same, searched only within WINDOW metres of HINT, so a tracker does not jump
  // to another part of a path that passes close to itself.
  float closestDistanceNear(core::Vec3 p, float hint, float window) const;
  // The distances along the curve at which it passes the given control point.
  float distanceOfPoint(int index) const;

 private:
  float closestOnSample(size_t i, core::Vec3 p, float& bestSq) const;
  std::vector<core::Vec3> samples_;
  std::vector<float> cumulative_;
  std::vector<float> pointDistance_;
  bool closed_ = false;
};

class PathFollower : public core::Component {
 public:
  std::vector<core::Vec3> points;  // world positions, in order
  float speed = 5;                 // metres per second; negative reads as 0
  bool loop = false;               // closed path; otherwise it stops at the last point
  bool smooth = true;              // false follows straight lines between the points
  bool faceAlong = true;
  bool moveOnStart = true;     // false: it waits at the start until resume()
  float startDelay = 0;        // seconds of scaled time it stands at the start before moving
  float startDistance = 0;     // metres along the path where it begins
  core::Vec3 offset{0, 0, 0};  // added to the path point (a car's body height above the lane)

  // Holds the follower: DELAY 0 until resume(), otherwise for DELAY seconds.
  void pause(float delay);
  void resume();
  void setSpeed(float metresPerSecond) { speed = metresPerSecond; }
  // Puts it at DISTANCE metres along the path at once.
  void jumpTo(float distance);
  // Builds the curve again after the points changed.
  void rebuild();

  bool paused() const { return paused_; }
  // An open path's end was reached.
  bool finished() const { return finished_; }
  float distance() const { return distance_; }
  const PathCurve& curve() const { return curve_; }

  // This follower's hook: true on every pause, false on every resume.
  std::function<void(bool paused)> onPauseChanged;

  std::string validate() const override;
  void start() override;
  void fixedUpdate() override;

 private:
  void place();
  void notify(bool pausedNow);

  PathCurve curve_;
  float distance_ = 0;
  float pauseLeft_ = 0;  // seconds of a timed pause still to run; 0 = until resumed
  float delayLeft_ = 0;  // seconds of the start delay still to run
  bool paused_ = false;
  bool finished_ = false;
  bool built_ = false;
};

// The run-wide hook heard on every follower's pause (true) and resume (false); it
// lasts for the current run.
void setPauseHook(std::function<void(PathFollower&, bool paused)> hook);
// The process-wide hook, heard in every run after the run's own hook: the game
// installs it once, where it registers its components.
void setProcessPauseHook(std::function<void(PathFollower&, bool paused)> hook);

// Registers "PathFollower" with its fields and its operations "pause" (float delay),
// "resume" and "setSpeed" (float).
void registerPathFollower();

}  // namespace engine::services
