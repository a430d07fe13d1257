// Pointer events and the interfaces that receive them. The event system sends each
// event to the topmost hit target under the pointer, then up its parents to the first
// object with a component that takes that kind of event; every such component on
// that object gets it. A game component takes events by deriving from the interfaces
// beside core::Component.
//
// Up goes to the object that took the down; click follows when the pointer is let go
// over that same object and no other object took a drag. A drag begins once the
// pointer has moved the drag threshold from where it went down; its begin event
// carries the press position, so the drag events together carry the whole movement.
#pragma once

#include "engine/core/math.hpp"

namespace engine::core {
class GameObject;
}

namespace engine::ui {

struct PointerEvent {
  int pointerId = 0;
  core::Vec2 position{};                // screen pixels, origin bottom-left
  core::Vec2 delta{};                   // since the previous event of this gesture
  core::Vec2 pressPosition{};           // where the pointer went down
  core::GameObject* hit = nullptr;      // the hit target under the pointer now
  core::GameObject* pressed = nullptr;  // the object that took the down
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerUp(const PointerEvent& e) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEvent& e) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent& /*e*/) {}
  virtual void onDrag(const PointerEvent& e) = 0;
  virtual void onEndDrag(const PointerEvent& /*e*/) {}
  // False starts the drag with the first movement (sliders follow the finger at once).
  virtual bool useDragThreshold() const { return true; }
};

}  // namespace engine::ui
