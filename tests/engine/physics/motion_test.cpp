/*
 * Compares the free motion of a rigid body with figures worked out by hand: slowing by drag,
 * straight travel and spin. Free builds a weightless box, starts the scene and then gives the body
 * its velocities. The tests advance it by 50 steps of 0.02 s, one second in all, and read the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.hpp"

using namespace physics_test;
using engine::physics::RigidBody;

namespace {

// A body in free space, no gravity, started with the given velocities.
struct Free : World {
  // Both point into the scene, which the World base keeps alive for as long as this struct exists.
  GameObject* body;
  RigidBody* rb;
  Free(float yaw, float drag, float angularDrag, bool frozen, Vec3 v, Vec3 w) {
    body = &box("body", {0, 5, 0}, {1, 1, 2}, 10);
    body->transform().setRotation(engine::core::Quat::yaw(yaw));
    rb = body->getComponent<RigidBody>();
    rb->setUseGravity(false);
    rb->setDrag(drag);
    rb->setAngularDrag(angularDrag);
    rb->setFreezeRotation(frozen);
    start();
    rb->setVelocity(v);
    rb->setAngularVelocity(w);
  }
};

}  // namespace

TEST(Motion, DragActsPerStepAndAnUndampedBodyKeepsItsSpeed) {
  struct Case {
    float drag, angularDrag;
    // Each step keeps 1 - drag * 0.02 of the speed: drag 0.1 gives 0.998 a step and about 9.05 m/s
    // after 50. Angular drag must leave the speed alone.
    float speedAfter50;  // 10 m/s to start
  } cases[] = {
      {0, 0, 10},
      {0.1f, 0, 10 * std::pow(0.998f, 50)},
      {0, 0.1f, 10},
      {0.5f, 0.5f, 10 * std::pow(0.99f, 50)},
  };
  for (const Case& c : cases) {
    Free f(0, c.drag, c.angularDrag, true, {10, 0, 0}, {});
    f.steps(50);
    EXPECT_NEAR(f.rb->velocity().x, c.speedAfter50, 1e-3f) << "drag " << c.drag << ", angular " << c.angularDrag;
  }
}

TEST(Motion, ABodyThatDoesNotTurnMovesByItsVelocityAndKeepsItsHeading) {
  for (float yaw : {0.0f, 30.0f, 135.0f}) {
    Free f(yaw, 0, 0, true, {3, 0, -4}, {});
    f.steps(50);
    Vec3 p = f.body->transform().position();
    // One second of travel equals the velocity itself. It is the same for each yaw because
    // velocity is given in world axes, not the body's.
    EXPECT_NEAR(p.x, 3.0f, 1e-4f) << yaw;
    EXPECT_NEAR(p.y, 5.0f, 1e-5f) << yaw;
    EXPECT_NEAR(p.z, -4.0f, 1e-4f) << yaw;
    EXPECT_NEAR(f.body->transform().rotation().yawDegrees(), yaw, 1e-3f);
  }
}

TEST(Motion, ASpinningBodyTurnsAtItsAngularVelocity) {
  // 0.5 rad/s about y for 50 steps of 0.02 s: half a radian, drag off.
  Free f(0, 0, 0, false, {}, {0, 0.5f, 0});
  f.steps(50);
  // Half a radian is about 28.65 degrees.
  EXPECT_NEAR(f.body->transform().rotation().yawDegrees(), 0.5f * 180 / 3.14159265f, 0.05f);
  EXPECT_NEAR(f.body->transform().position().x, 0, 1e-5f);
}
