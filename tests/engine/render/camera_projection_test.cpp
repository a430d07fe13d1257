/*
 * Checks how a camera maps world points to screen pixels and back, and which camera counts as the
 * main one. The fixture makes an empty scene active, and camera() then adds objects to it while it
 * is live. Pixels count from the bottom left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"

using engine::core::Vec2;
using engine::core::Vec3;
using engine::render::Camera;

namespace {

constexpr Vec2 kScreen{1280, 720};

struct Projection : ::testing::Test {
  engine::core::Runtime rt;
  engine::core::Scene* scene = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    auto s = std::make_unique<engine::core::Scene>("p", 0);
    // The raw pointer is taken before the move, which leaves s empty.
    scene = s.get();
    rt.scenes().setActive(std::move(s));
  }
  Camera& camera(const char* name, Vec3 at) {
    auto& o = scene->createObject(name);
    o.transform().setPosition(at);
    return o.addComponent<Camera>();
  }
};

TEST_F(Projection, APointAheadLandsWhereItsRayComesBackThrough) {
  Camera& eye = camera("eye", {0, 1, -10});
  eye.fieldOfView = 90;  // one metre up at one metre ahead reaches the top edge
  Camera& map = camera("map", {0, 0, 0});
  map.orthographic = true;
  map.orthographicSize = 5;
  map.viewportPosition = {0.5f, 0.5f};
  // The map camera fills the upper right quarter, 640x360 pixels centred on (960, 540). A size of
  // 5 is half its height, so 5 m up lands 180 pixels higher, at 720.
  map.viewportSize = {0.5f, 0.5f};
  struct Case {
    Camera* cam;
    Vec3 point;
    Vec2 screen;
  };
  // The eye is 10 m from these points, where 90 degrees show 10 m above and below its axis. From y
  // 1, a point at y 11 therefore meets the top edge at 720.
  for (const Case& c : {Case{&eye, {0, 1, 0}, {640, 360}}, Case{&eye, {0, 11, 0}, {640, 720}},
                        Case{&eye, {-10 * 1280.0f / 720, -9, 0}, {0, 0}}, Case{&map, {0, 0, 3}, {960, 540}},
                        Case{&map, {0, 5, 3}, {960, 720}}, Case{&map, {5 * 640.0f / 360, 0, 3}, {1280, 540}}}) {
    auto at = c.cam->worldToScreenPoint(c.point, kScreen);
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, c.screen.x, 0.01) << c.point.x << " " << c.point.y;
    EXPECT_NEAR(at->y, c.screen.y, 0.01) << c.point.x << " " << c.point.y;
    engine::render::Ray ray = c.cam->screenPointToRay(c.screen, kScreen);
    Vec3 back = ray.origin + ray.direction * engine::core::distance(ray.origin, c.point);
    // Orthographic rays run parallel along z, so the difference in depth is the length to travel.
    if (c.cam->orthographic) back = ray.origin + ray.direction * (c.point.z - ray.origin.z);
    EXPECT_NEAR(engine::core::distance(back, c.point), 0, 0.01);
  }
  EXPECT_FALSE(eye.worldToScreenPoint({0, 1, -20}, kScreen)) << "behind the camera";
}

TEST_F(Projection, TheMainCameraIsTheTaggedOneElseTheLowestDepth) {
  Camera& overlay = camera("overlay", {0, 0, 0});
  overlay.depth = 1;
  Camera& base = camera("base", {0, 0, 0});
  base.depth = -1;
  EXPECT_EQ(engine::render::world().mainCamera(), &base);
  overlay.gameObject().tag = "MainCamera";
  EXPECT_EQ(engine::render::world().mainCamera(), &overlay);
  // An inactive camera does not count even when tagged, so the choice falls back to depth.
  overlay.gameObject().setActive(false);
  EXPECT_EQ(engine::render::world().mainCamera(), &base);
}

}  // namespace
