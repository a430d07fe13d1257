// The autopilot's driver: follows a curve by pure pursuit (steer towards a point a
// little ahead on the path, further ahead the faster it goes), keeps a speed that the
// bends ahead allow, and brakes to a standstill at each stop target in turn. It only
// says what a driver would press; the vehicle does the rest.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/services/path_follower.hpp"
#include "game/vehicle/drive_actions.hpp"

namespace game::vehicle {

struct TrackerTuning {
  float cruiseSpeed = 8;       // metres per second on the straight
  float lateralAccel = 1.6f;   // m/s^2 a bus takes a bend with
  float stopDecel = 1.8f;      // m/s^2 it brakes with for a stop
  float stopRadius = 1.2f;     // metres from a stop target that count as there
  float stopWait = 1.0f;       // seconds it stands at a stop before going on
  float lookAheadMin = 5;      // metres
  float lookAheadTime = 0.7f;  // seconds of travel added to the look-ahead
  bool reverse = false;        // the path is driven backwards, rear first
};

struct TrackedVehicle {
  engine::core::Vec3 position{};
  engine::core::Vec3 forward{0, 0, 1};
  float forwardSpeed = 0;  // m/s along forward
  float steerLimit = 30;   // degrees of wheel lock at this speed
  float wheelbase = 5;     // metres between the axles
};

class PathTracker {
 public:
  PathTracker() = default;
  // STOPS are positions; each is taken at the distance along the path nearest to it.
  PathTracker(engine::services::PathCurve curve, const std::vector<engine::core::Vec3>& stops, TrackerTuning tuning);

  // The driver's input for this step.
  DriveActions step(const TrackedVehicle& vehicle, float dt);

  // Where along the path the vehicle is, in metres.
  float progress() const { return progress_; }
  // Stops reached so far.
  int stopsReached() const { return nextStop_; }
  bool atStop() const { return waited_ > 0; }
  // The end of an open path has been reached and the vehicle stands there.
  bool finished() const { return finished_; }
  // The speed it aims for now, m/s.
  float targetSpeed() const { return targetSpeed_; }

 private:
  DriveActions drive(const TrackedVehicle& v, float dt);
  float distanceAhead(float target) const;
  float bendSpeed() const;
  float stopSpeed() const;
  float steerFor(const TrackedVehicle& v) const;
  void passStops(const TrackedVehicle& v, float dt);

  engine::services::PathCurve curve_;
  std::vector<float> stops_;  // distances along the path, in order
  TrackerTuning tuning_;
  float progress_ = 0;
  int nextStop_ = 0;
  float waited_ = 0;
  float targetSpeed_ = 0;
  bool located_ = false;
  bool finished_ = false;
};

}  // namespace game::vehicle
