/*
 * Each frame this converts the frame's screen rectangle, less the inset, into the camera's
 * viewport as fractions of the screen.
 */
#include "game/vehicle/map_viewport.hpp"

#include <algorithm>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/lookup.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"

namespace game::vehicle {

void MapViewport::lateUpdate() {
  auto* camera = getComponent<engine::render::Camera>();
  auto* rect = frame ? frame->getComponent<engine::ui::RectTransform>() : nullptr;
  const engine::core::Vec2 screen = engine::ui::screenSize();
  if (!camera || !rect || !(screen.x > 0 && screen.y > 0)) return;
  engine::ui::Rect r = rect->screenRect();
  float w = std::max(r.width - 2 * inset, 1.0f), h = std::max(r.height - 2 * inset, 1.0f);
  // A 200 by 100 frame at (20, 10) on a 1000 by 500 screen, inset 6, gives position (0.026, 0.032)
  // and size (0.188, 0.176).
  camera->viewportPosition = {(r.x + inset) / screen.x, (r.y + inset) / screen.y};
  camera->viewportSize = {w / screen.x, h / screen.y};
}

void registerMapViewport() {
  engine::core::registry()
      .add<MapViewport>("MapViewport")
      .field("frame", &MapViewport::frame)
      .field("inset", &MapViewport::inset);
}

}  // namespace game::vehicle
