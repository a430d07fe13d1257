/*
 * Each shape method hands coverage() a box around the shape and a function for the signed distance
 * from a point to its edge. coverage() turns that distance into an opacity for each pixel in the
 * box, and blend() mixes the colour into texture_. Shapes therefore stack in call order, later
 * ones over earlier ones. noise() instead shifts the pixels already there, so shapes painted after
 * it stay smooth.
 */
#include "game/art/painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::art {

namespace {

// Projects p on the segment and clamps to its ends. A segment of zero length takes t = 0, which
// avoids dividing by zero and makes line() with a == b paint a disc.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).length();
}

}  // namespace

Painter::Painter(int width, int height, Color fill) : texture_(width, height, fill) {}

void Painter::blend(int x, int y, Color c, float alpha) {
  const float a = std::clamp(alpha * c.a, 0.0f, 1.0f);
  if (a <= 0) return;
  const Color d = texture_.pixel(x, y);
  // Source-over with straight alpha, so the mixed colour is divided by the joint opacity. Painting
  // a = 0.5 over d.a = 0.5 gives outA = 0.75, in which the new colour weighs 2/3.
  const float outA = a + d.a * (1 - a);
  auto mix = [&](float src, float dst) { return outA > 0 ? (src * a + dst * d.a * (1 - a)) / outA : 0.0f; };
  texture_.setPixel(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

template <class Distance>
void Painter::coverage(Vec2 min, Vec2 max, Color color, Distance distance) {
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y - 1)));
  const int x1 = std::min(texture_.width - 1, static_cast<int>(std::ceil(max.x + 1)));
  const int y1 = std::min(texture_.height - 1, static_cast<int>(std::ceil(max.y + 1)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float d = distance(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // The distance is taken at the pixel's centre: -0.5 or less is full cover, 0 is half and 0.5
      // or more is none.
      blend(x, y, color, std::clamp(0.5f - d, 0.0f, 1.0f));
    }
}

void Painter::circle(Vec2 c, float r, Color color) {
  coverage(c - Vec2{r, r}, c + Vec2{r, r}, color, [&](Vec2 p) { return (p - c).length() - r; });
}

void Painter::ring(Vec2 c, float r, float w, Color color) {
  coverage(c - Vec2{r + w, r + w}, c + Vec2{r + w, r + w}, color,
           [&](Vec2 p) { return std::fabs((p - c).length() - r) - w * 0.5f; });
}

void Painter::roundedRect(Vec2 min, Vec2 max, float r, Color color) {
  const Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // A radius beyond half the shorter side is cut back: 40 by 10 with r = 20 gets r = 5 and round
  // ends.
  r = std::min({r, half.x, half.y});
  coverage(min, max, color, [&](Vec2 p) {
    const float qx = std::fabs(p.x - centre.x) - half.x + r, qy = std::fabs(p.y - centre.y) - half.y + r;
    const float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.length();
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
  });
}

void Painter::polygon(const std::vector<Vec2>& pts, Color color) {
  if (pts.size() < 3) return;
  Vec2 min = pts[0], max = pts[0];
  for (Vec2 p : pts) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  coverage(min, max, color, [&](Vec2 p) {
    float d = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Vec2 a = pts[i], b = pts[j];
      d = std::min(d, segmentDistance(p, a, b));
      // Even-odd test with a ray towards +x. The first condition holds only if the ends differ in
      // y, so the division that follows is never by zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside ? -d : d;
  });
}

void Painter::line(Vec2 a, Vec2 b, float w, Color color) {
  const float h = w * 0.5f;
  coverage({std::min(a.x, b.x) - h, std::min(a.y, b.y) - h}, {std::max(a.x, b.x) + h, std::max(a.y, b.y) + h}, color,
           [&](Vec2 p) { return segmentDistance(p, a, b) - h; });
}

void Painter::arc(Vec2 c, float r, float w, float a0, float a1, Color color) {
  const float mid = (a0 + a1) * 0.5f, half = std::fabs(a1 - a0) * 0.5f;
  coverage(c - Vec2{r + w, r + w}, c + Vec2{r + w, r + w}, color, [&](Vec2 p) {
    const Vec2 d = p - c;
    // atan2 gives -pi to pi while a0 and a1 may lie outside that, so the difference is wrapped.
    // For a0 = 3, a1 = 4 a pixel at -2.9 gives -6.4, wrapped to about -0.12, inside the half width
    // of 0.5.
    float delta = std::atan2(d.y, d.x) - mid;
    while (delta > engine::core::kPi) delta -= 2 * engine::core::kPi;
    while (delta < -engine::core::kPi) delta += 2 * engine::core::kPi;
    const float radial = std::fabs(d.length() - r) - w * 0.5f;
    // Past the ends, the distance to the end cap's point stands in.
    if (std::fabs(delta) <= half) return radial;
    const float end = mid + (delta > 0 ? half : -half);
    return (p - (c + Vec2{std::cos(end), std::sin(end)} * r)).length() - w * 0.5f;
  });
}

void Painter::noise(float amount, unsigned seed) {
  // The + 1 gives seed 0 a non-zero state; the xorshift below would stay at zero for ever.
  std::uint32_t state = seed * 2654435761u + 1;
  for (int y = 0; y < texture_.height; ++y)
    for (int x = 0; x < texture_.width; ++x) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      // The remainder 0 to 2000 maps to -1 to 1. One n serves all three channels, so the noise
      // changes brightness and leaves alpha alone.
      const float n = (static_cast<float>(state % 2001) / 1000.0f - 1) * amount;
      Color c = texture_.pixel(x, y);
      c.r = std::clamp(c.r + n, 0.0f, 1.0f);
      c.g = std::clamp(c.g + n, 0.0f, 1.0f);
      c.b = std::clamp(c.b + n, 0.0f, 1.0f);
      texture_.setPixel(x, y, c);
    }
}

}  // namespace game::art
