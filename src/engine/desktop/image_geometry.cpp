#include "engine/desktop/image_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine::desktop {

namespace {

using core::Vec2;

// A point of the image's unit square (s right, t up) on the screen and in the texture.
struct Frame {
  Corners corners;
  UvRect uv;
  Vec2 screen(float s, float t) const {
    return corners[0] + (corners[1] - corners[0]) * s + (corners[3] - corners[0]) * t;
  }
  Vec2 texture(float s, float t) const { return {uv.u0 + (uv.u1 - uv.u0) * s, uv.v0 + (uv.v1 - uv.v0) * t}; }
  TexturedQuad part(float s0, float t0, float s1, float t1) const {
    return {{screen(s0, t0), screen(s1, t0), screen(s1, t1), screen(s0, t1)},
            {texture(s0, t0), texture(s1, t0), texture(s1, t1), texture(s0, t1)}};
  }
  // The same texture over the part S0..S1, T0..T1 of the rect.
  Frame sub(float s0, float t0, float s1, float t1) const {
    return {{screen(s0, t0), screen(s1, t0), screen(s1, t1), screen(s0, t1)}, uv};
  }
  TexturedQuad triangle(Vec2 a, Vec2 b, Vec2 c) const {
    return {{screen(a.x, a.y), screen(b.x, b.y), screen(c.x, c.y), screen(c.x, c.y)},
            {texture(a.x, a.y), texture(b.x, b.y), texture(c.x, c.y), texture(c.x, c.y)}};
  }
};

float edgeLength(Vec2 a, Vec2 b) { return (b - a).length(); }

void sliced(const Frame& f, const ImageShape& shape, std::vector<TexturedQuad>& out) {
  const float width = edgeLength(f.corners[0], f.corners[1]), height = edgeLength(f.corners[0], f.corners[3]);
  if (width <= 0 || height <= 0) return;
  float left = shape.borderPixels[0] / width, right = shape.borderPixels[2] / width;
  float bottom = shape.borderPixels[1] / height, top = shape.borderPixels[3] / height;
  // Borders wider than the rect shrink together, as a small panel still needs its edges.
  if (left + right > 1) {
    const float k = 1 / (left + right);
    left *= k, right *= k;
  }
  if (bottom + top > 1) {
    const float k = 1 / (bottom + top);
    bottom *= k, top *= k;
  }
  const float s[4] = {0, left, 1 - right, 1}, t[4] = {0, bottom, 1 - top, 1};
  const float du = f.uv.u1 - f.uv.u0, dv = f.uv.v1 - f.uv.v0;
  const float us[4] = {0, shape.borderUv[0] / du, 1 - shape.borderUv[2] / du, 1};
  const float vs[4] = {0, shape.borderUv[1] / dv, 1 - shape.borderUv[3] / dv, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (s[i + 1] <= s[i] || t[j + 1] <= t[j]) continue;
      TexturedQuad q = f.part(s[i], t[j], s[i + 1], t[j + 1]);
      const Vec2 uv0 = f.texture(us[i], vs[j]), uv1 = f.texture(us[i + 1], vs[j + 1]);
      q.uvs = {uv0, Vec2{uv1.x, uv0.y}, uv1, Vec2{uv0.x, uv1.y}};
      out.push_back(q);
    }
}

// The point where a ray from the centre at ANGLE (radians, 0 = right) leaves the square.
Vec2 squarePoint(float angle) {
  const float dx = std::cos(angle), dy = std::sin(angle);
  const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * k, 0.5f + dy * k};
}

void radial(const Frame& f, const ImageShape& shape, std::vector<TexturedQuad>& out) {
  static constexpr float kStartAngles[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStartAngles[std::clamp(shape.origin, 0, 3)] * core::kDegToRad;
  const float sweep = 2 * core::kPi * shape.amount * (shape.clockwise ? -1.0f : 1.0f);
  // Steps of an eighth of a turn from a side's middle end at the corners, so every
  // triangle lies along a single edge of the square.
  const float step = core::kPi / 4;
  const Vec2 centre{0.5f, 0.5f};
  float done = 0;
  const float total = std::fabs(sweep), sign = sweep < 0 ? -1.0f : 1.0f;
  while (done < total - 1e-6f) {
    const float next = std::min(done + step, total);
    out.push_back(f.triangle(centre, squarePoint(start + sign * done), squarePoint(start + sign * next)));
    done = next;
  }
}

}  // namespace

std::vector<TexturedQuad> imageQuads(const Corners& corners, UvRect uv, const ImageShape& shape) {
  std::vector<TexturedQuad> out;
  imageQuads(corners, uv, shape, out);
  return out;
}

void imageQuads(const Corners& corners, UvRect uv, const ImageShape& shape, std::vector<TexturedQuad>& out) {
  out.clear();
  const Frame f{corners, uv};
  const float amount = std::clamp(shape.amount, 0.0f, 1.0f);
  // A linear fill crops the whole sprite; a sliced one draws its panel, rounded ends
  // and all, over the filled part alone.
  auto linear = [&](float s0, float t0, float s1, float t1) {
    if (amount <= 0) return;
    if (shape.sliced)
      sliced(f.sub(s0, t0, s1, t1), shape, out);
    else
      out.push_back(f.part(s0, t0, s1, t1));
  };
  switch (shape.fill) {
    case ui::FillMethod::Horizontal:
      return shape.origin == 1 ? linear(1 - amount, 0, 1, 1) : linear(0, 0, amount, 1);
    case ui::FillMethod::Vertical:
      return shape.origin == 1 ? linear(0, 1 - amount, 1, 1) : linear(0, 0, 1, amount);
    case ui::FillMethod::Radial360: {
      ImageShape s = shape;
      s.amount = amount;
      radial(f, s, out);
      return;
    }
    case ui::FillMethod::None:
      break;
  }
  if (shape.sliced)
    sliced(f, shape, out);
  else
    out.push_back(f.part(0, 0, 1, 1));
}

}  // namespace engine::desktop
