/*
 * Drives a 1200 kg car on four wheels and checks resting height, steering, braking, wheel poses,
 * freezing and placing. Drive builds the car and runs 50 steps, so the tests begin with a settled
 * vehicle. They set engine, steering or brake inputs, which stay in force until changed, then step
 * and read speeds and transforms.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.hpp"

using namespace physics_test;
using engine::physics::RigidBody;
using engine::physics::VehicleBody;
using engine::physics::WheelSetup;

namespace {

std::vector<WheelSetup> carWheels() {
  std::vector<WheelSetup> wheels;
  // Wheels 0 and 1 are in front and steered, 2 and 3 are at the rear and driven; even ones sit at
  // +x. Tests address wheels by these indices, so the order matters.
  for (int i = 0; i < 4; ++i) {
    WheelSetup w;
    bool front = i < 2;
    w.connection = {i % 2 == 0 ? 0.8f : -0.8f, -0.2f, front ? 1.3f : -1.3f};
    w.radius = 0.35f;
    w.steered = front;
    w.driven = !front;
    wheels.push_back(w);
  }
  return wheels;
}

struct Drive : World {
  GameObject* car;
  VehicleBody* vehicle;
  RigidBody* body;
  Drive() {
    ground();
    car = &box("car", {0, 0.8f, 0}, {1.8f, 0.7f, 4.2f}, 1200);
    body = car->getComponent<RigidBody>();
    vehicle = &car->addComponent<VehicleBody>();
    // The wheels are set before start() because a vehicle without any is kept out of the physics
    // world.
    vehicle->setWheels(carWheels());
    start();
    steps(50);  // settle on the springs
  }
};

}  // namespace

TEST(Vehicle, RestsOnItsWheelsAndDrivesForward) {
  Drive d;
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(d.vehicle->wheelGrounded(i)) << i;
  float y = d.car->transform().position().y;
  EXPECT_GT(y, 0.6f);
  EXPECT_LT(y, 0.9f);
  d.vehicle->drive(4000);
  d.steps(150);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(d.vehicle->wheelGrounded(i)) << "wheel " << i << " while driving";
  EXPECT_GT(d.vehicle->speed(), 5);
  EXPECT_GT(d.car->transform().position().z, 10);
  EXPECT_NEAR(d.car->transform().position().x, 0, 0.1f);
}

TEST(Vehicle, PositiveSteeringTurnsTowardsPlusX) {
  Drive d;
  d.vehicle->drive(3000);
  d.vehicle->steer(0.3f);
  d.steps(150);
  EXPECT_GT(d.car->transform().position().x, 2);
  float yaw = d.car->transform().rotation().yawDegrees();
  EXPECT_GT(yaw, 20);
  // The upper bound also catches a turn the wrong way, should it be reported as an angle just
  // below 360.
  EXPECT_LT(yaw, 180);
  // The steered wheel's axle, seen from the chassis, is turned by the steering angle.
  engine::core::Vec3 axle =
      d.car->transform().rotation().conjugate() * (d.vehicle->wheelRotation(0) * engine::core::Vec3{1, 0, 0});
  // A yaw of 0.3 rad takes (1, 0, 0) to about (0.955, 0, -0.296). Rolling does not disturb this,
  // as the wheel spins about that same axle.
  EXPECT_NEAR(axle.z, -std::sin(0.3f), 0.01f);
  EXPECT_NEAR(axle.y, 0, 0.01f);
}

// 1500 N on each of four wheels is 6000 N on 1200 kg: 5 m/s^2, so 8 m/s takes 1.6 s.
TEST(Vehicle, BrakesAsAForceAndHoldsTheStandstill) {
  Drive d;
  d.vehicle->drive(6000);
  // The limit of 300 steps makes a car that never reaches 8 m/s fail at the assertion below
  // instead of looping forever.
  for (int i = 0; i < 300 && d.vehicle->speed() < 8; ++i) d.steps(1);
  ASSERT_GE(d.vehicle->speed(), 8);
  d.vehicle->drive(0);
  d.vehicle->brakeAll(1500);
  int steps = 0;
  while (d.vehicle->speed() > 0.05f && steps < 500) {
    d.steps(1);
    ++steps;
  }
  EXPECT_NEAR(steps * 0.02, 1.6, 0.1) << "seconds to stop from 8 m/s";
  float at = d.car->transform().position().z;
  d.steps(100);
  EXPECT_NEAR(d.vehicle->speed(), 0, 0.05f);
  EXPECT_NEAR(d.car->transform().position().z, at, 0.05f) << "the brake holds the car where it stopped";
}

TEST(Vehicle, ABrakeOnTheRearWheelsAloneStopsHalfAsHard) {
  Drive d;
  d.vehicle->drive(6000);
  for (int i = 0; i < 300 && d.vehicle->speed() < 8; ++i) d.steps(1);
  ASSERT_GE(d.vehicle->speed(), 8);
  d.vehicle->drive(0);
  d.vehicle->setBrake(2, 1500);
  d.vehicle->setBrake(3, 1500);
  d.steps(50);
  // Two brakes of 1500 N give 3000 N on 1200 kg, or 2.5 m/s^2. The 50 steps last 1 s, so 8 m/s
  // drops to 5.5.
  EXPECT_NEAR(d.vehicle->speed(), 8 - 2.5f, 0.3f);
}

TEST(Vehicle, WheelsRollAndFollowTheChassis) {
  Drive d;
  engine::core::Quat before = d.vehicle->wheelRotation(2);
  d.vehicle->drive(3000);
  d.steps(30);
  engine::core::Quat after = d.vehicle->wheelRotation(2);
  // While the car drives straight, a wheel turns about x, which shows in the x and w parts of its
  // rotation.
  EXPECT_GT(std::fabs(before.x - after.x) + std::fabs(before.w - after.w), 0.01f);
  engine::core::Vec3 p = d.vehicle->wheelPosition(2);
  // This is wheel 2's mounting point from carWheels(). Its height is not compared, because the
  // spring moves the wheel up and down; y is checked against the wheel radius instead.
  engine::core::Vec3 expected = d.car->transform().transformPoint({0.8f, -0.2f, -1.3f});
  EXPECT_NEAR(p.x, expected.x, 0.01f);
  EXPECT_NEAR(p.z, expected.z, 0.01f);
  EXPECT_NEAR(p.y, 0.35f, 0.05f);  // the wheel stands on the ground
}

TEST(Vehicle, AFrozenVehicleIgnoresItsEngineAndStaysFinite) {
  Drive d;
  d.body->setKinematic(true);
  d.vehicle->drive(8000);
  engine::core::Vec3 at = d.car->transform().position();
  d.steps(100);
  EXPECT_EQ(d.car->transform().position(), at);
  EXPECT_EQ(d.vehicle->speed(), 0);
  d.body->setKinematic(false);
  // The engine input given while frozen is still set, so the car drives off without another call
  // to drive().
  d.steps(100);
  EXPECT_TRUE(std::isfinite(d.car->transform().position().z));
  EXPECT_GT(d.car->transform().position().z, at.z + 2);
}

TEST(Vehicle, PlacingZeroesItsMotion) {
  Drive d;
  d.vehicle->drive(6000);
  d.steps(80);
  // The engine is cut first; otherwise it would push the car away from its new place during the
  // steps below.
  d.vehicle->drive(0);
  engine::physics::placeBody(*d.car, {20, 0.8f, 20}, engine::core::Quat::yaw(90));
  EXPECT_EQ(d.body->velocity(), (Vec3{0, 0, 0}));
  d.steps(30);
  EXPECT_NEAR(d.car->transform().position().x, 20, 0.05f);
  EXPECT_NEAR(d.car->transform().position().z, 20, 0.05f);
  EXPECT_NEAR(d.car->transform().rotation().yawDegrees(), 90, 0.5f);
}
