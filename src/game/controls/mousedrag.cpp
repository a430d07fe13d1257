/*
 * Moves a control by the pointer's change of position since the last event, tests the result
 * against the screen and undoes the step if it is refused. onBeginDrag must come first, since it
 * records the position that onDrag measures from and then advances. Begin and end also raise and
 * lower the shared flag buttonset::move. The bounds tests compare world corners directly with the
 * screen size, so both must be in the same units.
 */
#include "game/controls/mousedrag.hpp"

#include <algorithm>

#include "engine/core/reflection.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "game/controls/buttonset.hpp"
#include "game/platform/platform.hpp"

namespace game::controls {

namespace {
bool inside(engine::core::Vec3 p, engine::core::Vec2 screen) {
  return p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y;
}

// Past an upper edge counts from the last pixel inside it.
float overshoot(float v, float limit) { return std::max(0.0f, -v) + std::max(0.0f, v - (limit - 1)); }
}  // namespace

bool mousedrag::IsRectTransformInsideSreen(const engine::ui::RectTransform& rect) {
  const engine::core::Vec2 screen = engine::ui::screenSize();
  const auto corners = rect.worldCorners();
  return std::all_of(corners.begin(), corners.end(), [&](engine::core::Vec3 c) { return inside(c, screen); });
}

// On a screen 1920 wide, a corner at x = 1925 adds 1925 - 1919 = 6 and one at x = -5 adds 5.
float mousedrag::distanceOutside(const engine::ui::RectTransform& rect) {
  const engine::core::Vec2 screen = engine::ui::screenSize();
  float sum = 0;
  for (engine::core::Vec3 c : rect.worldCorners()) sum += overshoot(c.x, screen.x) + overshoot(c.y, screen.y);
  return sum;
}

void mousedrag::onBeginDrag(const engine::ui::PointerEvent& e) {
  platform::log("Begin Drag");
  buttonset::move = true;
  lastMousePosition = e.position;
}

void mousedrag::onDrag(const engine::ui::PointerEvent& e) {
  const engine::core::Vec2 delta = e.position - lastMousePosition;
  engine::core::Transform& t = transform();
  const engine::core::Vec3 before = t.position();
  auto* rect = getComponent<engine::ui::RectTransform>();
  // A control that a stored value left partly off the screen may still come back.
  const bool wasInside = !rect || IsRectTransformInsideSreen(*rect);
  const float outsideBefore = rect && !wasInside ? distanceOutside(*rect) : 0;
  t.setPosition({before.x + delta.x, before.y + delta.y, before.z});
  // The corners can be tested only once the control has moved, so the step is made first and taken
  // back here. From outside, a step stays only if it strictly lowers the distance: 40 to 30 stays,
  // 40 to 40 is undone. Without a RectTransform there is no limit.
  if (rect && !IsRectTransformInsideSreen(*rect) && (wasInside || !(distanceOutside(*rect) < outsideBefore)))
    t.setPosition(before);
  lastMousePosition = e.position;
}

void mousedrag::onEndDrag(const engine::ui::PointerEvent&) {
  platform::log("End Drag");
  buttonset::move = false;
}

void registerMousedrag() {
  engine::core::registry().add<mousedrag>("mousedrag").field("lastMousePosition", &mousedrag::lastMousePosition);
}

}  // namespace game::controls
