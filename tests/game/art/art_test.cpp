/*
 * Checks the generated art: the mesh builder's parts, the registered meshes, the vehicles against
 * their layouts, the icons, and the materials. Winding is the main concern, tested by comparing
 * each triangle's normal with a direction known to point outwards or with the stored vertex
 * normals. The builder test needs no setup, while the others use a fixture that registers the art
 * first and then look everything up by name in the render catalogues.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/render/render.hpp"
#include "game/art/mesh_builder.hpp"
#include "game/art/register.hpp"
#include "game/art/textures.hpp"
#include "game/art/vehicles.hpp"

namespace {

using engine::core::Vec3;
using engine::render::Mesh;
using game::art::MeshBuilder;

// T is the position of the triangle's first index, so callers step by 3. The cross product is not
// normalised: its direction follows the winding and its length is twice the area, which lets
// callers spot triangles without area.
Vec3 faceNormal(const Mesh& m, std::size_t t) {
  const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
  return engine::core::cross(b - a, c - a);
}

Vec3 centroid(const Mesh& m, std::size_t t) {
  return (m.positions[m.indices[t]] + m.positions[m.indices[t + 1]] + m.positions[m.indices[t + 2]]) / 3;
}

// Triangles of a closed part round CENTRE all face away from it.
void expectOutward(const Mesh& m, Vec3 centre, const char* what) {
  // Without this an empty mesh would pass, as the loop would have nothing to check.
  ASSERT_FALSE(m.indices.empty()) << what;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 n = faceNormal(m, t);
    // A triangle with almost no area has no usable direction.
    if (n.length() < 1e-7f) continue;
    // Holds for a part whose every face can be seen from CENTRE, which is why a ring cannot be
    // tested this way.
    ASSERT_GT(engine::core::dot(n, centroid(m, t) - centre), 0) << what << ": triangle " << t / 3 << " faces inwards";
  }
}

TEST(MeshBuilder, EveryPartIsWoundToFaceOutwards) {
  const Vec3 c{1, 2, 3};
  MeshBuilder box, bevel, cylinder, cone, sphere, torus, prism;
  box.box(c, {2, 1, 4}, {});
  bevel.bevelBox(c, {2, 1, 4}, 0.3f, {});
  // Starts half its length before c along x, so the finished part is centred on c.
  cylinder.cylinder(c - Vec3{0.5f, 0, 0}, {1, 0, 0}, 0.4f, 1, 12, {});
  cone.cone(c - Vec3{0, 0.5f, 0}, {0, 1, 0}, 0.5f, 1, 12, {});
  sphere.sphere(c, 0.8f, 8, 12, {});
  torus.setFrame(c, engine::core::Quat::axisAngle({1, 0, 0}, 0.7f));
  torus.torus({}, 2, 0.3f, 24, 8, {});
  prism.setFrame(c);
  prism.extrude({{0, 1}, {-1, -1}, {1, -1}}, -0.5f, 0.5f, {});  // clockwise given: walked backwards
  expectOutward(box.mesh(), c, "box");
  expectOutward(bevel.mesh(), c, "bevelled box");
  expectOutward(cylinder.mesh(), c, "cylinder");
  // The test point only has to lie inside the solid. It is moved down towards the wide base, where
  // a cone has most of its volume.
  expectOutward(cone.mesh(), c + Vec3{0, -0.2f, 0}, "cone");
  expectOutward(sphere.mesh(), c, "sphere");
  expectOutward(prism.mesh(), c + Vec3{0, -0.3f, 0}, "prism");
  // A ring is tested against its tube's centre line.
  const Mesh& ring = torus.mesh();
  for (std::size_t t = 0; t < ring.indices.size(); t += 3) {
    // Undoes the ring's tilt, so that its plane is local xz. Dropping y and scaling to the main
    // radius 2 gives the nearest point on the tube's centre line, which is then turned back.
    // Measured from the ring's own centre, the inner half would seem to face inwards.
    const Vec3 local = engine::core::Quat::axisAngle({1, 0, 0}, 0.7f).conjugate() * (centroid(ring, t) - c);
    const Vec3 flat = Vec3{local.x, 0, local.z}.normalized() * 2;
    const Vec3 tube = engine::core::Quat::axisAngle({1, 0, 0}, 0.7f) * flat + c;
    ASSERT_GT(engine::core::dot(faceNormal(ring, t), centroid(ring, t) - tube), 0) << "ring triangle " << t / 3;
  }
}

class Art : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.log().setEcho(false);
    game::art::registerArt();
  }
  engine::core::Runtime rt;
};

TEST_F(Art, EveryMeshBuildsSoundWithNormalsThatAgreeWithItsWinding) {
  const auto names = game::art::meshNames();
  // A lower bound, so meshes can be added freely, yet an almost empty catalogue does not pass the
  // loop below unnoticed.
  ASSERT_GT(names.size(), 40u);
  for (const std::string& name : names) {
    auto mesh = engine::render::meshes().find(name);
    ASSERT_TRUE(mesh) << name;
    EXPECT_EQ(engine::render::validateMesh(*mesh), "") << name;
    ASSERT_GT(mesh->triangleCount(), 0u) << name;
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size()) << name;
    std::size_t disagree = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
      const Vec3 face = faceNormal(*mesh, t);
      if (face.length() < 1e-7f) continue;
      // Only the triangle's first vertex is compared. A smoothed normal may lean away from the
      // face, so any positive dot product counts as agreement.
      const Vec3 n = mesh->normals[mesh->indices[t]];
      EXPECT_NEAR(n.length(), 1, 1e-3) << name;
      if (engine::core::dot(face, n) <= 0) ++disagree;
    }
    EXPECT_EQ(disagree, 0u) << name << " has triangles wound against their normals";
  }
  // The message is evaluated only if the check fails, so front() is not called on an empty log.
  EXPECT_TRUE(rt.log().lines().empty()) << rt.log().lines().front();
}

TEST_F(Art, VehiclesMatchTheirLayoutsAndStandOnTheirWheels) {
  for (const game::art::VehicleLayout& v : game::art::vehicleLayouts()) {
    const auto body = engine::render::meshes().find(v.body);
    ASSERT_TRUE(body) << v.body;
    const auto bounds = body->bounds();
    EXPECT_NEAR(bounds.max.z - bounds.min.z, v.size.z, 0.3f) << v.body;
    EXPECT_NEAR(bounds.max.x - bounds.min.x, v.size.x, 0.5f) << v.body;
    // Compares the top alone with the height, since the body is modelled upwards from the ground
    // at y 0.
    EXPECT_NEAR(bounds.max.y, v.size.y, 0.4f) << v.body;
    EXPECT_GE(bounds.min.y, 0.0f) << v.body << " reaches below the ground";
    ASSERT_EQ(v.wheels.size(), 4u) << v.body;
    const auto wheel = engine::render::meshes().find(v.wheel);
    ASSERT_TRUE(wheel) << v.wheel;
    // The wheel mesh is centred on its axle, so its highest point is one radius up.
    EXPECT_NEAR(wheel->bounds().max.y, v.wheelRadius, 0.01f) << v.wheel;
    for (const Vec3& w : v.wheels) {
      // An axle at the height of the radius puts the bottom of the wheel at y 0.
      EXPECT_FLOAT_EQ(w.y, v.wheelRadius) << v.body << ": wheels touch the ground";
      EXPECT_LT(std::fabs(w.z), v.size.z * 0.5f) << v.body;
      // Adds the wheel's half width to its offset, so the outer side may stand out at most 0.05
      // beyond the body.
      EXPECT_LE(std::fabs(w.x) + (wheel->bounds().max.x), v.size.x * 0.5f + 0.05f) << v.body;
    }
    // The parts a skin tints and the rest make up the whole body.
    const auto paint = engine::render::meshes().find(v.body + "_paint");
    const auto trim = engine::render::meshes().find(v.body + "_trim");
    ASSERT_TRUE(paint && trim) << v.body;
    // Compares counts only: a triangle lost from both parts, or present in both, would change the
    // sum.
    EXPECT_EQ(paint->triangleCount() + trim->triangleCount(), body->triangleCount()) << v.body;
    // Grey without hue, so a skin's colour shows as chosen.
    for (const auto& c : paint->colors) {
      ASSERT_FLOAT_EQ(c.r, c.g) << v.body;
      ASSERT_FLOAT_EQ(c.g, c.b) << v.body;
      ASSERT_GT(c.r, 0.7f) << v.body;
    }
  }
  EXPECT_EQ(game::art::vehicleLayout("no_such_bus"), nullptr);
}

TEST_F(Art, IconsAreShapesOnClearGround) {
  for (const std::string& name : game::art::iconNames()) {
    auto texture = engine::render::textures().find(name);
    ASSERT_TRUE(texture) << name;
    EXPECT_EQ(engine::render::validateTexture(*texture), "") << name;
    EXPECT_EQ(texture->pixel(0, 0).a, 0) << name << ": the corner is clear";
    // Counts nearly opaque pixels. The share must lie between 12% and 90%, which catches both an
    // almost blank icon and a filled square.
    int solid = 0;
    for (int y = 0; y < texture->height; ++y)
      for (int x = 0; x < texture->width; ++x) solid += texture->pixel(x, y).a > 0.9f;
    const float share = static_cast<float>(solid) / static_cast<float>(texture->width * texture->height);
    EXPECT_GT(share, 0.12f) << name;
    EXPECT_LT(share, 0.9f) << name;
    // Each icon must also be a sprite under the same name, as the HUD refers to it that way.
    EXPECT_TRUE(engine::render::sprites().has(name)) << name;
  }
  EXPECT_THROW(game::art::icon("icon_none"), std::invalid_argument);
}

TEST_F(Art, PanelsSliceAndMaterialsNameTheirTextures) {
  const engine::render::Sprite* panel = engine::render::sprites().find("ui_panel");
  ASSERT_TRUE(panel);
  // Slicing needs a border that keeps its size while the middle stretches.
  EXPECT_GT(panel->border.left, 0);
  for (const char* name :
       {"art_world", "art_grass", "art_vehicle", "art_paint", "art_marker_volume", "art_map_marker"}) {
    const engine::render::Material* m = engine::render::materialCatalog().find(name);
    ASSERT_TRUE(m) << name;
    // An empty name means the material has no texture, so there is nothing to look up.
    if (!m->texture.empty()) {
      EXPECT_TRUE(engine::render::textures().has(m->texture)) << name;
    }
  }
  EXPECT_TRUE(engine::render::materialCatalog().find("art_marker_volume")->transparent);
  EXPECT_TRUE(engine::render::textures().find("surface_grain")->repeat);
}

TEST_F(Art, RegisteringAgainChangesNothing) {
  const auto before = engine::render::meshes().find("bus_city");
  // SetUp has already registered the art, so this is the second call, and the mesh found must
  // still be the earlier one.
  game::art::registerArt();
  EXPECT_EQ(engine::render::meshes().find("bus_city"), before);
}

}  // namespace
