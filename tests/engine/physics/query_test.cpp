/*
 * Checks ray, box and sphere queries against one fixed street: a frozen box at the origin, a
 * tagged box 12 m ahead and a trigger volume between them. Street builds and starts the scene in
 * its constructor, so the tests query at once without stepping.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace physics_test;
using engine::physics::QueryFilter;
using engine::physics::RaycastHit;

namespace {
struct Street : World {
  GameObject* self;
  GameObject* ahead;
  Street() {
    ground();
    self = &box("self", {0, 0.75f, 0}, {2, 1.5f, 4}, 1000);
    self->getComponent<engine::physics::RigidBody>()->setKinematic(true);
    ahead = &box("ahead", {0, 0.75f, 12}, {2, 1.5f, 4}, 1000);
    ahead->tag = "TrafficCar";
    trigger("zone", {0, 1, 6}, {6, 2, 2});
    start();
  }
};
}  // namespace

TEST(Queries, RaySeesTheCarAheadButNeitherItselfNorTriggers) {
  Street s;
  RaycastHit hit;
  QueryFilter mine;
  mine.ignore = s.self;
  ASSERT_TRUE(s.world().raycast({0, 0.75f, 0}, {0, 0, 1}, 50, &hit, mine));
  EXPECT_EQ(hit.object, s.ahead);
  EXPECT_EQ(hit.body, s.ahead->getComponent<engine::physics::RigidBody>());
  // The car is 4 m long around z 12, so its near face is at z 10, and a ray of 9 m ends short of
  // it. The trigger spans z 5 to 7 and must not stop the ray.
  EXPECT_NEAR(hit.distance, 10, 0.05f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  EXPECT_FALSE(s.world().raycast({0, 0.75f, 0}, {0, 0, 1}, 9, &hit, mine));
}

TEST(Queries, RayFiltersStaticOrBodies) {
  Street s;
  RaycastHit hit;
  ASSERT_TRUE(s.world().raycast({0, 5, 12}, {0, -1, 0}, 10, &hit));
  EXPECT_EQ(hit.object, s.ahead);
  QueryFilter groundOnly;
  // Without dynamic bodies the same ray passes through the car and reaches the ground.
  groundOnly.hitDynamic = false;
  ASSERT_TRUE(s.world().raycast({0, 5, 12}, {0, -1, 0}, 10, &hit, groundOnly));
  EXPECT_EQ(hit.object->name, "ground");
  EXPECT_NEAR(hit.distance, 5, 1e-3f);
}

TEST(Queries, SweepsFindWhatARayBetweenThemMisses) {
  Street s;
  QueryFilter mine;
  mine.ignore = s.self;
  RaycastHit hit;
  // Off to the side by 1.5 m: a thin ray passes the car, a 2 m wide box does not.
  EXPECT_FALSE(s.world().raycast({1.5f, 0.75f, 0}, {0, 0, 1}, 50, &hit, mine));
  ASSERT_TRUE(s.world().boxCast({1.5f, 0.75f, 0}, {1, 0.5f, 0.5f}, {}, {0, 0, 1}, 50, &hit, mine));
  EXPECT_EQ(hit.object, s.ahead);
  // The box's front face starts at z 0.5, which leaves 9.5 m to the car.
  EXPECT_NEAR(hit.distance, 9.5f, 0.1f);
  // From x 1.5 a radius of 0.7 reaches in to x 0.8, past the car's side at x 1.
  ASSERT_TRUE(s.world().sphereCast({1.5f, 0.75f, 0}, 0.7f, {0, 0, 1}, 50, &hit, mine));
  EXPECT_EQ(hit.object, s.ahead);
}

TEST(Queries, BadArgumentsFindNothing) {
  Street s;
  EXPECT_FALSE(s.world().raycast({0, 5, 0}, {0, 0, 0}, 10));
  EXPECT_FALSE(s.world().raycast({0, 5, 0}, {0, -1, 0}, 0));
  EXPECT_FALSE(s.world().sphereCast({0, 5, 0}, -1, {0, -1, 0}, 10));
  EXPECT_FALSE(s.world().boxCast({0, 5, 0}, {0, 1, 1}, {}, {0, -1, 0}, 10));
}
