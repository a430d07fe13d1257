/*
 * Checks the game's generated art: part winding, mesh normals, vehicle proportions, icons, panels
 * and materials. The builder test makes its own parts, while the Art fixture registers the art and
 * its tests look items up by name in the render catalogues. Two geometric helpers, the face normal
 * and the centroid, serve the winding checks, and a small ray caster serves the view of wheels
 * from the side. One test also compares a scene file with the vehicle layouts, so moving a wheel
 * in either place alone fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/render/render.hpp"
#include "game/art/mesh_builder.hpp"
#include "game/art/palette.hpp"
#include "game/art/register.hpp"
#include "game/art/textures.hpp"
#include "game/art/vehicles.hpp"

namespace {

using engine::core::Vec3;
using engine::render::Mesh;
using game::art::MeshBuilder;

// Here t is the place of a triangle's first index, a multiple of 3, not the triangle's number. The
// result is not normalised: its direction comes from the winding and its length is twice the area,
// so a collapsed triangle gives nearly zero.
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
    // A collapsed triangle, such as one at a pole or tip, has no direction to judge.
    if (n.length() < 1e-7f) continue;
    // Works for shapes whose faces can all be seen from the centre given. The assertion leaves
    // this helper only, so the caller goes on to its next part.
    ASSERT_GT(engine::core::dot(n, centroid(m, t) - centre), 0) << what << ": triangle " << t / 3 << " faces inwards";
  }
}

TEST(MeshBuilder, EveryPartIsWoundToFaceOutwards) {
  const Vec3 c{1, 2, 3};
  MeshBuilder box, bevel, cylinder, cone, sphere, torus, prism;
  box.box(c, {2, 1, 4}, {});
  bevel.bevelBox(c, {2, 1, 4}, 0.3f, {});
  // Starts half a length before c along its axis, so the part's middle is c; the cone below does
  // the same upwards.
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
  // Any point inside a convex part will do; this one is moved towards the base, where the cone is
  // wide.
  expectOutward(cone.mesh(), c + Vec3{0, -0.2f, 0}, "cone");
  expectOutward(sphere.mesh(), c, "sphere");
  expectOutward(prism.mesh(), c + Vec3{0, -0.3f, 0}, "prism");
  // A ring is tested against its tube's centre line.
  const Mesh& ring = torus.mesh();
  // The ring's own centre cannot serve, as the inner side of the tube rightly faces it. Each
  // centroid is taken back to the ring's frame, flattened and set at radius 2, which is the
  // nearest point of the tube's centre line, then turned back. A local centroid (2.3, 0, 0) gives
  // (2, 0, 0), so its face must point towards +x.
  for (std::size_t t = 0; t < ring.indices.size(); t += 3) {
    const Vec3 local = engine::core::Quat::axisAngle({1, 0, 0}, 0.7f).conjugate() * (centroid(ring, t) - c);
    const Vec3 flat = Vec3{local.x, 0, local.z}.normalized() * 2;
    const Vec3 tube = engine::core::Quat::axisAngle({1, 0, 0}, 0.7f) * flat + c;
    ASSERT_GT(engine::core::dot(faceNormal(ring, t), centroid(ring, t) - tube), 0) << "ring triangle " << t / 3;
  }
}

class Art : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops the log echoing; the lines are still kept, and the mesh test reads them.
    rt.log().setEcho(false);
    game::art::registerArt();
  }
  engine::core::Runtime rt;
};

TEST_F(Art, EveryMeshBuildsSoundWithNormalsThatAgreeWithItsWinding) {
  const auto names = game::art::meshNames();
  // Keeps the loop from passing because little or nothing was registered.
  ASSERT_GT(names.size(), 40u);
  for (const std::string& name : names) {
    auto mesh = engine::render::meshes().find(name);
    ASSERT_TRUE(mesh) << name;
    EXPECT_EQ(engine::render::validateMesh(*mesh), "") << name;
    ASSERT_GT(mesh->triangleCount(), 0u) << name;
    // Must stop the test on failure, since the loop below looks up normals by position index.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size()) << name;
    std::size_t disagree = 0;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
      const Vec3 face = faceNormal(*mesh, t);
      if (face.length() < 1e-7f) continue;
      // The first corner's normal stands for the triangle. On smooth parts it may lean away from
      // the face, so only the side it points to is compared.
      const Vec3 n = mesh->normals[mesh->indices[t]];
      EXPECT_NEAR(n.length(), 1, 1e-3) << name;
      if (engine::core::dot(face, n) <= 0) ++disagree;
    }
    EXPECT_EQ(disagree, 0u) << name << " has triangles wound against their normals";
  }
  // The message is built only on failure, so front() is not called on an empty log.
  EXPECT_TRUE(rt.log().lines().empty()) << rt.log().lines().front();
}

TEST_F(Art, VehiclesMatchTheirLayoutsAndStandOnTheirWheels) {
  for (const game::art::VehicleLayout& v : game::art::vehicleLayouts()) {
    const auto body = engine::render::meshes().find(v.body);
    ASSERT_TRUE(body) << v.body;
    const auto bounds = body->bounds();
    // Length runs along z, width along x and height along y. The tolerances leave room for details
    // that the layout's rounded size doesn't count.
    EXPECT_NEAR(bounds.max.z - bounds.min.z, v.size.z, 0.3f) << v.body;
    EXPECT_NEAR(bounds.max.x - bounds.min.x, v.size.x, 0.5f) << v.body;
    EXPECT_NEAR(bounds.max.y, v.size.y, 0.4f) << v.body;
    EXPECT_GE(bounds.min.y, 0.0f) << v.body << " reaches below the ground";
    ASSERT_EQ(v.wheels.size(), 4u) << v.body;
    const auto wheel = engine::render::meshes().find(v.wheel);
    ASSERT_TRUE(wheel) << v.wheel;
    // The wheel mesh is centred on its hub, so its highest point is its radius.
    EXPECT_NEAR(wheel->bounds().max.y, v.wheelRadius, 0.01f) << v.wheel;
    for (const Vec3& w : v.wheels) {
      // A hub one radius up puts the tyre's lowest point at height 0.
      EXPECT_FLOAT_EQ(w.y, v.wheelRadius) << v.body << ": wheels touch the ground";
      EXPECT_LT(std::fabs(w.z), v.size.z * 0.5f) << v.body;
      // The tyre stands just out of the body's side, its hub a little further.
      EXPECT_LE(std::fabs(w.x) + (wheel->bounds().max.x), v.size.x * 0.5f + 0.08f) << v.body;
    }
    // The parts a skin tints and the rest make up the whole body.
    const auto paint = engine::render::meshes().find(v.body + "_paint");
    const auto trim = engine::render::meshes().find(v.body + "_trim");
    ASSERT_TRUE(paint && trim) << v.body;
    // Only the counts are compared: a triangle left out of both parts, or put in both, changes the
    // sum.
    EXPECT_EQ(paint->triangleCount() + trim->triangleCount(), body->triangleCount()) << v.body;
    // Grey without hue, so a skin's colour shows as chosen.
    for (const auto& c : paint->colors) {
      ASSERT_FLOAT_EQ(c.r, c.g) << v.body;
      ASSERT_FLOAT_EQ(c.g, c.b) << v.body;
      ASSERT_GT(c.r, 0.7f) << v.body;
    }
  }
  // An unknown name gives null and doesn't throw; the showroom test relies on this for objects
  // that are not vehicles.
  EXPECT_EQ(game::art::vehicleLayout("no_such_bus"), nullptr);
}

// The colour of the first triangle of MESH (moved by OFFSET) that a ray from ORIGIN
// along DIR meets, if any.
struct Hit {
  // Measured in lengths of the ray's direction, so it is a true distance for the unit directions
  // used below.
  float distance;
  engine::core::Color color;
};
// Tries every triangle with the Möller-Trumbore test, where u and v are the hit's weights along
// the two edges and d its distance. The sign of the determinant is ignored, so triangles seen from
// behind count too.
std::optional<Hit> firstHit(const Mesh& m, Vec3 offset, Vec3 origin, Vec3 dir) {
  std::optional<Hit> best;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3 a = m.positions[m.indices[t]] + offset, b = m.positions[m.indices[t + 1]] + offset,
               c = m.positions[m.indices[t + 2]] + offset;
    const Vec3 e1 = b - a, e2 = c - a, p = engine::core::cross(dir, e2);
    const float det = engine::core::dot(e1, p);
    // The ray runs along the triangle's plane, or the triangle has no area; dividing would be
    // meaningless.
    if (std::fabs(det) < 1e-9f) continue;
    const Vec3 s = origin - a;
    const float u = engine::core::dot(s, p) / det;
    const Vec3 q = engine::core::cross(s, e1);
    const float v = engine::core::dot(dir, q) / det, d = engine::core::dot(e2, q) / det;
    // Drops points outside the triangle and those at or behind the origin.
    if (u < 0 || v < 0 || u + v > 1 || d <= 0) continue;
    // Takes the first corner's colour for the whole triangle; at equal distances the earlier
    // triangle stays.
    if (!best || d < best->distance) best = Hit{d, m.colors[m.indices[t]]};
  }
  return best;
}

// Whether C is BASE as a part's sides or either of its end caps show it.
bool partColour(engine::core::Color c, engine::core::Color base) {
  // The comparison is exact, so the factors here must be the very ones the mesh's colours were
  // shaded with.
  return c == base || c == game::art::shade(base, 1.05f) || c == game::art::shade(base, 0.9f);
}

TEST_F(Art, FromTheSideEveryWheelShowsARoundTyreInFrontOfItsArch) {
  namespace pal = game::art::palette;
  for (const game::art::VehicleLayout& v : game::art::vehicleLayouts()) {
    const auto body = engine::render::meshes().find(v.body);
    const auto wheel = engine::render::meshes().find(v.wheel);
    ASSERT_TRUE(body && wheel) << v.body;
    // A bus's wheels are objects of their own at its layout's places; a car's are in its body.
    const bool separate = v.body.rfind("bus_", 0) == 0;
    for (const Vec3& w : v.wheels) {
      // The ray starts 10 out on the wheel's own side and looks straight in, so it meets the outer
      // face first.
      const float side = w.x > 0 ? 1.0f : -1.0f;
      auto look = [&](float dy, float dz) {
        const Vec3 from{side * 10, w.y + dy, w.z + dz}, dir{-side, 0, 0};
        std::optional<Hit> hit = firstHit(*body, {}, from, dir);
        if (separate) {
          // The wheel mesh lies round its own hub, so it is moved to its layout place. The nearer
          // of wheel and body wins, which is how an arch covering the tyre would show up.
          std::optional<Hit> onWheel = firstHit(*wheel, w, from, dir);
          if (onWheel && (!hit || onWheel->distance < hit->distance)) hit = onWheel;
        }
        return hit;
      };
      // All round the tread, between rim and edge, the tyre is what one sees.
      for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees at 0.85 of the radius; for i = 2 the ray passes 0.85 radii straight
        // above the hub, just under the arch.
        const float a = 2 * engine::core::kPi * static_cast<float>(i) / 8, r = v.wheelRadius * 0.85f;
        const auto hit = look(std::sin(a) * r, std::cos(a) * r);
        ASSERT_TRUE(hit) << v.body;
        EXPECT_TRUE(partColour(hit->color, pal::kTyre))
            << v.body << " wheel at z " << w.z << ", " << i << " eighths round";
      }
      // Its rim shows within, and beyond the tread it is no longer the tyre.
      const auto rim = look(0, v.wheelRadius * 0.45f);
      ASSERT_TRUE(rim) << v.body;
      EXPECT_TRUE(partColour(rim->color, pal::kRim)) << v.body;
      // At 1.2 radii above the hub the ray may meet bodywork or nothing at all; both are accepted.
      const auto over = look(v.wheelRadius * 1.2f, 0);
      EXPECT_TRUE(!over || !partColour(over->color, pal::kTyre)) << v.body;
    }
  }
}

// The vehicle screen stands each bus's tyres where its body's layout has them, so they
// show in front of the arches as above.
TEST_F(Art, TheShowroomsTyresStandAtTheirLayoutsPlaces) {
  // KERB_SOURCE_DIR is a string fixed when the test is built, so the file is found whatever
  // directory the test runs from.
  std::ifstream in(std::string(KERB_SOURCE_DIR) + "/content/scenes/VehicleSelection.json");
  ASSERT_TRUE(in);
  const nlohmann::json scene = nlohmann::json::parse(in);
  // Gives the mesh of the first MeshRenderer, or an empty string if there is none.
  auto meshOf = [](const nlohmann::json& o) {
    for (const auto& c : o.value("components", nlohmann::json::array()))
      if (c.value("type", "") == "MeshRenderer") return c.value("mesh", std::string());
    return std::string();
  };
  int checked = 0;
  // A std::function, because the lambda calls itself. A failed ASSERT inside leaves only the
  // current call, and the walk goes on with the remaining objects.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
    const auto children = o.value("children", nlohmann::json::array());
    // A vehicle is known by its own mesh or, when split into parts, by its Paint child:
    // "bus_city_paint" gives "bus_city".
    std::string body = meshOf(o);
    for (const auto& c : children)
      if (c.value("name", "") == "Paint") body = meshOf(c).substr(0, meshOf(c).rfind("_paint"));
    const game::art::VehicleLayout* layout = body.empty() ? nullptr : game::art::vehicleLayout(body);
    for (const auto& c : children) {
      const std::string name = c.value("name", "");
      if (layout && name.rfind("Wheel", 0) == 0) {
        // The number after "Wheel" is the index into the layout's wheels, so "Wheel2" is checked
        // against wheels[2]. A name without a number makes stoul throw.
        const size_t k = std::stoul(name.substr(5));
        ASSERT_LT(k, layout->wheels.size()) << body;
        const auto& tyre = c.at("children").at(0);
        ASSERT_EQ(meshOf(tyre), layout->wheel) << body;
        // The tyre is offset sideways inside its wheel object, so the two x values are added; z is
        // read from the wheel object alone.
        const float x = c["position"][0].get<float>() + tyre["position"][0].get<float>();
        EXPECT_NEAR(x, layout->wheels[k].x, 0.01f) << body << " " << name;
        EXPECT_NEAR(c["position"][2].get<float>(), layout->wheels[k].z, 0.01f) << body << " " << name;
        ++checked;
      }
      walk(c);
    }
  };
  for (const auto& o : scene.at("objects")) walk(o);
  // Without the count, renamed objects would match nothing and the test would pass unchecked.
  EXPECT_EQ(checked, 20) << "five buses of four wheels";
}

TEST_F(Art, IconsAreShapesOnClearGround) {
  for (const std::string& name : game::art::iconNames()) {
    auto texture = engine::render::textures().find(name);
    ASSERT_TRUE(texture) << name;
    EXPECT_EQ(engine::render::validateTexture(*texture), "") << name;
    EXPECT_EQ(texture->pixel(0, 0).a, 0) << name << ": the corner is clear";
    // Counts nearly opaque pixels, each comparison adding 0 or 1. The share must be over 0.12 and
    // under 0.9: for a 64 by 64 icon, 492 to 3686 of 4096 pixels. That rejects both an almost
    // empty icon and a filled square.
    int solid = 0;
    for (int y = 0; y < texture->height; ++y)
      for (int x = 0; x < texture->width; ++x) solid += texture->pixel(x, y).a > 0.9f;
    const float share = static_cast<float>(solid) / static_cast<float>(texture->width * texture->height);
    EXPECT_GT(share, 0.12f) << name;
    EXPECT_LT(share, 0.9f) << name;
    EXPECT_TRUE(engine::render::sprites().has(name)) << name;
  }
  // Unlike vehicleLayout(), an unknown icon name throws.
  EXPECT_THROW(game::art::icon("icon_none"), std::invalid_argument);
}

TEST_F(Art, PanelsSliceAndMaterialsNameTheirTextures) {
  const engine::render::Sprite* panel = engine::render::sprites().find("ui_panel");
  ASSERT_TRUE(panel);
  // A border of zero would leave the panel no left edge to keep unstretched when it is sliced.
  EXPECT_GT(panel->border.left, 0);
  for (const char* name :
       {"art_world", "art_grass", "art_vehicle", "art_paint", "art_marker_volume", "art_map_marker"}) {
    const engine::render::Material* m = engine::render::materialCatalog().find(name);
    ASSERT_TRUE(m) << name;
    // A material may go without a texture, but one that names a texture must name a registered
    // one.
    if (!m->texture.empty()) {
      EXPECT_TRUE(engine::render::textures().has(m->texture)) << name;
    }
  }
  // The result can be used unchecked, as the loop above has already stopped the test if this
  // material is missing.
  EXPECT_TRUE(engine::render::materialCatalog().find("art_marker_volume")->transparent);
  EXPECT_TRUE(engine::render::textures().find("surface_grain")->repeat);
}

TEST_F(Art, RegisteringAgainChangesNothing) {
  // Compares what find() returns, not the mesh's contents, so building an identical mesh again
  // would fail too.
  const auto before = engine::render::meshes().find("bus_city");
  game::art::registerArt();
  EXPECT_EQ(engine::render::meshes().find("bus_city"), before);
}

}  // namespace
