/*
 * Builds a street scene that shows the art together: ground, road, buildings, vehicles, a parking
 * bay, a camera and a HUD. makeShowcase() places the world through small helpers that create an
 * object and return it for further changes, then adds the HUD and hands the scene to the caller
 * without starting it. Meshes, materials and sprites are given by name only, so the art has to be
 * registered under those names.
 */
#include "showcase.hpp"

#include <string>

#include "engine/core/gameobject.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/art/vehicles.hpp"

namespace arttest {

using engine::core::GameObject;
using engine::core::Quat;
using engine::core::Scene;
using engine::core::Vec2;
using engine::core::Vec3;

namespace {

// AT and YAW are relative to PARENT when there is one, otherwise to the world. The object takes
// the mesh's name.
GameObject& prop(Scene& s, const std::string& mesh, Vec3 at, float yaw = 0, const std::string& material = "art_world",
                 GameObject* parent = nullptr) {
  GameObject& o = s.createObject(mesh, parent);
  o.transform().setLocalPosition(at);
  o.transform().setLocalRotation(Quat::yaw(yaw));
  auto& r = o.addComponent<engine::render::MeshRenderer>();
  r.mesh = mesh;
  r.materialName = material;
  return o;
}

void vehicle(Scene& s, const std::string& body, Vec3 at, float yaw) {
  GameObject& v = prop(s, body, at, yaw, "art_vehicle");
  // An unknown name gives null, so BODY must be a vehicle that has a layout.
  const game::art::VehicleLayout* layout = game::art::vehicleLayout(body);
  // The wheels are children of the body, so the layout's positions hold unchanged when the vehicle
  // is moved or turned.
  for (const Vec3& w : layout->wheels) prop(s, layout->wheel, w, 0, "art_vehicle", &v);
}

void hudImage(Scene& s, GameObject& canvas, const std::string& sprite, Vec2 anchor, Vec2 position, Vec2 size,
              engine::core::Color color = {1, 1, 1, 0.9f}) {
  GameObject& o = s.createObject(sprite, &canvas);
  auto& r = o.addComponent<engine::ui::RectTransform>();
  // Both anchors meet in one point, so POSITION is an offset from it. Icons at the right or top
  // edge therefore need negative offsets: 80 wide at -60 leaves a margin of 20.
  r.anchorMin = r.anchorMax = anchor;
  r.sizeDelta = size;
  r.setAnchoredPosition(position);
  auto& image = o.addComponent<engine::ui::Image>();
  image.sprite = sprite;
  image.color = color;
}

void hud(Scene& s) {
  GameObject& canvasObject = s.createObject("HUD");
  canvasObject.addComponent<engine::ui::Canvas>();
  canvasObject.addComponent<engine::ui::RectTransform>();
  hudImage(s, canvasObject, "icon_arrow_left", {0, 0}, {110, 110}, {150, 150});
  hudImage(s, canvasObject, "icon_arrow_right", {0, 0}, {280, 110}, {150, 150});
  hudImage(s, canvasObject, "icon_pedal_brake", {1, 0}, {-290, 100}, {130, 130});
  hudImage(s, canvasObject, "icon_pedal_gas", {1, 0}, {-120, 120}, {150, 170});
  hudImage(s, canvasObject, "icon_pause", {1, 1}, {-60, -60}, {80, 80});
  hudImage(s, canvasObject, "icon_camera", {1, 1}, {-160, -60}, {80, 80});
  hudImage(s, canvasObject, "icon_horn", {1, 0}, {-210, 260}, {90, 90});
  // Drawn fully opaque, unlike the controls, which use the default alpha of 0.9.
  hudImage(s, canvasObject, "icon_coin", {0, 1}, {50, -50}, {64, 64}, {1, 1, 1, 1});

  GameObject& bar = s.createObject("DamageBar", &canvasObject);
  auto& br = bar.addComponent<engine::ui::RectTransform>();
  br.anchorMin = br.anchorMax = {0.5f, 1};
  br.sizeDelta = {360, 34};
  br.setAnchoredPosition({0, -45});
  auto& back = bar.addComponent<engine::ui::Image>();
  back.sprite = "ui_bar";
  back.sliced = true;
  back.color = {0.1f, 0.12f, 0.18f, 0.7f};
  GameObject& fill = s.createObject("Fill", &bar);
  auto& fr = fill.addComponent<engine::ui::RectTransform>();
  fr.anchorMin = {0, 0};
  fr.anchorMax = {1, 1};
  // Stretched over the bar and 8 smaller each way, which leaves a rim of 4 pixels: 352 by 26
  // inside 360 by 34.
  fr.sizeDelta = {-8, -8};
  auto& fi = fill.addComponent<engine::ui::Image>();
  fi.sprite = "ui_bar";
  fi.color = {1, 235.0f / 255, 4.0f / 255, 1};
  fi.fillMethod = engine::ui::FillMethod::Horizontal;
  fi.setFillAmount(0.66f);

  GameObject& coins = s.createObject("Coins", &canvasObject);
  auto& cr = coins.addComponent<engine::ui::RectTransform>();
  cr.anchorMin = cr.anchorMax = {0, 1};
  // With the pivot at the left edge, the number starts at x 95 and grows to the right. The coin
  // ends at 50 + 32 = 82, so 13 pixels stay free between them.
  cr.pivot = {0, 0.5f};
  cr.sizeDelta = {200, 50};
  cr.setAnchoredPosition({95, -50});
  auto& text = coins.addComponent<engine::ui::Text>();
  text.text = "1250";
  text.fontSize = 40;
  text.alignment = engine::ui::TextAnchor::MiddleLeft;
}

}  // namespace

std::unique_ptr<Scene> makeShowcase() {
  auto scene = std::make_unique<Scene>("showcase", 0);
  // Refers to the scene itself, not to the pointer, so it stays good until the return hands over
  // ownership.
  Scene& s = *scene;
  GameObject& sun = s.createObject("Sun");
  sun.transform().setLocalRotation(Quat::euler({50, -35, 0}));
  sun.addComponent<engine::render::Light>();

  prop(s, "ground_grass", {0, 0, 0}, 0, "art_grass");
  // Thirteen pieces, 10 apart, cover z from -60 to 60.
  for (int i = -6; i <= 6; ++i) prop(s, "road_straight", {0, 0, 10.0f * static_cast<float>(i)});
  for (int i = -3; i <= 3; ++i) {
    const float z = 20.0f * static_cast<float>(i);
    // The first number runs through 2, 4 and 6, the second through 0 to 2. Adding 3 or 4 keeps the
    // remainder from going negative, and swapping the two shifts makes the sides differ: at i = -3
    // the left is building_2_1 and the right building_4_0.
    prop(s, "building_" + std::to_string(2 + 2 * ((i + 3) % 3)) + "_" + std::to_string((i + 4) % 3), {-17, 0, z}, 90);
    prop(s, "building_" + std::to_string(2 + 2 * ((i + 4) % 3)) + "_" + std::to_string((i + 3) % 3), {17, 0, z}, -90);
    // For a negative odd i the remainder is -1, which still counts as true, so the trees alternate
    // along the whole street.
    prop(s, i % 2 ? "tree_round" : "tree_pine", {-8.5f, 0.15f, z + 10});
    prop(s, "lamp_post", {7.2f, 0.15f, z + 4}, -90);
  }
  prop(s, "bus_stop", {7.5f, 0.15f, 14}, -90);
  for (int i = 0; i < 4; ++i)
    prop(s, "passenger_" + std::to_string(i),
         {6.0f + 0.3f * static_cast<float>(i % 2), 0.15f, 12.0f + 1.1f * static_cast<float>(i)},
         -90.0f + 20.0f * static_cast<float>(i));
  vehicle(s, "bus_city", {1.8f, 0, 2}, 0);
  // Vehicles at x -1.8 are turned by 180 to drive against those at 1.8.
  vehicle(s, "car_sedan", {-1.8f, 0, 18}, 180);
  vehicle(s, "car_taxi", {-1.8f, 0, 32}, 180);
  vehicle(s, "car_hatch", {1.8f, 0, 26}, 0);
  prop(s, "parking_bay_bus", {1.8f, 0, 42});
  // Posts at the four corners of the bay centred on (1.8, 42), 3.6 apart across and 13 along.
  for (float x : {0.0f, 3.6f})
    for (float z : {35.5f, 48.5f}) prop(s, "marker_post", {x, 0, z});
  GameObject& volume = prop(s, "marker_volume", {1.8f, 0, 42}, 0, "art_marker_volume");
  // As long as the distance between the posts and slightly narrower, so the volume fits between
  // them.
  volume.transform().setLocalScale({3.4f, 2.5f, 13});
  prop(s, "barrier_base", {-4.2f, 0, 8});
  GameObject& arm = prop(s, "barrier_arm", {-4.2f, 1.0f, 8});
  arm.transform().setLocalRotation(Quat::axisAngle({0, 0, 1}, 0.6f));
  prop(s, "arrow_ground", {1.8f, 0, 12});
  prop(s, "traffic_cone", {-3.0f, 0, 12});
  prop(s, "traffic_cone", {-3.0f, 0, 14});

  GameObject& cam = s.createObject("Camera");
  cam.transform().setLocalPosition({-4.5f, 6.5f, -14});
  // Needs the position set first, because the direction is worked out from where the camera
  // stands.
  cam.transform().lookAt({1.5f, 1.2f, 8});
  cam.addComponent<engine::render::Camera>().fieldOfView = 55;
  hud(s);
  return scene;
}

}  // namespace arttest
