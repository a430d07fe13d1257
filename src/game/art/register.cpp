/*
 * Builds tables that pair each mesh and texture name with a function that makes it, and hands them
 * to the engine's libraries. registerArt is the way in: it walks the mesh table, then the texture
 * table, then adds the sprites and materials that refer to those textures by name, and finally the
 * route materials and the sounds. meshNames and textureNames walk the same two tables, so a new
 * entry shows up in them without further work. The tables are rebuilt on each call and hold only
 * functions, so listing or registering names makes no mesh and paints no texture.
 */
#include "game/art/register.hpp"

#include <functional>
#include <utility>

#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "game/art/props.hpp"
#include "game/art/sounds.hpp"
#include "game/art/textures.hpp"
#include "game/art/vehicles.hpp"
#include "game/art/world.hpp"

namespace game::art {

namespace {

using engine::render::Material;
using engine::render::Mesh;

// Entries that need arguments are wrapped in lambdas, since the library's generators take none;
// the rest are plain functions from the art headers. The names are what scene files write, so
// renaming one breaks the scenes that use it.
std::vector<std::pair<std::string, std::function<Mesh()>>> meshGenerators() {
  std::vector<std::pair<std::string, std::function<Mesh()>>> out = {
      {"wheel_bus", [] { return wheelMesh(0.52f, kBusWheelWidth, true); }},
      {"wheel_car", [] { return wheelMesh(0.33f, kCarWheelWidth, false); }},
      {"road_straight", roadStraight},
      {"road_open_left", roadOpenLeft},
      {"road_junction", roadJunction},
      {"road_plain", roadPlain},
      {"pavement", pavementPiece},
      {"ground_grass", grassGround},
      {"tree_round", treeRound},
      {"tree_pine", treePine},
      {"lamp_post", lampPost},
      {"bus_stop", busStop},
      {"parking_bay_bus", [] { return parkingBay(3.6f, 14.0f); }},
      {"parking_bay_car", [] { return parkingBay(2.6f, 5.5f); }},
      {"marker_post", markerPost},
      {"barrier_base", barrierBase},
      {"fence", fence},
      {"barrier_arm", barrierArm},
      {"station", station},
      {"station_door", stationDoor},
      {"checkpoint_ring", checkpointRing},
      {"arrow_ground", groundArrow},
      {"map_marker", mapMarker},
      {"marker_volume", markerVolume},
      {"map_route", mapRoute},
      {"guide_arrow", guideArrow},
      {"map_target", mapTarget},
      {"firework_rocket", fireworkRocket},
      {"traffic_cone", trafficCone},
  };
  // Each vehicle layout gives three meshes: the body under its own name, and the parts under that
  // name with "_paint" and "_trim", so that a part can carry a material of its own. The lambdas
  // copy v because they run long after this loop, and after the reference it holds, are gone.
  for (const VehicleLayout& v : vehicleLayouts()) {
    out.emplace_back(v.body, [v] { return vehicleMesh(v, ""); });
    out.emplace_back(v.body + "_paint", [v] { return vehicleMesh(v, "paint"); });
    out.emplace_back(v.body + "_trim", [v] { return vehicleMesh(v, "trim"); });
  }
  // These counts fix which names exist: passenger_0 to passenger_5, and firework_burst_0 to
  // firework_burst_3 below. The number is captured by value, so each generator keeps its own
  // variant rather than the loop's last.
  for (int i = 0; i < 6; ++i) out.emplace_back("passenger_" + std::to_string(i), [i] { return passenger(i); });
  for (int i = 0; i < 4; ++i) out.emplace_back("firework_burst_" + std::to_string(i), [i] { return fireworkBurst(i); });
  // Nine buildings, of 2, 4 and 6 storeys with three variants each. The name holds the plain
  // variant, but the generator gets variant + storeys: building_4_1 calls building(4, 5), so
  // heights with the same variant number still pass different values.
  for (int storeys = 2; storeys <= 6; storeys += 2)
    for (int variant = 0; variant < 3; ++variant)
      out.emplace_back("building_" + std::to_string(storeys) + "_" + std::to_string(variant),
                       [storeys, variant] { return building(storeys, variant + storeys); });
  return out;
}

// A texture's name and painter with its size stated beside them, so the library is told the size
// without the painter having run. The size must match what make really paints; both sides use the
// same constants for that.
struct TextureMaker {
  std::string name;
  std::function<Texture()> make;
  engine::render::TextureSize size;
};

// The grain textures differ in strength and seed, so the two patterns are not the same noise made
// louder.
std::vector<TextureMaker> textureGenerators() {
  std::vector<TextureMaker> out = {
      {"surface_grain", [] { return surfaceGrain(0.05f, 7); }, {kGrainSize, kGrainSize}},
      {"surface_grain_strong", [] { return surfaceGrain(0.12f, 11); }, {kGrainSize, kGrainSize}},
      {"ui_panel", uiPanel, {kPanelSize, kPanelSize}},
      {"ui_button", uiButton, {kPanelSize, kPanelSize}},
      {"ui_circle", uiCircle, {kCircleSize, kCircleSize}},
      {"ui_bar", uiBar, {kBarWidth, kBarHeight}},
  };
  // Icons come from the list in the textures code, so a new icon needs no entry here. The lambda
  // copies the name, which it looks up again when the icon is painted.
  for (const std::string& name : iconNames())
    out.push_back({name, [name] { return icon(name); }, {kIconSize, kIconSize}});
  return out;
}

// Fills the material catalog through one local helper. Its two flags stand side by side in each
// call, transparent first and unlit second, and are easily swapped.
void addMaterials() {
  auto& catalog = engine::render::materialCatalog();
  auto add = [&](std::string name, engine::core::Color color, std::string texture, bool transparent, bool unlit) {
    Material m;
    m.name = std::move(name);
    m.color = color;
    m.texture = std::move(texture);
    m.transparent = transparent;
    m.unlit = unlit;
    catalog.add(m);
  };
  // World meshes carry their colours in their vertices; the grain keeps large
  // surfaces from looking flat.
  add("art_world", {1, 1, 1, 1}, "surface_grain", false, false);
  add("art_grass", {1, 1, 1, 1}, "surface_grain_strong", false, false);
  add("art_vehicle", {1, 1, 1, 1}, "", false, false);
  // A vehicle's paint part in the colour a skin gives it.
  add("art_paint", {1, 1, 1, 1}, "", false, false);
  // Fleet liveries for buses that share a body with another of the fleet.
  add("art_livery_blue", {0.16f, 0.42f, 0.86f, 1}, "", false, false);
  add("art_livery_red", {0.86f, 0.2f, 0.18f, 1}, "", false, false);
  // The trigger markers need the transparent flag as well as an alpha below one; they are also
  // unlit, so shading does not alter their signal colour.
  add("art_marker_volume", {0.25f, 1, 0.45f, 0.32f}, "", true, true);
  add("art_marker_fail", {1, 0.25f, 0.2f, 0.32f}, "", true, true);
  add("art_map_marker", {1, 1, 1, 1}, "", false, true);
  add("art_glow", {1, 1, 1, 1}, "", false, true);
  // Transparent like the markers, but lit, so the ring still shows its round shape.
  add("art_ring", {1, 1, 1, 0.85f}, "", true, false);
  // Surfaces and props of the parking lots, painted on the plain white box.
  add("art_water", {0.16f, 0.4f, 0.58f, 1}, "surface_grain", false, false);
  add("art_rock", {0.52f, 0.5f, 0.47f, 1}, "surface_grain_strong", false, false);
  add("art_concrete", {0.76f, 0.75f, 0.72f, 1}, "surface_grain", false, false);
  add("art_sand", {0.86f, 0.8f, 0.62f, 1}, "surface_grain_strong", false, false);
  add("art_snow", {0.94f, 0.95f, 0.97f, 1}, "surface_grain", false, false);
  add("art_brick", {0.66f, 0.32f, 0.24f, 1}, "surface_grain_strong", false, false);
  add("art_container_red", {0.78f, 0.22f, 0.16f, 1}, "surface_grain", false, false);
  add("art_container_blue", {0.16f, 0.36f, 0.7f, 1}, "surface_grain", false, false);
  add("art_container_green", {0.2f, 0.55f, 0.32f, 1}, "surface_grain", false, false);
  add("art_hit_marker", {1, 0.15f, 0.1f, 0.55f}, "", true, true);
}

// Icons and the round button become sprites of their whole texture; the panels, the button and the
// bar are added by hand because they need borders.
void addSprites() {
  auto& sprites = engine::render::sprites();
  for (const std::string& name : iconNames()) engine::render::spriteFromTexture(name);
  for (const char* name : {"ui_circle"}) engine::render::spriteFromTexture(name);
  // Nine-slice panels: the rounded corners stay their size.
  auto sliced = [&](const char* name, float w, float h, float border) {
    // Sprite and texture share one name. The rectangle spans the whole texture, and the same
    // border is used on all four sides.
    engine::render::Sprite s;
    s.name = name;
    s.texture = name;
    s.rect = {0, 0, w, h};
    s.border = {border, border, border, border};
    sprites.add(s);
  };
  // The border has to reach past the painted corners, or they would be stretched: uiPanel rounds
  // its outer shape by 20 pixels, and 22 clears that.
  sliced("ui_panel", kPanelSize, kPanelSize, 22);
  sliced("ui_button", kPanelSize, kPanelSize, 22);
  // The bar's border equals its corner radius of 15. On a shape 32 pixels high that leaves two
  // rows between the upper and lower borders.
  sliced("ui_bar", kBarWidth, kBarHeight, 15);
}

}  // namespace

// Names come in table order: the fixed entries first, then vehicles, passengers, bursts and
// buildings.
std::vector<std::string> meshNames() {
  std::vector<std::string> out;
  for (const auto& [name, generator] : meshGenerators()) out.push_back(name);
  return out;
}

std::vector<std::string> textureNames() {
  std::vector<std::string> out;
  for (const TextureMaker& t : textureGenerators()) out.push_back(t.name);
  return out;
}

// Meshes and textures whose name is already known are skipped, so a second call leaves the first
// generators in place, and so does art registered earlier under the same name.
void registerArt() {
  auto& meshes = engine::render::meshes();
  for (auto& [name, generator] : meshGenerators())
    if (!meshes.has(name)) meshes.addGenerator(name, generator);
  auto& textures = engine::render::textures();
  // Made on first use: a scene paints only what it shows, after its first frame is up.
  for (TextureMaker& t : textureGenerators())
    if (!textures.has(t.name)) textures.addGenerator(t.name, std::move(t.make), t.size);
  // Sprites come after the textures because they are made from textures by name.
  addSprites();
  addMaterials();
  addRouteMaterials();
  registerSounds();
}

}  // namespace game::art
