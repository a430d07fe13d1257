// mousedrag: moves the control it sits on with the pointer, one drag event at a time,
// and refuses any event that would leave a corner of the control off the screen.
// The pointer's last position advances even when a move is refused, so a control
// held at an edge does not follow the pointer's overshoot.
#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine::ui {
class RectTransform;
}

namespace game::controls {

class mousedrag : public engine::core::Component, public engine::ui::DragHandler {
 public:
  engine::core::Vec2 lastMousePosition{};

  void onBeginDrag(const engine::ui::PointerEvent& e) override;
  void onDrag(const engine::ui::PointerEvent& e) override;
  void onEndDrag(const engine::ui::PointerEvent& e) override;

  // All four world corners lie inside the screen: 0 <= x < width, 0 <= y < height.
  static bool IsRectTransformInsideSreen(const engine::ui::RectTransform& rect);
  // How far the corners lie outside the screen, in pixels summed over the corners.
  static float distanceOutside(const engine::ui::RectTransform& rect);
};

void registerMousedrag();

}  // namespace game::controls
