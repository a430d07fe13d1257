#include "engine/render/material.hpp"
#include "game/art/register.hpp"

namespace game::art {

namespace {

void add(const char* name, engine::core::Color color, const char* texture = "", bool unlit = false) {
  engine::render::Material m;
  m.name = name;
  m.color = color;
  m.texture = texture;
  m.unlit = unlit;
  engine::render::materialCatalog().add(m);
}

}  // namespace

void addRouteMaterials() {
  // Car skins, multiplied with the body's own vertex colours.
  add("route_skin_red", {1, 0.55f, 0.5f, 1});
  add("route_skin_blue", {0.55f, 0.7f, 1, 1});
  add("route_skin_yellow", {1, 0.92f, 0.5f, 1});
  add("route_skin_green", {0.6f, 1, 0.65f, 1});
  // Shared materials whose colour follows the last skin chosen.
  add("route_endpoint", {1, 1, 1, 1}, "", true);
  add("route_fan", {1, 1, 1, 1});
  // Six looks of the ground.
  add("route_ground_0", {1, 1, 1, 1}, "surface_grain_strong");
  add("route_ground_1", {0.85f, 1, 0.8f, 1}, "surface_grain_strong");
  add("route_ground_2", {1, 0.95f, 0.75f, 1}, "surface_grain_strong");
  add("route_ground_3", {0.8f, 0.9f, 0.7f, 1}, "surface_grain_strong");
  add("route_ground_4", {0.95f, 0.85f, 0.7f, 1}, "surface_grain_strong");
  add("route_ground_5", {0.75f, 0.95f, 0.9f, 1}, "surface_grain_strong");
  add("route_police", {0.45f, 0.5f, 0.95f, 1});
  add("route_light_red", {1, 0.15f, 0.1f, 1}, "", true);
  add("route_light_blue", {0.15f, 0.35f, 1, 1}, "", true);
  add("route_rival", {0.95f, 0.55f, 0.1f, 1});
  // The race map's dots for the player's bus and the rival.
  add("route_map_player", {0.25f, 0.85f, 1, 1}, "", true);
  add("route_map_rival", {0.95f, 0.55f, 0.1f, 1}, "", true);
}

}  // namespace game::art
