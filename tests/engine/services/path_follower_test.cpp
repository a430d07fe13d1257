/*
 * Measures PathCurve on points whose lengths can be worked out by hand, and runs PathFollower
 * inside a real Runtime with one object in the active scene. FollowerScene builds that scene, and
 * the tests set start distance, offset, delay and waiting before the first steps() call, because
 * the follower takes them up once frames run. With a fixed frame length, each expected position is
 * speed times 0.02 times the number of frames.
 */
#include "engine/services/path_follower.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

using namespace engine::core;
using engine::services::PathCurve;
using engine::services::PathFollower;

namespace {

// One fixed step per frame, so a frame moves the follower by speed * 0.02 m.
constexpr double kStep = 0.02;

// The two pointers refer into the scene that the runtime owns once it is active, so they are good
// only while this struct lives and keeps that scene.
struct FollowerScene {
  Runtime rt;
  GameObject* object = nullptr;
  PathFollower* follower = nullptr;

  explicit FollowerScene(std::vector<Vec3> points, float speed = 5, bool loop = false) {
    auto scene = std::make_unique<Scene>("path", 0);
    object = &scene->createObject("bus");
    follower = &object->addComponent<PathFollower>();
    follower->points = std::move(points);
    follower->speed = speed;
    follower->loop = loop;
    // Only the owning pointer moves here; the scene stays where it is on the heap, so object and
    // follower remain valid.
    rt.scenes().setActive(std::move(scene));
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) rt.frame(kStep);
  }
  Vec3 position() const { return object->transform().position(); }
};

void expectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(PathCurve, PassesThroughEveryPointAndMeasuresStraightLinesExactly) {
  std::vector<Vec3> pts{{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {20, 0, 20}};
  // The flags after the points are closed, then smooth.
  PathCurve smooth(pts, false, true);
  for (int i = 0; i < 4; ++i) expectNear(smooth.pointAt(smooth.distanceOfPoint(i)), pts[static_cast<size_t>(i)]);
  EXPECT_GT(smooth.length(), 10 + 10 * std::sqrt(2.0f));

  PathCurve straight(pts, false, false);
  // The three sides are 10, 14.14 and 10, together 34.14.
  EXPECT_NEAR(straight.length(), 20 + 10 * std::sqrt(2.0f), 1e-3f);
  expectNear(straight.pointAt(5), {0, 0, 5});
  expectNear(straight.directionAt(5), {0, 0, 1});
}

TEST(PathCurve, ClosedCurvesWrapAndOpenCurvesClamp) {
  std::vector<Vec3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  PathCurve loop(square, true, false);
  // A closed curve also measures the side from the last point back to the first: four sides of 10,
  // where the open one has three.
  EXPECT_NEAR(loop.length(), 40, 1e-3f);
  // 45 wraps to 5 on the first side. Below, -5 wraps to 35, the middle of the side that runs back
  // from z = 10 to 0.
  expectNear(loop.pointAt(45), {5, 0, 0});
  expectNear(loop.pointAt(-5), {0, 0, 5});
  PathCurve open(square, false, false);
  expectNear(open.pointAt(100), {0, 0, 10});
  expectNear(open.pointAt(-3), {0, 0, 0});
}

TEST(PathCurve, ClosestDistanceNearAHintIgnoresOtherPassesOfThePath) {
  // A hairpin: out along x = 0 and back along x = 2.
  std::vector<Vec3> pin{{0, 0, 0}, {0, 0, 20}, {2, 0, 20}, {2, 0, 0}};
  PathCurve c(pin, false, false);
  // The whole path is 20 + 2 + 20 = 42. The return leg is 0.1 m away and is met at 22 + 15 = 37.
  EXPECT_NEAR(c.closestDistance({1.9f, 0, 5}), 37, 1e-3f);
  // Hint 4 with reach 3 keeps the search on the outward leg, so the answer is 5 even though that
  // leg is 1.9 m away.
  EXPECT_NEAR(c.closestDistanceNear({1.9f, 0, 5}, 4, 3), 5, 1e-3f);
}

TEST(PathFollower, MovesAtItsSpeedAndTakesANewSpeedAtOnce) {
  FollowerScene s({{0, 0, 0}, {0, 0, 100}}, 5);
  s.steps(50);  // one second
  expectNear(s.position(), {0, 0, 5});
  // No rebuild is needed for a new speed: the next 50 frames cover 0.2 m each, 10 m on top of the
  // first 5.
  s.follower->speed = 10;
  s.steps(50);
  expectNear(s.position(), {0, 0, 15});
  EXPECT_NEAR(s.follower->distance(), 15, 1e-3f);
}

TEST(PathFollower, KeepsItsSpeedAlongCurvesAndFacesAlongThePath) {
  FollowerScene s({{0, 0, 0}, {0, 0, 20}, {20, 0, 40}, {40, 0, 40}}, 8);
  Vec3 last = s.position();
  for (int i = 0; i < 100; ++i) {
    s.steps(1);
    Vec3 now = s.position();
    // This is the straight line between two positions, which on a bend is a little shorter than
    // the 0.16 m travelled along the curve; the tolerance covers that.
    EXPECT_NEAR(distance(now, last), 8 * kStep, 0.01f) << "step " << i;
    Vec3 facing = s.object->transform().forward();
    // A dot product above 0.99 allows about 8 degrees between the facing and the last step.
    EXPECT_GT(dot(facing, (now - last).normalized()), 0.99f) << "step " << i;
    last = now;
  }
}

TEST(PathFollower, StopsAtTheEndOfAnOpenPathAndGoesRoundALoop) {
  FollowerScene open({{0, 0, 0}, {0, 0, 4}}, 10);
  // The 4 m take 0.4 s, so the remaining 0.6 s must not carry it past the end.
  open.steps(50);
  EXPECT_TRUE(open.follower->finished());
  expectNear(open.position(), {0, 0, 4});

  FollowerScene loop({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, 10, true);
  loop.follower->smooth = false;
  // Smoothed corners would change the length of a lap and so the end point; rebuild() applies the
  // straight sides before the first frame.
  loop.follower->rebuild();
  loop.steps(225);  // 45 m round a 40 m square
  EXPECT_FALSE(loop.follower->finished());
  expectNear(loop.position(), {5, 0, 0});
  // Yaw counts from +z, so travel along +x reads as 90.
  EXPECT_NEAR(loop.object->transform().rotation().yawDegrees(), 90, 0.5f);
}

TEST(PathFollower, StartsAtItsStartDistanceWithItsOffset) {
  // Speed 0 leaves only the start distance and the offset to decide the position.
  FollowerScene s({{0, 0, 0}, {0, 0, 100}}, 0);
  s.follower->startDistance = 30;
  s.follower->offset = {0, 0.5f, 0};
  s.steps(1);
  expectNear(s.position(), {0, 0.5f, 30});
}

TEST(PathFollower, PauseUntilResumedAndTimedPauseCallBothHooks) {
  FollowerScene s({{0, 0, 0}, {0, 0, 100}}, 5);
  std::vector<bool> own, runWide;
  s.follower->onPauseChanged = [&](bool p) { own.push_back(p); };
  engine::services::setPauseHook([&](PathFollower& f, bool p) {
    EXPECT_EQ(&f, s.follower);
    runWide.push_back(p);
  });

  s.steps(10);
  // A pause of 0 has no time limit: it still holds after 200 frames, 4 s, until resume().
  s.follower->pause(0);
  Vec3 held = s.position();
  s.steps(200);
  expectNear(s.position(), held);
  EXPECT_TRUE(s.follower->paused());
  s.follower->resume();
  s.steps(10);
  // Ten frames of 0.1 m: the time spent paused is not caught up.
  expectNear(s.position(), held + Vec3{0, 0, 1});

  s.follower->pause(0.5f);
  // 0.5 s is 25 frames, so frame 24 is still held and frame 25 ends the pause. That end is
  // reported to both hooks just as resume() is.
  s.steps(24);
  EXPECT_TRUE(s.follower->paused());
  s.steps(1);
  EXPECT_FALSE(s.follower->paused());
  EXPECT_EQ(own, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(runWide, own);
}

TEST(PathFollower, StandsStillAtTimeScaleZeroAndWhenToldToWait) {
  FollowerScene s({{0, 0, 0}, {0, 0, 100}}, 5);
  s.rt.time().setTimeScale(0);
  s.steps(50);
  expectNear(s.position(), {0, 0, 0});

  FollowerScene waiting({{0, 0, 0}, {0, 0, 100}}, 5);
  // A follower told to wait needs resume() to set off, even though nobody paused it.
  waiting.follower->moveOnStart = false;
  waiting.steps(50);
  expectNear(waiting.position(), {0, 0, 0});
  waiting.follower->resume();
  waiting.steps(50);
  expectNear(waiting.position(), {0, 0, 5});
}

TEST(PathFollower, StartDelayHoldsItAtTheStartWithoutAPause) {
  FollowerScene s({{0, 0, 0}, {0, 0, 100}}, 5);
  s.follower->startDelay = 1;
  std::vector<bool> heard;
  engine::services::setProcessPauseHook([&](PathFollower&, bool p) { heard.push_back(p); });
  // The delay of 1 s uses up exactly these 50 frames; the next 50 move the full 5 m.
  s.steps(50);
  expectNear(s.position(), {0, 0, 0});
  EXPECT_FALSE(s.follower->paused());
  s.steps(50);
  expectNear(s.position(), {0, 0, 5});
  s.follower->pause(0);
  s.follower->resume();
  // The hook refers to the local list and would outlive it, so it must be cleared before the test
  // returns.
  engine::services::setProcessPauseHook(nullptr);
  EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "the process-wide hook hears every pause and resume";
}

TEST(PathFollower, ValidateRefusesAnEmptyPathAndABadSpeed) {
  // validate() works without a scene or runtime and answers with the fault as text, empty when
  // there is none.
  PathFollower f;
  EXPECT_EQ(f.validate(), "the path has no points");
  f.points = {{0, 0, 0}, {1, 0, 0}};
  EXPECT_EQ(f.validate(), "");
  f.speed = -1;
  EXPECT_EQ(f.validate(), "speed must be a number of at least 0");
}
