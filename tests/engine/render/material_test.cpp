/*
 * Checks how renderers share a named material and when one holds a copy of its own. SetUp adds a
 * grey catalogue material and gives it by name to two renderers. Writes through sharedMaterial()
 * show on both, while material() gives a renderer its own copy, which it then draws with until
 * setSharedMaterial() drops it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"

using namespace engine;
using engine::core::Color;
using engine::render::MeshRenderer;

namespace {

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};

struct Materials : ::testing::Test {
  core::Runtime rt;
  MeshRenderer* a = nullptr;
  MeshRenderer* b = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    render::materialCatalog().add({"test.paint", {0.5f, 0.5f, 0.5f, 1}, "", {1, 1}, false, false});
    auto scene = std::make_unique<core::Scene>("m", 0);
    // The loop runs over the addresses of the two members, so it fills in a and b themselves.
    for (MeshRenderer** r : {&a, &b}) {
      *r = &scene->createObject("car").addComponent<MeshRenderer>();
      (*r)->materialName = "test.paint";
    }
    rt.scenes().setActive(std::move(scene));
  }
};

TEST_F(Materials, SharedColourShowsOnEveryUserButNotOnAnOwnCopy) {
  a->sharedMaterial().color = kRed;
  EXPECT_EQ(b->drawnMaterial().color, kRed);

  a->material().color = kBlue;
  EXPECT_EQ(a->drawnMaterial().color, kBlue);
  EXPECT_EQ(b->drawnMaterial().color, kRed) << "an own copy must not reach the other renderer";
  EXPECT_EQ(render::sharedMaterial("test.paint").color, kRed);

  render::sharedMaterial("test.paint").color = kGreen;
  EXPECT_EQ(b->drawnMaterial().color, kGreen);
  EXPECT_EQ(a->drawnMaterial().color, kBlue) << "the copy no longer follows the shared material";
}

TEST_F(Materials, OwnCopyStartsFromTheSharedOneAndGoesWithANewName) {
  a->sharedMaterial().color = kRed;
  // The copy takes the shared colour of the moment, red, and not the catalogue's grey.
  EXPECT_EQ(a->material().color, kRed);
  EXPECT_TRUE(a->hasOwnMaterial());
  render::materialCatalog().add({"test.other", kGreen, "", {1, 1}, false, false});
  a->setSharedMaterial("test.other");
  EXPECT_FALSE(a->hasOwnMaterial());
  EXPECT_EQ(a->drawnMaterial().color, kGreen);
}

TEST_F(Materials, EveryRunStartsFromTheCatalogue) {
  a->sharedMaterial().color = kRed;
  // Constructing a second runtime is enough to bring back the catalogue values, even while the
  // first one still exists.
  core::Runtime next;
  EXPECT_EQ(render::sharedMaterial("test.paint").color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Materials, UnknownNameDrawsWhiteAndWarnsOnce) {
  a->materialName = "test.nowhere";
  b->materialName = "test.nowhere";
  EXPECT_EQ(a->drawnMaterial().color, (Color{1, 1, 1, 1}));
  EXPECT_EQ(b->drawnMaterial().name, "test.nowhere");
  // Two renderers ask for the same missing name, yet one warning is logged.
  EXPECT_EQ(rt.log().count("material \"test.nowhere\" is not defined; it is drawn plain white"), 1);
}

}  // namespace
