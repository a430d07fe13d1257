/*
 * Checks the driving model as plain arithmetic: tuning, gear, speed, the driver's actions and mass
 * go in, and a command with the next gear, a steering target and forces comes out. No scene or
 * physics body takes part, and a returned gear is compared, never fed into the next call. Speed is
 * signed, negative meaning backwards, and the pedal value is signed too, positive for gas and
 * negative for brake. Many expectations are written in terms of the tuning's own fields, so they
 * follow the defaults when those change.
 */
#include "game/vehicle/driving_model.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace game::vehicle;

// Kilograms, so a force divided by it is an acceleration in m/s^2.
constexpr float kMass = 12000;

TEST(DrivingModel, TorqueCurvePullsHardestLowDownAndNothingAtTopSpeed) {
  DrivingTuning s;
  EXPECT_NEAR(torqueFactor(s, 0, Gear::Drive), 0.9f, 1e-5f);
  // The pull climbs from 0.9 at a standstill to its full value at a fifth of the top speed, then
  // fades to nothing, so the engine cannot push past the top speed.
  EXPECT_NEAR(torqueFactor(s, s.topSpeed * 0.2f, Gear::Drive), 1.0f, 1e-5f);
  EXPECT_LT(torqueFactor(s, s.topSpeed * 0.95f, Gear::Drive), 0.25f);
  EXPECT_EQ(torqueFactor(s, s.topSpeed, Gear::Drive), 0);
  EXPECT_EQ(torqueFactor(s, s.topSpeed + 5, Gear::Drive), 0);
  // Reverse has its own, much lower top speed.
  EXPECT_EQ(torqueFactor(s, -s.reverseTopSpeed, Gear::Reverse), 0);
  EXPECT_GT(torqueFactor(s, -1, Gear::Reverse), 0.5f);
}

TEST(DrivingModel, SteeringLockNarrowsWithSpeed) {
  DrivingTuning s;
  EXPECT_NEAR(steerLimit(s, 0), s.maxSteerAngle, 1e-4f);
  // The lock follows how fast the bus moves, not which way, so a negative top speed must give the
  // top speed's lock.
  EXPECT_NEAR(steerLimit(s, -s.topSpeed), s.highSpeedSteerAngle, 1e-4f);
  EXPECT_GT(steerLimit(s, 3 + s.fullLockSpeed), steerLimit(s, 10));
  // A street corner is taken at turning speed with the whole lock, in either gear.
  EXPECT_NEAR(steerLimit(s, s.fullLockSpeed), s.maxSteerAngle, 1e-4f);
  EXPECT_NEAR(steerLimit(s, -s.fullLockSpeed * 0.5f), s.maxSteerAngle, 1e-4f);
  // Above it the lock keeps the sideways grip of the full lock at that speed (the
  // lock's tangent times the speed squared), until the straight line from the full
  // lock at a standstill to the top speed's lock allows more.
  auto grip = [](float degrees, float v) { return std::tan(degrees * 3.14159265f / 180) * v * v; };
  // At 1.1 times the full-lock speed the speed squared is 1.21 times as large, so the lock's
  // tangent must shrink to about 0.83 of the full lock's.
  const float v = s.fullLockSpeed * 1.1f;
  EXPECT_NEAR(grip(steerLimit(s, v), v), grip(s.maxSteerAngle, s.fullLockSpeed), 0.01f);
  float previous = s.maxSteerAngle;
  // Sweeps up to the top speed in 0.5 m/s steps: the lock may neither dip below the straight line
  // nor widen again. The small margins absorb float rounding.
  for (float speed = s.fullLockSpeed; speed <= s.topSpeed; speed += 0.5f) {
    float lock = steerLimit(s, speed);
    float straight = s.maxSteerAngle + (s.highSpeedSteerAngle - s.maxSteerAngle) * speed / s.topSpeed;
    EXPECT_GE(lock, straight - 1e-3f) << speed;
    EXPECT_LE(lock, previous + 1e-4f) << speed;
    previous = lock;
  }
  DriveCommand fast = drive(s, Gear::Drive, 12, DriveActions::fromPedal(0, 1), kMass);
  DriveCommand slow = drive(s, Gear::Drive, 1, DriveActions::fromPedal(0, -1), kMass);
  // The two commands steer opposite ways, so the slow target is negated to compare sizes.
  EXPECT_LT(fast.steerTarget, slow.steerTarget * -1);
  EXPECT_LT(slow.steerTarget, 0);
}

TEST(DrivingModel, GearboxTable) {
  DrivingTuning s;
  // The rows pin down where rolling ends: the brake pedal still brakes at 0.5 m/s, but at 0.2 m/s
  // the bus counts as standing and reverse goes in.
  struct Case {
    const char* what;
    Gear gear;
    float speed, throttle;
    Gear wantGear;
    int engineSign;  // -1, 0, 1
    bool braking;
  } cases[] = {
      {"gas in drive pulls forward", Gear::Drive, 0, 1, Gear::Drive, 1, false},
      {"brake while rolling forward brakes", Gear::Drive, 5, -1, Gear::Drive, 0, true},
      {"brake while still rolling at a walk keeps braking", Gear::Drive, 0.5f, -1, Gear::Drive, 0, true},
      {"brake at a standstill engages reverse", Gear::Drive, 0.2f, -1, Gear::Reverse, -1, false},
      {"brake in reverse drives backwards", Gear::Reverse, -2, -1, Gear::Reverse, -1, false},
      {"gas while reversing brakes", Gear::Reverse, -2, 1, Gear::Reverse, 0, true},
      {"gas at a standstill in reverse goes back to drive", Gear::Reverse, -0.1f, 1, Gear::Drive, 1, false},
      {"no pedal: the engine holds the vehicle back", Gear::Drive, 5, 0, Gear::Drive, 0, true},
      {"standing in park with no pedal it stays in park", Gear::Park, 0, 0, Gear::Park, 0, true},
      {"gas in park engages drive", Gear::Park, 0, 1, Gear::Drive, 1, false},
      {"brake in park engages reverse", Gear::Park, 0, -1, Gear::Reverse, -1, false},
  };
  for (const Case& c : cases) {
    DriveCommand d = drive(s, c.gear, c.speed, DriveActions::fromPedal(c.throttle, 0), kMass);
    EXPECT_EQ(d.gear, c.wantGear) << c.what;
    int sign = d.engineForce > 0 ? 1 : d.engineForce < 0 ? -1 : 0;
    EXPECT_EQ(sign, c.engineSign) << c.what;
    EXPECT_EQ(d.brakeForce > 0, c.braking) << c.what;
  }
  DriveActions hand;
  hand.handbrake = true;
  EXPECT_EQ(drive(s, Gear::Drive, 3, hand, kMass).handbrakeForce, s.handbrakeForce);
  // The held brake (space) stops and holds in either gear and never engages reverse.
  DriveActions hold;
  // At 0.1 m/s the brake pedal would engage reverse from drive, so an unchanged gear shows that
  // the held brake is handled apart from it.
  hold.holdBrake = true;
  for (Gear g : {Gear::Drive, Gear::Reverse}) {
    DriveCommand d = drive(s, g, 0.1f, hold, kMass);
    EXPECT_EQ(d.gear, g);
    EXPECT_EQ(d.engineForce, 0);
    EXPECT_EQ(d.brakeForce, s.brakeForce);
  }
}

// With neither pedal pressed an automatic gearbox pulls the bus forward at walking
// pace; above that pace the engine brakes, and the two meet without a jump; reverse,
// a handbrake or the held brake do not creep.
TEST(DrivingModel, CreepsAtWalkingPaceWithNeitherPedal) {
  DrivingTuning s;
  struct Case {
    const char* what;
    Gear gear;
    float speed;
    int engineSign;
    bool braking;
    // Set once the bus has been driven backwards: reverse then creeps, and without it the bus is
    // held.
    bool backing = false;
  } cases[] = {
      {"standing in drive it pulls forward", Gear::Drive, 0, 1, false},
      {"rolling back in drive it pulls forward", Gear::Drive, -1, 1, false},
      {"standing in reverse it is held", Gear::Reverse, 0, 0, true},
      {"at the creep pace it neither pulls nor brakes", Gear::Drive, s.creepSpeed, 0, false},
      {"above the creep pace the engine brakes", Gear::Drive, s.creepSpeed + 1, 0, true},
      {"reversing above the creep pace the engine brakes", Gear::Reverse, -s.creepSpeed - 1, 0, true},
      {"backing slowly it pulls backwards", Gear::Reverse, -0.6f, -1, false, true},
      {"backing above the creep pace the engine brakes", Gear::Reverse, -s.creepSpeed - 1, 0, true, true},
      {"standing in park it is held", Gear::Park, 0, 0, true, true},
  };
  const DriveActions none;
  for (const Case& c : cases) {
    DriveCommand d = drive(s, c.gear, c.speed, none, kMass, c.backing);
    // Half a newton counts as zero, since pull and drag both fade out at the creep pace and
    // rounding may leave a trace.
    int sign = d.engineForce > 0.5f ? 1 : d.engineForce < -0.5f ? -1 : 0;
    EXPECT_EQ(sign, c.engineSign) << c.what;
    EXPECT_EQ(d.brakeForce > 0.5f, c.braking) << c.what;
  }
  EXPECT_NEAR(drive(s, Gear::Drive, 0, none, kMass).engineForce, kMass * s.creepPull, 1);
  // Either side of the creep pace the forces are small, so the pace holds steadily.
  const float just = 0.05f;
  // A force that stepped at the pace instead of fading would make the speed hunt around it.
  EXPECT_LT(drive(s, Gear::Drive, s.creepSpeed - just, none, kMass).engineForce, kMass * s.creepPull * 0.15f);
  EXPECT_LT(drive(s, Gear::Drive, s.creepSpeed + just, none, kMass).brakeForce,
            coastingForce(s, kMass, s.creepSpeed) * 0.15f);

  DriveActions hand;
  hand.handbrake = true;
  DriveCommand held = drive(s, Gear::Drive, 0, hand, kMass);
  EXPECT_EQ(held.engineForce, 0) << "the handbrake holds the bus against the creep";
  DriveActions foot;
  foot.holdBrake = true;
  EXPECT_EQ(drive(s, Gear::Drive, 0, foot, kMass).engineForce, 0);
  // Changed last, because the checks above need the default creep pace.
  s.creepSpeed = 0;
  DriveCommand off = drive(s, Gear::Drive, 0, none, kMass);
  EXPECT_EQ(off.engineForce, 0) << "no creep: the engine's braking holds the bus";
  EXPECT_GT(off.brakeForce, 0);
}

TEST(DrivingModel, ValidateNamesTheFaultyValue) {
  struct Case {
    void (*spoil)(DrivingTuning&);
    const char* want;
  } cases[] = {
      {[](DrivingTuning& s) { s.maxEngineForce = -1; }, "maxEngineForce must be above 0"},
      {[](DrivingTuning& s) { s.topSpeed = 0; }, "topSpeed must be above 0"},
      {[](DrivingTuning& s) { s.brakeForce = -5; }, "brake forces must not be negative"},
      {[](DrivingTuning& s) { s.creepSpeed = 30; }, "creepSpeed must lie between 0 and topSpeed"},
      {[](DrivingTuning& s) { s.fullLockSpeed = -1; }, "fullLockSpeed must not be negative"},
      {[](DrivingTuning& s) { s.highSpeedSteerAngle = 50; },
       "highSpeedSteerAngle must lie between 0 and maxSteerAngle"},
      {[](DrivingTuning& s) {
         // The first entry is in range and the second is not, so the check has to look past the
         // start of the curve.
         s.torqueCurve = {0.5f, 1.5f};
       },
       "torqueCurve entries must lie between 0 and 1"},
  };
  // An empty string means valid. The defaults must pass, or a case below could report a fault it
  // did not plant.
  EXPECT_EQ(DrivingTuning{}.validate(), "");
  for (const Case& c : cases) {
    DrivingTuning s;
    c.spoil(s);
    EXPECT_EQ(s.validate(), c.want);
  }
}
