/*
 * Checks when trigger volumes send enter, stay and exit, to whom and in which order. Recorders on
 * volumes and bodies append lines such as "zone>enter:car" to one shared list, which count()
 * searches and take() empties. Some tests let the scene run, call take() to drop what has happened
 * so far, then change one thing and look at the new events alone.
 */
#include <gtest/gtest.h>

#include "physics_fixture.hpp"

using namespace physics_test;
using engine::physics::RigidBody;

namespace {

// A box that glides through a 2 m volume along x at 5 m/s without gravity.
struct Glide : World {
  GameObject* car;
  GameObject* zone;
  Glide() {
    zone = &trigger("zone", {0, 0, 0}, {2, 2, 2});
    car = &box("car", {-3, 0, 0}, {1, 1, 1}, 10);
    auto* rb = car->getComponent<RigidBody>();
    rb->setUseGravity(false);
    record(*zone);
    record(*car);
    start();
    rb->setVelocity({5, 0, 0});
  }
};

}  // namespace

TEST(Triggers, EnterOnceStayEveryStepExitOnLeaving) {
  Glide g;
  // 1.5 m to the first touch, 3 m across: about 18 steps of 0.1 m.
  g.steps(60);
  EXPECT_EQ(g.count("zone>enter:car"), 1);
  EXPECT_EQ(g.count("car>enter:zone"), 1);
  EXPECT_EQ(g.count("zone>exit:car"), 1);
  EXPECT_EQ(g.count("car>exit:zone"), 1);
  // The car touches the volume while its centre is within 1.5 m of the origin. That is 3 m at 0.1
  // m per step, so about 30 stays, with two steps of slack either way.
  int stays = g.count("zone>stay:car");
  EXPECT_GE(stays, 28);
  EXPECT_LE(stays, 32);
  // Enter comes first, exit last, stays in between.
  std::vector<std::string> zone;
  // Both recorders write to the same list, so the zone's lines are picked out before their order
  // is judged.
  for (const std::string& e : g.events)
    if (e.rfind("zone>", 0) == 0) zone.push_back(e);
  EXPECT_EQ(zone.front(), "zone>enter:car");
  EXPECT_EQ(zone.back(), "zone>exit:car");
}

TEST(Triggers, DeactivatedInsideSendsNothingAndReturnsWithAFreshEnter) {
  Glide g;
  // Glide starts the car at 5 m/s; unless stopped, it would drift out of the volume and add an
  // exit of its own.
  g.car->getComponent<RigidBody>()->setVelocity({0, 0, 0});
  g.car->transform().setPosition({0, 0, 0});
  g.steps(3);
  EXPECT_EQ(g.count("zone>enter:car"), 1);
  g.take();
  g.car->setActive(false);
  g.steps(5);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(g.events.empty()) << g.events.front();
  g.car->setActive(true);
  g.steps(2);
  // A new enter without an exit before it shows that deactivation made the volume forget the car.
  EXPECT_EQ(g.count("zone>enter:car"), 1);
  EXPECT_EQ(g.count("car>enter:zone"), 1);
  EXPECT_EQ(g.count("zone>exit:car"), 0);
}

TEST(Triggers, DestroyedInsideSendsNoExit) {
  Glide g;
  g.car->getComponent<RigidBody>()->setVelocity({0, 0, 0});
  g.car->transform().setPosition({0, 0, 0});
  g.steps(2);
  g.take();
  g.car->destroy();
  // It goes at the end of this frame: the step of this frame still sees it.
  g.steps(1);
  EXPECT_EQ(g.count("zone>stay:car"), 1);
  g.take();
  g.steps(4);
  EXPECT_TRUE(g.events.empty());
}

TEST(Triggers, AKinematicBodyParkedInsideStillGetsEnter) {
  World w;
  GameObject& bay = w.trigger("bay", {10, 1, 0}, {4, 2, 6});
  bay.tag = "park";
  w.ground();
  GameObject& bus = w.box("bus", {0, 0.6f, 0}, {2, 1, 4}, 1000);
  w.record(bus);
  w.start();
  w.steps(5);
  w.take();
  bus.getComponent<RigidBody>()->setKinematic(true);
  // Frozen, the bus is carried into the bay by its transform, as a placement would.
  bus.transform().setPosition({10, 0.6f, 0});
  w.steps(2);
  EXPECT_EQ(w.count("bus>enter:bay"), 1);
  EXPECT_GE(w.count("bus>stay:bay"), 1);
}

TEST(Triggers, StaticCollidersAndOtherTriggersDoNotSetThemOff) {
  World w;
  GameObject& zone = w.trigger("zone", {0, 0, 0}, {4, 4, 4});
  // With mass 0, box() adds no RigidBody, so the wall is a static collider lying inside the zone.
  w.box("wall", {0, 0, 0}, {1, 1, 1}, 0);
  w.trigger("other", {0.5f, 0, 0}, {2, 2, 2});
  w.record(zone);
  w.start();
  w.steps(3);
  EXPECT_TRUE(w.events.empty());
}

TEST(Triggers, ChildColliderShowsItsOwnObjectAndTheBodyHearsToo) {
  World w;
  GameObject& zone = w.trigger("zone", {0, 0, 0}, {4, 4, 4});
  zone.tag = "pick";
  GameObject& bus = w.object("bus", {0, 0, 0});
  bus.tag = "Player";
  auto& rb = bus.addComponent<RigidBody>();
  rb.setUseGravity(false);
  // The collider sits on the child and the body on its parent. The zone is told of "shell", while
  // the callback for the body's side arrives at "bus".
  GameObject& shell = w.object("shell", {0, 0, 0}, &bus);
  shell.addComponent<engine::physics::BoxCollider>();
  w.record(zone);
  w.record(bus);
  w.start();
  w.steps(2);
  EXPECT_EQ(w.count("zone>enter:shell"), 1);
  EXPECT_EQ(w.count("bus>enter:zone"), 1);
}

TEST(Triggers, DeliveredInSceneFileOrder) {
  World w;
  GameObject& first = w.trigger("first", {0, 0, 0}, {4, 4, 4});
  GameObject& second = w.trigger("second", {0, 0, 0}, {4, 4, 4});
  GameObject& car = w.box("car", {0, 0, 0}, {1, 1, 1}, 1);
  car.getComponent<RigidBody>()->setUseGravity(false);
  w.record(first);
  w.record(second);
  w.record(car);
  w.start();
  w.steps(1);
  // Events are grouped by receiver in creation order, not by touching pair, so the car's two lines
  // come last. The whole list is compared, so a stay in the first step would fail too.
  EXPECT_EQ(w.events,
            (std::vector<std::string>{"first>enter:car", "second>enter:car", "car>enter:first", "car>enter:second"}));
}
