/*
 * Exercises mesh generation and the registries of meshes, textures and sprites: what they accept,
 * how they word a refusal and when a generator runs. add returns an empty string on success and
 * otherwise the fault, while find returns something false when there is nothing to give. The
 * registries are reached through free functions and not through a test's own Runtime, so the tests
 * register under separate names. Tests that read logged failures create a Runtime first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/runtime.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

using namespace engine;
using namespace engine::render;
using core::Vec3;

namespace {

TEST(Meshes, FrontFacesWindTowardsTheirNormals) {
  struct Case {
    const char* name;
    Mesh mesh;
  };
  Case cases[] = {{"box", makeBox({2, 1, 3})}, {"plane", makePlane({4, 2})}, {"cylinder", makeCylinder(0.5f, 2, 12)}};
  for (const Case& c : cases) {
    // Comes first because the loop below reads indices in threes and uses them unchecked.
    ASSERT_EQ(validateMesh(c.mesh), "") << c.name;
    for (std::size_t i = 0; i < c.mesh.indices.size(); i += 3) {
      const Vec3 a = c.mesh.positions[c.mesh.indices[i]], b = c.mesh.positions[c.mesh.indices[i + 1]],
                 d = c.mesh.positions[c.mesh.indices[i + 2]];
      // The cross product of two edges points to the side from which the corners run
      // anticlockwise. A positive dot product with the vertex normal means that side is the outer
      // one; swapping two indices would turn the sign.
      const Vec3 face = core::cross(b - a, d - a);
      EXPECT_GT(core::dot(face, c.mesh.normals[c.mesh.indices[i]]), 0) << c.name << " triangle " << i / 3;
    }
  }
}

TEST(Meshes, ComputedNormalsPointOutOfABox) {
  Mesh m = makeBox({1, 1, 1});
  m.normals.clear();
  m.computeNormals();
  // The box is centred on the origin, so a vertex's own position already points outwards and can
  // judge the normal.
  for (std::size_t i = 0; i < m.positions.size(); ++i) EXPECT_GT(core::dot(m.normals[i], m.positions[i]), 0);
  EXPECT_EQ(m.bounds().min, (Vec3{-0.5f, -0.5f, -0.5f}));
  EXPECT_EQ(m.bounds().max, (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST(Meshes, MalformedMeshesAreRefusedWithTheFault) {
  Mesh base = makePlane({1, 1});
  struct Case {
    const char* what;
    void (*spoil)(Mesh&);
    std::string message;
  };
  const Case cases[] = {
      {"normals", [](Mesh& m) { m.normals.pop_back(); }, "mesh \"test.bad\" has 3 normals for 4 vertices"},
      {"uvs", [](Mesh& m) { m.uvs.push_back({}); }, "mesh \"test.bad\" has 5 uvs for 4 vertices"},
      {"indices", [](Mesh& m) { m.indices.pop_back(); },
       "mesh \"test.bad\" has 5 indices, which is not a whole number of triangles"},
      {"range", [](Mesh& m) { m.indices[4] = 9; }, "mesh \"test.bad\" index 4 is 9 but there are only 4 vertices"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so one fault does not carry over into the next.
    Mesh m = base;
    c.spoil(m);
    EXPECT_EQ(meshes().add("test.bad", m), c.message) << c.what;
    // A refused mesh leaves nothing behind under its name, which is why the cases can share it.
    EXPECT_FALSE(meshes().has("test.bad")) << c.what;
  }
}

TEST(Meshes, GeneratorBuildsOnceAndAFailureIsNamed) {
  core::Runtime rt;
  rt.log().setEcho(false);
  int runs = 0;
  meshes().addGenerator("test.crate", [&runs] {
    ++runs;
    return makeBox({1, 1, 1});
  });
  // Registering a generator does not run it; the first find does, and the second returns the same
  // mesh.
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(meshes().find("test.crate"), meshes().find("test.crate"));
  EXPECT_EQ(runs, 1);

  meshes().addGenerator("test.broken", []() -> Mesh { throw std::runtime_error("no wheels"); });
  EXPECT_FALSE(meshes().find("test.broken"));
  // Asked twice on purpose: the failure must be logged once, not once for each find.
  EXPECT_FALSE(meshes().find("test.broken"));
  EXPECT_EQ(rt.log().count("mesh \"test.broken\" failed to build: no wheels"), 1);
  EXPECT_FALSE(meshes().find("test.never_added"));
}

TEST(Textures, PixelsAreAddressedFromTheBottomLeft) {
  Texture t(4, 2, {0, 0, 0, 1});
  t.setPixel(3, 1, {1, 0.5f, 0, 1});
  // Column 3 of row 1 in a texture 4 wide is pixel 7, so its red is byte 28 and its green byte 29.
  // Green 0.5 * 255 = 127.5 is stored as 128.
  EXPECT_EQ(t.pixels[(1 * 4 + 3) * 4 + 0], 255);
  EXPECT_EQ(t.pixels[(1 * 4 + 3) * 4 + 1], 128);
  EXPECT_EQ(t.pixel(3, 1).r, 1.0f);
  EXPECT_EQ(t.pixel(9, 9).a, 0.0f) << "outside the texture reads transparent";
  Texture wrong = t;
  wrong.pixels.pop_back();
  // 4 * 2 pixels of 4 bytes make 32, and one was removed.
  EXPECT_EQ(textures().add("test.wrong", wrong), "texture \"test.wrong\" holds 31 bytes where 4x2 RGBA needs 32");
}

TEST(Textures, ADeclaredSizeLaysOutSpritesWithoutMakingTheTextureAndAWrongSizeFails) {
  core::Runtime rt;
  rt.log().setEcho(false);
  int runs = 0;
  textures().addGenerator("test.lazy",
                          [&runs] {
                            ++runs;
                            return Texture(32, 16);
                          },
                          {32, 16});
  // Needs only the texture's size, which the declaration supplies, so the counter is still 0
  // afterwards.
  EXPECT_EQ(spriteFromTexture("test.lazy"), "test.lazy");
  EXPECT_EQ(sprites().find("test.lazy")->rect.width, 32);
  EXPECT_EQ(textures().size("test.lazy"), (TextureSize{32, 16}));
  EXPECT_EQ(runs, 0) << "measured from its declared size, not made";
  ASSERT_TRUE(textures().find("test.lazy"));
  EXPECT_EQ(runs, 1);

  textures().addGenerator("test.liar", [] { return Texture(8, 8); }, {16, 16});
  EXPECT_FALSE(textures().find("test.liar"));
  // Once the mismatch has been found, the declared size is no longer reported either.
  EXPECT_EQ(textures().size("test.liar"), std::nullopt);
  EXPECT_TRUE(rt.log().contains("texture \"test.liar\" was made 8x8 where 16x16 was declared"));

  // With no size declared, asking for it has to run the generator.
  textures().addGenerator("test.measured", [] { return Texture(4, 2); });
  EXPECT_EQ(textures().size("test.measured"), (TextureSize{4, 2})) << "no declared size: made to be measured";
  EXPECT_EQ(textures().size("test.never_added"), std::nullopt);
}

TEST(Textures, ReleasedPixelsKeepTheSizeAndAreMadeAgainOnlyWhenAskedFor) {
  int runs = 0;
  textures().addGenerator("test.uploaded", [&runs] {
    ++runs;
    return Texture(4, 4, {1, 0, 0, 1});
  });
  ASSERT_TRUE(textures().find("test.uploaded"));
  textures().releasePixels("test.uploaded");
  // The size is still known after the pixels are dropped, so the counter stays at 1; only the next
  // find makes the texture a second time.
  EXPECT_EQ(textures().size("test.uploaded"), (TextureSize{4, 4}));
  EXPECT_EQ(runs, 1);
  const auto again = textures().find("test.uploaded");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->pixel(1, 1).r, 1.0f);
  EXPECT_EQ(runs, 2);

  ASSERT_EQ(textures().add("test.given", Texture(2, 2)), "");
  // Given directly, this texture has no generator that could bring its pixels back, so the release
  // must not drop them.
  textures().releasePixels("test.given");
  EXPECT_TRUE(textures().find("test.given")) << "a texture with no maker keeps its pixels";
}

TEST(Sprites, WholeTextureSpriteHasItsPivotAndScale) {
  core::Runtime rt;
  ASSERT_EQ(textures().add("test.badge", Texture(64, 32)), "");
  const std::string name = spriteFromTexture("test.badge");
  ASSERT_EQ(name, "test.badge");
  const Sprite* s = sprites().find(name);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rect.width, 64);
  EXPECT_EQ(s->rect.height, 32);
  EXPECT_EQ(s->pivot, (core::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(s->pixelsPerUnit, 100);
  // The sprite covers the whole 64 by 32 texture, which comes to 1 by 1 in uv units.
  PixelRect uv = s->uvRect(64, 32);
  EXPECT_EQ(uv.width, 1);
  EXPECT_EQ(uv.height, 1);
}

TEST(Sprites, RectangleMustLieInItsTexture) {
  core::Runtime rt;
  rt.log().setEcho(false);
  ASSERT_EQ(textures().add("test.sheet", Texture(16, 16)), "");
  // 8 + 8 reaches the edge of the 16 pixel texture exactly, which is allowed; the width of 9 set
  // below would end at 17.
  Sprite s{"test.icon", "test.sheet", {8, 8, 8, 8}, {0.5f, 0.5f}, 100, {}};
  EXPECT_EQ(sprites().add(s), "");
  s.rect = {8, 8, 9, 8};
  EXPECT_EQ(sprites().add(s), "sprite \"test.icon\" has a rectangle outside its 16x16 texture");
  s.texture = "test.nothing";
  EXPECT_EQ(sprites().add(s), "sprite \"test.icon\" uses the unknown texture \"test.nothing\"");
  // Failure is told by an empty name, with the reason in the log.
  EXPECT_EQ(spriteFromTexture("test.nothing"), "");
  EXPECT_TRUE(rt.log().contains("cannot make a sprite of the unknown texture \"test.nothing\""));
}

}  // namespace
