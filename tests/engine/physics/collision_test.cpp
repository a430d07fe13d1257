/*
 * Checks when collision callbacks arrive and what they carry. World builds the scene, record makes
 * an object note its hits, and after start and a number of steps the tests count notes of the form
 * "receiver>hit:other#tag". Objects are built and recorded before start, while velocities and
 * forces are applied after it.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace physics_test;
using engine::physics::RigidBody;

TEST(Collisions, EnterOnceForALastingContactWithTheOtherSidesTag) {
  World w;
  GameObject& g = w.ground();
  g.tag = "Road";
  GameObject& crate = w.box("crate", {0, 2, 0}, {1, 1, 1}, 5);
  w.record(crate);
  w.record(g);
  w.start();
  // Long enough for the crate to land and then lie there, so a callback repeated at each step
  // would push the count above 1.
  w.steps(60);
  EXPECT_EQ(w.count("crate>hit:ground#Road"), 1);
  EXPECT_EQ(w.count("ground>hit:crate#Untagged"), 1);
}

TEST(Collisions, CarryPointNormalAndClosingSpeed) {
  World w;
  w.ground();
  // The centre is at 1.5 and half the height is 0.5, so the lower face starts 1 m above the
  // ground.
  GameObject& crate = w.box("crate", {0, 1.5f, 0}, {1, 1, 1}, 5);
  struct Grab : engine::core::Component {
    engine::core::Collision got;
    void onCollisionEnter(const engine::core::Collision& c) override { got = c; }
  };
  auto& grab = crate.addComponent<Grab>();
  w.start();
  w.steps(60);
  ASSERT_NE(grab.got.other, nullptr);
  EXPECT_NEAR(grab.got.point.y, 0, 0.05f);
  // The normal points away from the ground towards the crate that gets the callback, while the
  // relative velocity points down.
  EXPECT_NEAR(grab.got.normal.y, 1, 1e-3f);
  // It fell 1 m: about 4.4 m/s when it met the ground.
  EXPECT_LT(grab.got.relativeVelocity.y, -4);
  EXPECT_GT(grab.got.relativeVelocity.y, -5);
}

TEST(Collisions, AChildColliderReportsTheObjectThatCarriesTheBody) {
  World w;
  GameObject& bus = w.object("bus", {0, 0, 0});
  bus.tag = "Player";
  bus.addComponent<RigidBody>().setUseGravity(false);
  // The collider sits on a child and the RigidBody on the bus. Both notes must name the bus, with
  // its tag and not the child's.
  GameObject& front = w.object("front", {0, 0, 2}, &bus);
  front.addComponent<engine::physics::BoxCollider>().setSize({2, 1, 1});
  GameObject& car = w.box("car", {0, 0, 4}, {2, 1, 2}, 0);
  car.tag = "TrafficCar";
  w.record(bus);
  w.record(car);
  w.start();
  bus.getComponent<RigidBody>()->setVelocity({0, 0, 5});
  w.steps(30);
  EXPECT_EQ(w.count("bus>hit:car#TrafficCar"), 1);
  EXPECT_EQ(w.count("car>hit:bus#Player"), 1);
}

TEST(Collisions, OneEnterPerNewContactWhilePressedAgainstAWall) {
  World w;
  GameObject& wall = w.box("wall", {5, 0, 0}, {1, 4, 4}, 0);
  wall.tag = "damage";
  GameObject& bus = w.box("bus", {0, 0, 0}, {1, 1, 1}, 100);
  auto* rb = bus.getComponent<RigidBody>();
  rb->setUseGravity(false);
  w.record(bus);
  w.start();
  // hit is the total expected so far: a full push of 60 steps may add just one.
  for (int hit = 1; hit <= 3; ++hit) {
    // Driven into the wall and held there, then backed off.
    for (int i = 0; i < 60; ++i) {
      rb->addForce({2000, 0, 0});
      w.steps(1);
    }
    EXPECT_EQ(w.count("bus>hit:wall#damage"), hit);
    // Backing off has to break the contact, otherwise the next push would only continue the old
    // one and add no enter.
    rb->setVelocity({-6, 0, 0});
    w.steps(30);
    rb->setVelocity({0, 0, 0});
  }
}
