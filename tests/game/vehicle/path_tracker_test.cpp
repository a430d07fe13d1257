/*
 * Drives PathTracker in a closed loop. Each step hands the tracker the vehicle's pose, speed and
 * steering limit, feeds the returned DriveActions through the real drive(), and moves a small
 * kinematic bus by the result, which is the tracker's next input. The tests then look at where the
 * bus stood, how far it strayed from the curve and which gear it ended in. The time step is 0.02 s
 * throughout, so 50 steps make a second.
 */
#include "game/vehicle/path_tracker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/vehicle/driving_model.hpp"

using namespace game::vehicle;
using engine::core::Vec3;

namespace {

// A bicycle model of a 12 t bus driven through the real driving model: enough to
// show the tracker steering, holding speed and stopping, without a physics world.
struct Bicycle {
  DrivingTuning tuning;
  float mass = 12000, wheelbase = 6;
  float x = 0, z = 0, yaw = 0, speed = 0, wheel = 0;
  Gear gear = Gear::Drive;

  Vec3 position() const { return {x, 0, z}; }
  Vec3 forward() const { return {std::sin(yaw), 0, std::cos(yaw)}; }
  // The steering limit is taken at the current speed, the same one drive() applies, so tracker and
  // model agree on how far the wheels can turn.
  TrackedVehicle tracked() const { return {position(), forward(), speed, steerLimit(tuning, speed), wheelbase}; }

  // The gear returned by drive() must be kept for the next step, as the model itself remembers
  // nothing. Speed is signed along forward(), so reversing needs no separate branch.
  void step(const DriveActions& a, float dt) {
    DriveCommand c = drive(tuning, gear, speed, a, mass);
    gear = c.gear;
    wheel = approach(wheel, c.steerTarget, tuning.steerSpeed, dt);
    float resist = c.brakeForce + c.handbrakeForce;
    float v = speed + c.engineForce / mass * dt;
    float slow = resist / mass * dt;
    // Brakes can only take speed away. With 60000 N on 12000 kg, slow is 0.1 m/s per step, so 0.05
    // m/s becomes 0 instead of -0.05; without the test the bus would jitter around a standstill.
    v = std::fabs(v) <= slow ? 0 : v - std::copysign(slow, v);
    speed = v;
    // At 6 m/s, with a 6 m wheelbase and the wheels at 45 degrees, the bus turns 1 rad/s, or 0.02
    // rad a step. A negative speed reverses the turn, as it does on a real vehicle.
    yaw += speed / wheelbase * std::tan(wheel * engine::core::kDegToRad) * dt;
    x += std::sin(yaw) * speed * dt;
    z += std::cos(yaw) * speed * dt;
  }
};

}  // namespace

TEST(PathTracker, DrivesACourseStoppingAtEachStopInTurn) {
  std::vector<Vec3> course{{0, 0, 0}, {0, 0, 40}, {20, 0, 65}, {20, 0, 110}, {0, 0, 140}};
  std::vector<Vec3> stops{{0, 0, 30}, {20, 0, 95}};
  engine::services::PathCurve curve(course, false, true);
  PathTracker tracker(curve, stops, TrackerTuning{});
  Bicycle bus;
  const float dt = 0.02f;

  // Where the bus stood still for half a second or more.
  std::vector<Vec3> stoodAt;
  float stoodFor = 0;
  float worstOffPath = 0, fastest = 0;
  // The bound of 7500 steps is 150 s of driving, so a tracker that gets stuck fails the assertion
  // below instead of hanging the test.
  for (int i = 0; i < 150 * 50 && !tracker.finished(); ++i) {
    bus.step(tracker.step(bus.tracked(), dt), dt);
    Vec3 nearest = curve.pointAt(curve.closestDistance(bus.position()));
    worstOffPath = std::max(worstOffPath, distance(nearest, bus.position()));
    fastest = std::max(fastest, bus.speed);
    stoodFor = std::fabs(bus.speed) < 0.3f ? stoodFor + dt : 0;
    // The window is one step wide, so a standstill is recorded once, on its 25th step (25 x 0.02 =
    // 0.5), however long it lasts.
    if (std::fabs(stoodFor - 0.5f) < dt / 2) stoodAt.push_back(bus.position());
  }
  // The loop ends as soon as the tracker finishes, so the final position is added by hand. The
  // count below also catches an extra halt anywhere on the way.
  stoodAt.push_back(bus.position());
  ASSERT_TRUE(tracker.finished());
  EXPECT_EQ(tracker.stopsReached(), 2);
  ASSERT_EQ(stoodAt.size(), 3u);  // two stops and the end of the path
  // A stop is taken where the path passes nearest to it.
  for (size_t k = 0; k < 2; ++k)
    EXPECT_LT(distance(stoodAt[k], curve.pointAt(curve.closestDistance(stops[k]))), 1.2f) << "stop " << k;
  EXPECT_LT(distance(stoodAt[2], course.back()), 1.3f);
  EXPECT_LT(worstOffPath, 1.0f);
  EXPECT_LE(fastest, TrackerTuning{}.cruiseSpeed + 0.5f);
  EXPECT_GT(fastest, TrackerTuning{}.cruiseSpeed - 1.5f);
}

TEST(PathTracker, NeverPressesTheBrakeAtAStandstillSoItCannotEngageReverse) {
  engine::services::PathCurve curve({{0, 0, 0}, {0, 0, 50}}, false, true);
  TrackerTuning t;
  // The wait must outlast the loop: 100 steps are 2 s, so the bus is still waiting when it ends.
  t.stopWait = 3;
  PathTracker tracker(curve, {{0, 0, 0}}, t);
  Bicycle bus;
  for (int i = 0; i < 100; ++i) {
    DriveActions a = tracker.step(bus.tracked(), 0.02f);
    // At a standstill drive() reads the brake pedal as a request for reverse, so the tracker has
    // to hold the bus with the handbrake.
    EXPECT_EQ(a.brake, 0);
    EXPECT_TRUE(a.handbrake);
    bus.step(a, 0.02f);
  }
  EXPECT_TRUE(tracker.atStop());
  EXPECT_EQ(bus.gear, Gear::Drive);
}

TEST(PathTracker, StartsFromWhereTheVehicleStandsAndSkipsStopsBehindIt) {
  engine::services::PathCurve curve({{0, 0, 0}, {0, 0, 100}}, false, false);
  PathTracker tracker(curve, {{0, 0, 10}, {0, 0, 80}}, TrackerTuning{});
  Bicycle bus;
  bus.z = 40;
  // Only the tracker is stepped, so the bus stays at z = 40. The stop at 10 already counts as
  // reached and the one at 80 is still to come.
  tracker.step(bus.tracked(), 0.02f);
  EXPECT_NEAR(tracker.progress(), 40, 1e-3f);
  EXPECT_EQ(tracker.stopsReached(), 1);
}

TEST(PathTracker, ReversesAlongAPathRearFirstAndStopsAtItsEnd) {
  // Facing -Z, the bus backs along +Z and swings left into a bay at x = -8.
  std::vector<Vec3> course{{0, 0, 0}, {0, 0, 12}, {-4, 0, 22}, {-8, 0, 30}, {-8, 0, 42}};
  engine::services::PathCurve curve(course, false, true);
  TrackerTuning tuning;
  tuning.cruiseSpeed = 3;
  tuning.reverse = true;
  PathTracker tracker(curve, {}, tuning);
  Bicycle bus;
  // With this yaw forward() is -Z, so a negative speed moves the bus towards +Z along the course.
  bus.yaw = engine::core::kPi;
  const float dt = 0.02f;
  float worstOffPath = 0;
  bool forwardEver = false;
  for (int i = 0; i < 60 * 50 && !tracker.finished(); ++i) {
    bus.step(tracker.step(bus.tracked(), dt), dt);
    worstOffPath =
        std::max(worstOffPath, distance(curve.pointAt(curve.closestDistance(bus.position())), bus.position()));
    forwardEver = forwardEver || bus.speed > 0.05f;
  }
  ASSERT_TRUE(tracker.finished());
  EXPECT_EQ(bus.gear, Gear::Reverse);
  EXPECT_FALSE(forwardEver) << "it never rolls forwards";
  EXPECT_LT(worstOffPath, 0.8f);
  EXPECT_LT(distance(bus.position(), course.back()), 1.5f);
  // remainder brings the yaw into -pi to pi and fabs joins both ends: a yaw of 3.2 becomes -3.08,
  // then 3.08, which is still within 0.1 of pi.
  EXPECT_NEAR(std::fabs(std::remainder(bus.yaw, 2 * engine::core::kPi)), engine::core::kPi, 0.1f)
      << "it ends facing out of the bay";
}
