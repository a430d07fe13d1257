/*
 * Turns a camera's settings and transform into matrices, a pixel viewport and conversions between
 * world and screen points. Nothing is cached, so each call follows the current fields and
 * transform. worldToScreenPoint() and screenPointToRay() both work from viewFrame(), which builds
 * on viewportPixels(); this keeps them inverse to each other. Cameras and lights add themselves to
 * the render world when enabled and leave it when disabled.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/render_world.hpp"

namespace engine::render {

using core::Mat4;
using core::Vec3;

ClearMode Camera::clearMode() const {
  if (clear == "color") return ClearMode::Color;
  if (clear == "depth") return ClearMode::Depth;
  if (clear == "nothing") return ClearMode::Nothing;
  // Unknown text also ends up here and draws as sky; validate() is what reports it, so a new mode
  // has to be added in both places.
  return ClearMode::Sky;
}

Mat4 Camera::projection(float aspect) const {
  // With an aspect of 0 the left and right planes of the orthographic box would coincide, and a
  // negative one would swap them.
  if (aspect <= 0) aspect = 1;
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * aspect;
    return Mat4::ortho(-w, w, -h, h, nearClip, farClip);
  }
  return Mat4::perspective(fieldOfView * core::kDegToRad, aspect, nearClip, farClip);
}

Mat4 Camera::view() const {
  const core::Transform& t = transform();
  return Mat4::view(t.position(), t.right(), t.up(), t.forward());
}

// Both edges are clamped before the size is taken, so a viewport hanging off the screen shrinks to
// its visible part: position -0.25 with size 0.5 covers 0 to 0.25.
void Camera::viewportPixels(int screenWidth, int screenHeight, int out[4]) const {
  auto px = [](float fraction, int size) { return static_cast<int>(std::lround(fraction * static_cast<float>(size))); };
  const float x0 = std::clamp(viewportPosition.x, 0.0f, 1.0f), y0 = std::clamp(viewportPosition.y, 0.0f, 1.0f);
  const float x1 = std::clamp(viewportPosition.x + viewportSize.x, 0.0f, 1.0f);
  const float y1 = std::clamp(viewportPosition.y + viewportSize.y, 0.0f, 1.0f);
  out[0] = px(x0, screenWidth);
  out[1] = px(y0, screenHeight);
  // Subtracting rounded edges lets neighbouring viewports meet without a gap or overlap. On 101
  // pixels, halves split at 0.5 share edge 51 and get widths 51 and 50; rounding each width alone
  // would give 51 twice.
  out[2] = px(x1, screenWidth) - out[0];
  out[3] = px(y1, screenHeight) - out[1];
}

namespace {

// The viewport of a camera in pixels, and the half extents of its view at one metre
// in front (perspective) or in metres (orthographic).
struct ViewFrame {
  float x, y, width, height;
  float halfWidth, halfHeight;
};

ViewFrame viewFrame(const Camera& c, core::Vec2 screen) {
  int v[4];
  c.viewportPixels(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)), v);
  // Width and height are at least 1 because they are used as divisors below and in
  // screenPointToRay().
  ViewFrame f{static_cast<float>(v[0]),
              static_cast<float>(v[1]),
              static_cast<float>(std::max(v[2], 1)),
              static_cast<float>(std::max(v[3], 1)),
              0,
              0};
  f.halfHeight = c.orthographic ? c.orthographicSize : std::tan(c.fieldOfView * core::kDegToRad * 0.5f);
  f.halfWidth = f.halfHeight * f.width / f.height;
  return f;
}

}  // namespace

std::optional<core::Vec2> Camera::worldToScreenPoint(Vec3 p, core::Vec2 screen) const {
  const core::Transform& t = transform();
  const Vec3 d = p - t.position();
  const float depthAlong = core::dot(d, t.forward());
  // Besides hiding what is behind the camera, this keeps the perspective divisor positive, given
  // the nearClip above 0 that validate() demands. Points past farClip or outside the viewport
  // still get a position.
  if (depthAlong < nearClip) return std::nullopt;
  const ViewFrame f = viewFrame(*this, screen);
  const float scale = orthographic ? 1.0f : depthAlong;
  // nx and ny run from -1 to 1 across the viewport. With a 90 degree view and a 100 pixel square
  // viewport at 0, a point 2 ahead and 1 to the right has nx 0.5 and lands at x = 75.
  const float nx = core::dot(d, t.right()) / (f.halfWidth * scale);
  const float ny = core::dot(d, t.up()) / (f.halfHeight * scale);
  return core::Vec2{f.x + (nx + 1) * 0.5f * f.width, f.y + (ny + 1) * 0.5f * f.height};
}

Ray Camera::screenPointToRay(core::Vec2 point, core::Vec2 screen) const {
  const core::Transform& t = transform();
  const ViewFrame f = viewFrame(*this, screen);
  const float nx = (point.x - f.x) / f.width * 2 - 1;
  const float ny = (point.y - f.y) / f.height * 2 - 1;
  const Vec3 across = t.right() * (nx * f.halfWidth) + t.up() * (ny * f.halfHeight);
  // Orthographic rays are parallel, so the screen point shifts the origin, which lies in the plane
  // through the camera's position and not on the near plane.
  if (orthographic) return {t.position() + across, t.forward()};
  return {t.position(), (t.forward() + across).normalized()};
}

std::string Camera::validate() const {
  if (nearClip <= 0) return "nearClip must be above 0";
  if (farClip <= nearClip) return "farClip must lie beyond nearClip";
  // Only the size setting of the active projection is checked, so the unused one may hold any
  // value.
  if (!orthographic && (fieldOfView <= 0 || fieldOfView >= 180)) return "fieldOfView must lie between 0 and 180";
  if (orthographic && orthographicSize <= 0) return "orthographicSize must be above 0";
  if (viewportSize.x <= 0 || viewportSize.y <= 0) return "viewportSize must be above 0 in both directions";
  if (clear != "sky" && clear != "color" && clear != "depth" && clear != "nothing")
    return "clear is \"" + clear + "\" but must be sky, color, depth or nothing";
  return {};
}

void Camera::onEnable() { world().add(*this); }
void Camera::onDisable() { world().remove(*this); }

Vec3 Light::direction() const { return transform().forward(); }
void Light::onEnable() { world().add(*this); }
void Light::onDisable() { world().remove(*this); }

void registerCamera() {
  core::registry()
      .add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("clearColor", &Camera::clearColor)
      .field("clear", &Camera::clear)
      .field("depth", &Camera::depth)
      .field("orthographic", &Camera::orthographic)
      .field("orthographicSize", &Camera::orthographicSize)
      .field("viewportPosition", &Camera::viewportPosition)
      .field("viewportSize", &Camera::viewportSize);
}

void registerLight() {
  core::registry()
      .add<Light>("Light")
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("shadows", &Light::shadows);
}

}  // namespace engine::render
