/*
 * Checks scene fog, camera values and matrices, and what a renderer counts for a frame, without
 * opening a window. Scenes are built in code, handed to a Runtime and read back through the shared
 * renderSettings() and world(). The camera tests share a fixture that keeps raw pointers into the
 * scene it has given away. The last test runs real frames through the null renderer and compares
 * its counts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"

using namespace engine;
using namespace engine::render;
using core::Vec3;

namespace {

TEST(Fog, SceneComponentSetsItAndTheNextSceneStartsClear) {
  core::Runtime rt;
  auto foggy = std::make_unique<core::Scene>("foggy", 0);
  auto& settings = foggy->createObject("settings").addComponent<SceneRenderSettings>();
  settings.fog = true;
  settings.fogStart = 20;
  settings.fogEnd = 80;
  settings.fogColor = {0.5f, 0.5f, 0.5f, 1};
  rt.scenes().setActive(std::move(foggy));
  rt.frame(1.0 / 60);
  EXPECT_TRUE(renderSettings().fog());
  EXPECT_EQ(renderSettings().values().fogEnd, 80);
  EXPECT_EQ(renderSettings().values().fogColor, (core::Color{0.5f, 0.5f, 0.5f, 1}));

  // No frame runs between this switch and the next check, so the old scene's fog must be gone as
  // soon as setActive returns.
  rt.scenes().setActive(std::make_unique<core::Scene>("clear", 1));
  EXPECT_FALSE(renderSettings().fog());
  renderSettings().setFog(true);
  EXPECT_TRUE(renderSettings().fog()) << "behaviours turn it on at run time";
}

TEST(Fog, DistancesMustMakeSense) {
  SceneRenderSettings s;
  EXPECT_EQ(s.validate(), "");
  // Equal distances are already refused. The -1 below puts fogStart under fogEnd again, so only
  // the rule on negative values can answer there.
  s.fogEnd = s.fogStart;
  EXPECT_EQ(s.validate(), "fogEnd must lie beyond fogStart");
  s.fogStart = -1;
  EXPECT_EQ(s.validate(), "fogStart must not be negative");
}

struct CameraScene : ::testing::Test {
  core::Runtime rt;
  core::Scene* scene = nullptr;
  Camera* main = nullptr;
  Camera* map = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    auto s = std::make_unique<core::Scene>("cams", 0);
    // The map camera is created first but has the greater depth, so a list in creation order would
    // fail the test of drawing order.
    map = &s->createObject("map").addComponent<Camera>();
    map->depth = 1;
    map->orthographic = true;
    map->orthographicSize = 10;
    map->transform().setRotation(core::Quat::euler({90, 0, 0}));
    map->transform().setPosition({0, 50, 0});
    main = &s->createObject("main").addComponent<Camera>();
    // Moving the unique_ptr does not move the scene, so this pointer and the camera pointers stay
    // valid while the runtime holds it.
    scene = s.get();
    rt.scenes().setActive(std::move(s));
  }
};

TEST_F(CameraScene, ActiveCamerasDrawByDepthAndSwitchWithTheirObjects) {
  EXPECT_EQ(world().cameras(), (std::vector<Camera*>{main, map}));
  map->gameObject().setActive(false);
  EXPECT_EQ(world().cameras(), (std::vector<Camera*>{main}));
  main->setEnabled(false);
  EXPECT_TRUE(world().cameras().empty());
  map->gameObject().setActive(true);
  EXPECT_EQ(world().cameras(), (std::vector<Camera*>{map}));
}

// View space looks along -Z. The camera stands at x = 0 and faces +X, so the point at x = 10 lands
// at z = -10, and one unit to its right lands at x = 1.
TEST_F(CameraScene, ViewPutsForwardIntoTheScreenAndRightOnTheRight) {
  main->transform().setPosition({0, 2, 0});
  main->transform().setRotation(core::Quat::yaw(90));  // facing +X
  const core::Mat4 v = main->view();
  const Vec3 ahead = v.transformPoint({10, 2, 0});
  EXPECT_NEAR(ahead.z, -10, 1e-4);
  const Vec3 right = v.transformPoint(main->transform().position() + main->transform().right());
  EXPECT_NEAR(right.x, 1, 1e-4);
  EXPECT_NEAR(right.y, 0, 1e-4);
}

// The aspect of 2 doubles the half-height of 10 to a half-width of 20, so the two points fall on
// the edges at 1. The pixel rectangle is x, y, width, height: 0.75 * 1280 = 960 and 0.3 * 720 =
// 216.
TEST_F(CameraScene, OverheadMapShowsItsSizeAboveAndBelowTheCentre) {
  const core::Mat4 pv = map->projection(2.0f) * map->view();
  // Looking straight down, orthographicSize metres up the picture is the edge of the view.
  const Vec3 top = pv.transformPoint(map->transform().position() + map->transform().up() * 10 + Vec3{0, -50, 0});
  EXPECT_NEAR(top.y, 1, 1e-4);
  const Vec3 side = pv.transformPoint(map->transform().position() + map->transform().right() * 20 + Vec3{0, -50, 0});
  EXPECT_NEAR(side.x, 1, 1e-4);
  int px[4];
  map->viewportPosition = {0.75f, 0.7f};
  map->viewportSize = {0.25f, 0.3f};
  map->viewportPixels(1280, 720, px);
  EXPECT_EQ(px[0], 960);
  EXPECT_EQ(px[1], 504);
  EXPECT_EQ(px[2], 320);
  EXPECT_EQ(px[3], 216);
}

TEST_F(CameraScene, BadCameraValuesAreRefused) {
  struct Case {
    void (*spoil)(Camera&);
    std::string message;
  };
  const Case cases[] = {
      {[](Camera& c) { c.nearClip = 0; }, "nearClip must be above 0"},
      {[](Camera& c) { c.farClip = 0.1f; }, "farClip must lie beyond nearClip"},
      {[](Camera& c) { c.fieldOfView = 180; }, "fieldOfView must lie between 0 and 180"},
      {[](Camera& c) { c.clear = "skybox"; }, "clear is \"skybox\" but must be sky, color, depth or nothing"},
  };
  for (const Case& c : cases) {
    // A fresh camera for each case keeps one spoilt value from hiding the next.
    Camera cam;
    c.spoil(cam);
    EXPECT_EQ(cam.validate(), c.message);
  }
}

TEST_F(CameraScene, NullRendererDrawsWhatTheCamerasSee) {
  ASSERT_EQ(meshes().add("test.cube", makeBox({1, 1, 1})), "");
  map->gameObject().setActive(false);
  auto add = [&](const char* name, Vec3 at, const char* mesh) {
    auto& r = scene->createObject(name).addComponent<MeshRenderer>();
    r.mesh = mesh;
    r.transform().setPosition(at);
    return &r;
  };
  add("ahead", {0, 0, 10}, "test.cube");
  add("behind", {0, 0, -10}, "test.cube");
  add("lost", {0, 0, 5}, "test.no_mesh");
  Renderer& r = useNullRenderer(rt);
  rt.frame(1.0 / 60);
  // The second frame shows that lastFrame() holds one frame's counts, not a sum, and that the
  // unknown mesh is logged once and not on every frame. The one cube drawn has 6 faces of 2
  // triangles, hence 12; "lost" counts neither as drawn nor as culled.
  rt.frame(1.0 / 60);
  EXPECT_EQ(r.lastFrame().cameras, 1);
  EXPECT_EQ(r.lastFrame().drawCalls, 1);
  EXPECT_EQ(r.lastFrame().culled, 1);
  EXPECT_EQ(r.lastFrame().triangles, 12u);
  EXPECT_EQ(rt.log().count("object \"lost\" draws the unknown mesh \"test.no_mesh\""), 1);
}

}  // namespace
