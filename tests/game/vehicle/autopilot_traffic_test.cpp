/*
 * Lets the bus, a traffic car, the chase camera and the route helpers run in a simulated scene and
 * compares where they end up, with tolerances for the physics. Tests place their objects, call
 * start(), feed driver input or move a body, and then let time pass. A stop is signalled by two
 * things together, a kinematic body and a hidden controls canvas, and both the autopilot and the
 * guidance arrow have to respect them. The path functions that the route helpers use are also
 * tested alone, with plain lists of points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_renderer.hpp"
#include "engine/services/path_follower.hpp"
#include "game/vehicle/chase_camera.hpp"
#include "game/vehicle/driver_input.hpp"
#include "game/vehicle/guidance_arrow.hpp"
#include "game/vehicle/reference_path.hpp"
#include "game/vehicle/route_watch.hpp"
#include "game/vehicle/traffic_car.hpp"
#include "vehicle_fixture.hpp"

using namespace vehicletest;

namespace {

// What a stop's volume does in a level: freeze the bus and hide the driving controls.
struct StopVolume : engine::core::Component {
  // Has to be set before the bus arrives, since the callback uses it without a check.
  GameObject* controls = nullptr;
  // Counts entries by the player, so a test can tell one stop from a repeated one.
  int entered = 0;
  void onTriggerEnter(GameObject& other) override {
    // The object that enters may be a child of the bus, so the search climbs the parents to the
    // tagged one. It returns at the first match, which counts one entry once, and expects the
    // rigid body on that same object.
    for (GameObject* o = &other; o; o = o->parent())
      if (o->compareTag("Player")) {
        ++entered;
        controls->setActive(false);
        o->getComponent<engine::physics::RigidBody>()->setKinematic(true);
        return;
      }
  }
};

class Autopilot : public VehicleTest {
 protected:
  game::vehicle::ReferencePath* path = nullptr;
  StopVolume* stop = nullptr;

  void SetUp() override {
    VehicleTest::SetUp();
    GameObject& p = scene->createObject("ReferencePath");
    path = &p.addComponent<game::vehicle::ReferencePath>();
    // The course runs 40 m straight, then a 25 m diagonal (15 across, 20 along), then 20 m to the
    // right, 85 m in all.
    path->points = {{0, 0, 0}, {0, 0, 40}, {15, 0, 60}, {35, 0, 60}};
    path->stops = {{0, 0, 30}};
    GameObject& volume = scene->createObject("pick");
    // The box is 3 m high and centred at 1.5, so it stands on the ground. Being 4 m deep around z
    // = 30, it begins at 28, which is where the front of the bus meets it. As a trigger it reports
    // the bus without blocking it.
    volume.transform().setPosition({0, 1.5f, 30});
    auto& box = volume.addComponent<engine::physics::BoxCollider>();
    box.setSize({6, 3, 4});
    box.setTrigger(true);
    stop = &volume.addComponent<StopVolume>();
    stop->controls = canvasObject;
  }
};

}  // namespace

TEST_F(Autopilot, DrivesTheCourseWaitingAtTheStopWhileTheControlsAreHidden) {
  start();
  driver().setAutopilot(true);
  seconds(40);
  ASSERT_EQ(stop->entered, 1);
  EXPECT_FALSE(canvasObject->activeSelf());
  // The bar fills and the bus is free, but with the controls hidden it stays put.
  body->setKinematic(false);
  Vec3 waiting = position();
  // The body is free again, so what holds the bus for these four seconds is the hidden canvas. The
  // small tolerance leaves room for settling on the wheels.
  seconds(4);
  EXPECT_LT(distance(position(), waiting), 0.3f);
  // Frozen the moment its front touched the volume (2 m before the stop, the bus 11 m long).
  EXPECT_NEAR(position().z + 5.5f, 28, 1.5f);

  // Showing the controls is the signal to drive on.
  canvasObject->setActive(true);
  // The frame limit turns a stuck bus into a failed assertion instead of an endless loop.
  for (int i = 0; i < 60 * 60 && !driver().tracker()->finished(); ++i) frames(1);
  ASSERT_TRUE(driver().tracker()->finished());
  // The target takes the bus's own height, so the distance is purely horizontal.
  EXPECT_LT(distance(position(), {35, position().y, 60}), 2.5f);
  EXPECT_EQ(stop->entered, 1);
}

TEST_F(Autopilot, OffGivesTheWheelBackToThePlayer) {
  start();
  driver().setAutopilot(true);
  // The bus must really be moving first, or standing still at the end would prove nothing. With
  // the autopilot off and no pedal held, it has to come to rest by itself.
  seconds(3);
  EXPECT_GT(vehicle->speed(), 1);
  driver().setAutopilot(false);
  seconds(6);
  EXPECT_LT(std::fabs(vehicle->speed()), 0.5f);
}

namespace {

// A car at x = 10 follows a straight 200 m path with a crate standing in its lane at z = 50. The
// car's body is kinematic, so it is moved along the path and not pushed by forces.
class Traffic : public VehicleTest {
 protected:
  GameObject* car = nullptr;
  game::vehicle::TrafficCar* traffic = nullptr;
  GameObject* obstacle = nullptr;

  void SetUp() override {
    VehicleTest::SetUp();
    // Moves the player's bus 40 m to the side of the lane, so that the crate is what the car
    // reacts to.
    bus->transform().setPosition({-30, 0.1f, 0});
    car = &scene->createObject("Car");
    auto& rb = car->addComponent<engine::physics::RigidBody>();
    rb.setMass(1200);
    rb.setKinematic(true);
    auto& box = car->addComponent<engine::physics::BoxCollider>();
    box.setSize({1.8f, 1.4f, 4.4f});
    box.setCenter({0, 0.9f, 0});
    auto& f = car->addComponent<engine::services::PathFollower>();
    f.points = {{10, 0, 0}, {10, 0, 200}};
    traffic = &car->addComponent<game::vehicle::TrafficCar>();
    obstacle = &scene->createObject("Crate");
    obstacle->transform().setPosition({10, 0, 50});
    auto& orb = obstacle->addComponent<engine::physics::RigidBody>();
    orb.setKinematic(true);
    auto& ob = obstacle->addComponent<engine::physics::BoxCollider>();
    ob.setSize({2, 2, 2});
    // The 2 m cube is centred 1 m up and so rests on the ground. Its near face is at z = 49.
    ob.setCenter({0, 1, 0});
  }
};

}  // namespace

TEST_F(Traffic, SlowsAndStopsBehindAnObstacleThenGoesOnWhenItIsGone) {
  start();
  // The setup gives the car no tag, so it has to come from the TrafficCar component. The vehicle
  // handlers count hits by this tag.
  EXPECT_EQ(car->tag, "TrafficCar");
  seconds(3);
  EXPECT_NEAR(traffic->speed(), traffic->cruiseSpeed, 0.1f);
  seconds(12);
  EXPECT_EQ(traffic->speed(), 0);
  // Measures from the car's front to the near face of the crate, 50 - 1 = 49. The car may stop up
  // to 0.6 m closer or 1 m farther than stopGap.
  float front = car->transform().position().z + traffic->frontOffset;
  float gap = (50 - 1) - front;
  EXPECT_GT(gap, traffic->stopGap - 0.6f);
  EXPECT_LT(gap, traffic->stopGap + 1.0f);

  // An inactive obstacle no longer blocks, so the car has to pick up speed by itself.
  obstacle->setActive(false);
  seconds(3);
  EXPECT_GT(traffic->speed(), 3);
}

TEST_F(Traffic, StopsForThePlayersBusAcrossItsLane) {
  bus->transform().setPosition({10, 0.1f, 30});
  // A quarter turn lays the bus across the lane, with its width along z. The crate is switched off
  // so that it can't be the reason for stopping.
  bus->transform().setRotation(engine::core::Quat::yaw(90));
  obstacle->setActive(false);
  game::vehicle::DriveActions footOnTheBrake;
  // Held for the whole test, so that the bus stays where it was put.
  footOnTheBrake.holdBrake = true;
  driver().hold(footOnTheBrake);
  start();
  seconds(12);
  EXPECT_EQ(traffic->speed(), 0);
  // The near side of the bus is half its width before z = 30, at 28.75. The car's front, its
  // position plus frontOffset, must stay short of that.
  EXPECT_LT(car->transform().position().z, 30 - 1.25f - traffic->frontOffset);
}

TEST_F(VehicleTest, ChaseCameraSitsBehindAndAboveAndStaysInFrontOfWalls) {
  GameObject& cam = scene->createObject("RigCamera");
  auto& chase = cam.addComponent<game::vehicle::ChaseCamera>();
  chase.target = bus;
  start();
  // Read right after start(), so the camera has to begin at its place behind the bus and not drift
  // there.
  Vec3 p = cam.transform().position();
  EXPECT_NEAR(p.z, position().z - chase.distance, 0.5f);
  EXPECT_NEAR(p.y, position().y + chase.height, 0.5f);
  EXPECT_GT(dot(cam.transform().forward(), Vec3{0, 0, 1}), 0.8f);

  GameObject& wall = scene->createObject("Wall");
  // The wall is 0.5 m thick, so its face towards the bus is at -7 + 0.25 = -6.75. The camera has a
  // second to come forward of it.
  wall.transform().setPosition({0, 3, -7});
  wall.addComponent<engine::physics::BoxCollider>().setSize({20, 8, 0.5f});
  seconds(1);
  EXPECT_GT(cam.transform().position().z, -7 + 0.25f);
}

// Whether P lies inside the box of vehicle V (its collider, in its own space).
bool insideBus(const GameObject& v, Vec3 p) {
  const auto* box = v.getComponent<engine::physics::BoxCollider>();
  // Working in the vehicle's own space keeps the test right when the bus is turned. Taking away
  // the box centre leaves the offset from its middle, to be compared with half the size on each
  // axis. A point exactly on a face counts as outside.
  Vec3 local = v.transform().inverseTransformPoint(p) - box->center();
  Vec3 half = box->size() * 0.5f;
  return std::fabs(local.x) < half.x && std::fabs(local.y) < half.y && std::fabs(local.z) < half.z;
}

TEST_F(VehicleTest, ChaseCameraRisesOverTheRoofWhenBackedUpAndEasesOutAgain) {
  GameObject& cam = scene->createObject("RigCamera");
  auto& chase = cam.addComponent<game::vehicle::ChaseCamera>();
  chase.target = bus;
  GameObject& wall = scene->createObject("Wall");
  wall.transform().setPosition({0, 4, -9});
  wall.addComponent<engine::physics::BoxCollider>().setSize({30, 8, 0.5f});
  start();
  // Full reverse closes the space between bus and wall, which leaves the camera nowhere to go but
  // up.
  game::vehicle::driverInput().hold(game::vehicle::DriveActions::fromPedal(-1, 0));
  float highest = 0;
  // The camera is checked after each of the 300 frames, as it might pass through the bus or the
  // wall for a moment and still end well.
  for (int i = 0; i < 60 * 5; ++i) {
    rt.frame(1.0 / 60);
    Vec3 p = cam.transform().position();
    ASSERT_FALSE(insideBus(*bus, p)) << "frame " << i;
    ASSERT_GT(p.z, -9 + 0.25f) << "frame " << i;
    highest = std::max(highest, p.y - position().y);
  }
  // Makes sure the bus did back up, without which the camera would have had no reason to rise.
  EXPECT_LT(position().z, -1) << "the bus backed up to the wall";
  EXPECT_GT(highest, 2.6f + 1.0f) << "over the roof, not on it";
  game::vehicle::driverInput().hold(game::vehicle::DriveActions::fromPedal(1, 0));
  // Six seconds of driving clear the wall, and three more without a pedal let the camera settle.
  seconds(6);
  game::vehicle::driverInput().release();
  seconds(3);
  Vec3 p = cam.transform().position();
  // Height is left out of both points, so this compares the ground distance alone with the chase
  // distance.
  EXPECT_NEAR((Vec3{p.x, 0, p.z} - Vec3{position().x, 0, position().z}).length(), chase.distance, 1.0f);
}

TEST_F(VehicleTest, ChaseCameraViewsCycleThroughCabinAndOverhead) {
  GameObject& cam = scene->createObject("RigCamera");
  auto& chase = cam.addComponent<game::vehicle::ChaseCamera>();
  chase.target = bus;
  // The three entries become views 1 to 3. View 0 is the usual chase view, so the cycle starts at
  // 1 and ends back at 0.
  chase.views = {{6, 3, 1.5f}, {-4, 2.4f, 2}, {4, 30, 0}};
  // The camera is given no reference to the seat, yet in view 2 it has to sit within a centimetre
  // of it and move with the bus.
  GameObject& seat = scene->createObject("DriverSeat", bus);
  seat.transform().setLocalPosition({-0.5f, 2.2f, 4.3f});
  start();
  struct Want {
    int view;
    float near, far;
  } cycle[] = {{1, 5.5f, 7.5f}, {2, 0, 0.01f}, {3, 29, 31}, {0, chase.distance, chase.distance + 5}};
  for (const Want& w : cycle) {
    chase.nextView();
    rt.frame(1.0 / 60);
    EXPECT_EQ(chase.view(), w.view);
    // The cabin view is measured from the seat and the others from the bus itself.
    Vec3 from = w.view == 2 ? seat.transform().position() : position();
    float d = (cam.transform().position() - from).length();
    EXPECT_GE(d, w.near) << "view " << w.view;
    EXPECT_LE(d, w.far) << "view " << w.view;
  }
  // Two steps on from view 0 lead to view 2, the cabin. A dot product above 0.95 keeps the look
  // direction within about 18 degrees of the bus's own.
  chase.nextView();
  chase.nextView();
  EXPECT_TRUE(chase.cabinView());
  EXPECT_GT(dot(cam.transform().forward(), bus->transform().forward()), 0.95f);
}

TEST(RouteWatch, DistanceToThePathIsHorizontalAndToTheNearestSegment) {
  using game::vehicle::distanceToPath;
  std::vector<Vec3> path{{0, 0, 0}, {0, 0, 100}, {50, 0, 100}};
  // The first point is 9 m up, which doesn't count, so its distance is 3. The second lies before
  // the start, where the nearest point is the start itself: 4 across and 3 back make 5. The third
  // is 4 m from the second segment, and the last is equally near to both.
  struct Case {
    Vec3 p;
    float want;
  } cases[] = {{{3, 9, 50}, 3}, {{-4, 0, -3}, 5}, {{20, 0, 104}, 4}, {{10, 0, 90}, 10}};
  for (const Case& c : cases) EXPECT_NEAR(distanceToPath(path, c.p), c.want, 1e-4f) << c.p.x << " " << c.p.z;
  // An empty path has no nearest point, so the distance is infinite and not zero, which would read
  // as being on the route.
  EXPECT_TRUE(std::isinf(distanceToPath({}, {0, 0, 0})));
}

TEST_F(VehicleTest, RouteWatchReportsABusTurnedOverOnceAfterItsGrace) {
  GameObject& level = scene->createObject("Level");
  level.addComponent<game::vehicle::ReferencePath>().points = {{0, 0, -50}, {0, 0, 200}};
  auto& watch = level.addComponent<game::vehicle::RouteWatch>();
  start();
  seconds(2);
  EXPECT_FALSE(watch.reported());
  // Three radians about the forward axis is about 172 degrees, so the bus lands nearly on its
  // roof. It is lifted 2 m first to have room to turn over. It stays on the path, so the report
  // has to come from the tilt and not from the distance.
  engine::physics::world().place(*bus, position() + Vec3{0, 2, 0}, engine::core::Quat::axisAngle({0, 0, 1}, 3.0f));
  // One second is still within the grace and two are past it. The bus then stays overturned for
  // two more seconds, and the log must still hold a single line.
  seconds(1);
  EXPECT_FALSE(watch.reported());
  seconds(1);
  EXPECT_TRUE(watch.reported());
  EXPECT_EQ(rt.log().count("off the route"), 1);
  seconds(2);
  EXPECT_EQ(rt.log().count("off the route"), 1);
}

TEST(GuidanceArrow, PointAlongWalksThePathFromTheNearestPoint) {
  using game::vehicle::pointAlong;
  std::vector<Vec3> path{{0, 0, 0}, {0, 0, 100}, {50, 0, 100}};
  // In the first case the nearest path point is (0, 0, 10), and 20 m on is z = 30. In the second,
  // 5 m of the 15 are used up to reach the corner and the other 10 run along x. In the last, 10 m
  // of path remain for a distance of 30, so the result stops at the end.
  struct Case {
    Vec3 from;
    float distance;
    Vec3 want;
  } cases[] = {{{2, 0, 10}, 20, {0, 0, 30}},
               {{-1, 0, 95}, 15, {10, 0, 100}},    // round the corner
               {{0, 0, -20}, 5, {0, 0, 5}},        // before the start: from the start
               {{40, 0, 101}, 30, {50, 0, 100}}};  // past the end: the end
  for (const Case& c : cases) {
    Vec3 p = pointAlong(path, c.from, c.distance);
    EXPECT_NEAR(p.x, c.want.x, 1e-3f) << c.from.z;
    EXPECT_NEAR(p.z, c.want.z, 1e-3f) << c.from.z;
  }
}

TEST_F(VehicleTest, GuidanceArrowPointsIntoTheTurnOverTheRoofAndHidesAtAStop) {
  GameObject& level = scene->createObject("Level");
  level.addComponent<game::vehicle::ReferencePath>().points = {{0, 0, -10}, {0, 0, 10}, {40, 0, 10}};
  GameObject& arrow = scene->createObject("Arrow");
  auto& renderer = arrow.addComponent<engine::render::MeshRenderer>();
  arrow.addComponent<game::vehicle::GuidanceArrow>();
  start();
  EXPECT_TRUE(renderer.enabled());
  EXPECT_GT(arrow.transform().position().y, position().y + 3.1f) << "over the roof";
  // 16 m along the path from the bus lies past the corner: the arrow turns right.
  EXPECT_GT(arrow.transform().forward().x, 0.3f);
  // Each stop signal is tried by itself: first a frozen body with the controls shown, then a free
  // body with them hidden. Either one has to hide the arrow, and it comes back when both are gone.
  body->setKinematic(true);
  frames(1);
  EXPECT_FALSE(renderer.enabled());
  body->setKinematic(false);  // the bar lets the bus go, but the controls wait for Go
  canvasObject->setActive(false);
  frames(1);
  EXPECT_FALSE(renderer.enabled());
  canvasObject->setActive(true);
  frames(1);
  EXPECT_TRUE(renderer.enabled());
}

TEST_F(VehicleTest, GuidanceArrowTurnsEarlierTheFasterTheBusGoes) {
  GameObject& level = scene->createObject("Level");
  // The corner lies 26 m ahead: past the arrow's reach at a standstill, within it at 12 m/s.
  level.addComponent<game::vehicle::ReferencePath>().points = {{0, 0, -10}, {0, 0, 26}, {40, 0, 26}};
  GameObject& arrow = scene->createObject("Arrow");
  arrow.addComponent<engine::render::MeshRenderer>();
  arrow.addComponent<game::vehicle::GuidanceArrow>();
  start();
  EXPECT_NEAR(arrow.transform().forward().x, 0.0f, 0.05f) << "straight on at a standstill";
  // The speed is set directly and just one frame is run, so the bus hardly gets closer to the
  // corner. The turn of the arrow must then come from its longer reach.
  body->setVelocity({0, 0, 12});
  frames(1);
  EXPECT_GT(arrow.transform().forward().x, 0.3f) << "into the turn at speed";
}
