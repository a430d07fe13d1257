/*
 * Checks what switching a rigid body to kinematic and back does to its velocity, position,
 * callbacks and neighbours. A test builds a World, adds objects, calls start() to hand the scene
 * to the runtime and advances it with steps() in frames of 0.02 s. Expectations then read
 * transforms, or count the strings that a Recorder wrote into the world's event list.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace physics_test;
using engine::physics::RigidBody;

TEST(Kinematic, FreezingStopsAtOnceAndReleasingLetsItMoveAgain) {
  World w;
  w.ground();
  GameObject& car = w.box("car", {0, 0.5f, 0}, {1, 1, 1}, 100);
  auto* rb = car.getComponent<RigidBody>();
  w.start();
  w.steps(10);
  rb->setVelocity({10, 0, 0});
  w.steps(5);
  float before = car.transform().position().x;
  rb->setKinematic(true);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_EQ(rb->velocity(), (Vec3{0, 0, 0}));
  w.steps(10);
  EXPECT_FLOAT_EQ(car.transform().position().x, before);
  rb->setVelocity({10, 0, 0});  // ignored while frozen
  w.steps(5);
  EXPECT_FLOAT_EQ(car.transform().position().x, before);

  rb->setKinematic(false);
  EXPECT_NEAR(car.transform().position().x, before, 1e-5f);  // no jump on release
  rb->setVelocity({10, 0, 0});
  w.steps(5);
  // Five steps at 10 m/s would cover 1 m; half of that is asked for because the ground has
  // friction.
  EXPECT_GT(car.transform().position().x, before + 0.5f);
}

TEST(Kinematic, AFrozenBodyHangsInTheAirAndFallsWhenReleased) {
  World w;
  w.ground();
  GameObject& crate = w.box("crate", {0, 5, 0}, {1, 1, 1}, 10);
  auto* rb = crate.getComponent<RigidBody>();
  rb->setKinematic(true);
  w.start();
  w.steps(20);
  EXPECT_FLOAT_EQ(crate.transform().position().y, 5);
  rb->setKinematic(false);
  w.steps(100);
  // The crate is 1 m high, so at rest on the plane its centre is at 0.5.
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
}

TEST(Kinematic, SwitchingKeepsContactsSoNoSecondHitOrExit) {
  World w;
  w.ground();
  GameObject& zone = w.trigger("zone", {0, 1, 0}, {6, 2, 6});
  GameObject& bus = w.box("bus", {0, 0.5f, 0}, {1, 1, 1}, 100);
  w.record(bus);
  (void)zone;
  w.start();
  w.steps(5);
  EXPECT_EQ(w.count("bus>hit:ground#Untagged"), 1);
  EXPECT_EQ(w.count("bus>enter:zone"), 1);
  auto* rb = bus.getComponent<RigidBody>();
  for (int i = 0; i < 6; ++i) {
    // Even rounds freeze and odd rounds release, giving three full cycles that end dynamic.
    rb->setKinematic(i % 2 == 0);
    w.steps(2);
  }
  EXPECT_EQ(w.count("bus>hit:ground#Untagged"), 1);
  EXPECT_EQ(w.count("bus>enter:zone"), 1);
  EXPECT_EQ(w.count("bus>exit:zone"), 0);
}

TEST(Kinematic, AMovedKinematicBodyPushesADynamicOne) {
  World w;
  GameObject& pusher = w.box("pusher", {0, 0, 0}, {1, 1, 1}, 10);
  GameObject& ball = w.box("ball", {1.2f, 0, 0}, {1, 1, 1}, 1);
  pusher.getComponent<RigidBody>()->setKinematic(true);
  ball.getComponent<RigidBody>()->setUseGravity(false);
  w.start();
  for (int i = 1; i <= 20; ++i) {
    pusher.transform().setPosition({0.05f * static_cast<float>(i), 0, 0});
    w.steps(1);
  }
  // The pusher ends at x 1 with its face at 1.5, so a ball of half width 0.5 belongs at 2 or
  // beyond; 1.9 allows for slight overlap.
  EXPECT_GT(ball.transform().position().x, 1.9f);
}
