// RectTransform: the rectangle of a UI object, placed relative to its parent's rect.
// The anchors are fractions of the parent rect (min and max equal: a fixed-size rect
// pinned to that point; apart: a rect that stretches with the parent), the pivot is
// the fraction of this rect that sits at its position, the size delta is added to the
// anchored size and the anchored position is the pivot's offset from the anchors.
//
// The object's Transform carries the result: its local position is kept in line with
// the anchors whenever the rect is read and every frame, so moving the Transform
// (a dragged control, a restored layout) moves the rect, and a screen resize moves
// anchored objects with the screen. All values are in canvas units; on a canvas
// without scaling these are screen pixels, as are world positions of UI objects.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

class Canvas;

// While a pass is open every rect is laid out and measured at most once: the frame's
// layout of a whole scene opens one, as nothing moves a rect until it closes.
class LayoutPass {
 public:
  LayoutPass();
  ~LayoutPass();
  LayoutPass(const LayoutPass&) = delete;
  LayoutPass& operator=(const LayoutPass&) = delete;

 private:
  std::uint64_t outer_;
};

class RectTransform : public core::Component {
 public:
  RectTransform();

  core::Vec2 anchorMin{0.5f, 0.5f};
  core::Vec2 anchorMax{0.5f, 0.5f};
  core::Vec2 pivot{0.5f, 0.5f};
  core::Vec2 sizeDelta{100, 100};

  core::Vec2 anchoredPosition() const;
  void setAnchoredPosition(core::Vec2 p);
  // Sets the size delta so that the rect has this size under the current anchors.
  void setSize(core::Vec2 size);
  core::Vec2 size() const { return rect().size(); }

  // The rect in the object's own space: the pivot at the origin.
  Rect rect() const;
  // Corners in world space (screen pixels for a screen canvas): bottom-left,
  // top-left, top-right, bottom-right.
  std::array<core::Vec3, 4> worldCorners() const;
  // The screen-pixel bounds of the world corners.
  Rect screenRect() const;
  // A screen point in this rect's own space; none when the transform cannot be inverted.
  std::optional<core::Vec2> screenToLocal(core::Vec2 screenPoint) const;
  bool containsScreenPoint(core::Vec2 screenPoint) const;
  // The canvas this rect draws on (the nearest one up the parents), or null.
  Canvas* canvas() const;

  // Brings the Transform in line with the anchors, parents first.
  void layout() const;
  // Sets the anchored position without laying out (a scene file's value, before
  // the scene's objects are all in place).
  void assignAnchoredPosition(core::Vec2 p);

  void onEnable() override;
  void onDisable() override;

 private:
  // The parent's rect or canvas and a root canvas on this object, found again only
  // after the scene's tree changed.
  void refreshLinks() const;
  mutable const RectTransform* parentRect_ = nullptr;
  mutable const Canvas* parentCanvas_ = nullptr;
  mutable const Canvas* rootCanvas_ = nullptr;
  mutable std::uint64_t linksVersion_ = ~std::uint64_t{0};
  Rect parentRect() const;
  Rect computeRect() const;
  core::Vec2 anchorReference(const Rect& parent) const;
  void layoutSelf() const;

  mutable core::Vec2 anchoredPosition_{};
  mutable core::Vec3 syncedLocal_{};
  mutable core::Vec2 syncedReference_{};
  mutable bool synced_ = false;
  mutable std::uint64_t laidOutPass_ = 0;
  mutable std::uint64_t rectPass_ = 0;
  mutable Rect passRect_{};
  // Until an anchored position is given, a Transform moved off its parent's pivot
  // places the rect at its first layout.
  bool anchoredGiven_ = false;
};

// Registers "RectTransform" and its fields with the component registry.
void registerRectTransform();

}  // namespace engine::ui
