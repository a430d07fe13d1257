// An axis-aligned rectangle: x, y is its bottom-left corner (screen pixels or a rect
// transform's own space, +Y up).
#pragma once

#include "engine/core/math.hpp"

namespace engine::ui {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  core::Vec2 min() const { return {x, y}; }
  core::Vec2 max() const { return {x + width, y + height}; }
  core::Vec2 size() const { return {width, height}; }
  core::Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Lower and left edges inside, upper and right edges outside.
  bool contains(core::Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
