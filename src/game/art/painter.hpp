// Paints the game's textures and HUD icons in code: anti-aliased shapes (circles,
// rings, rounded rectangles, polygons, thick lines) blended over a texture, with
// y upwards as the texture stores its rows.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace game::art {

using engine::core::Color;
using engine::core::Vec2;
using engine::render::Texture;

class Painter {
 public:
  Painter(int width, int height, Color fill = {0, 0, 0, 0});

  void circle(Vec2 centre, float radius, Color color);
  void ring(Vec2 centre, float radius, float width, Color color);
  void roundedRect(Vec2 min, Vec2 max, float radius, Color color);
  // Any simple polygon (either winding).
  void polygon(const std::vector<Vec2>& points, Color color);
  void line(Vec2 a, Vec2 b, float width, Color color);
  // A ring sector from angle a0 to a1 (radians, 0 = right, counter-clockwise).
  void arc(Vec2 centre, float radius, float width, float a0, float a1, Color color);
  // Per-pixel noise of +-AMOUNT on the colour (asphalt, grass), repeatable by SEED.
  void noise(float amount, unsigned seed);

  Texture take() { return std::move(texture_); }
  const Texture& texture() const { return texture_; }

 private:
  // Blends COLOR over the pixels where the signed distance (pixels, negative inside)
  // of the shape is below zero, with a one-pixel soft edge; the box limits the work.
  template <class Distance>
  void coverage(Vec2 min, Vec2 max, Color color, Distance distance);
  void blend(int x, int y, Color color, float alpha);

  Texture texture_;
};

}  // namespace game::art
