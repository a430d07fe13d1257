#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"
#include "engine/render/render_world.hpp"

namespace engine::render {

using core::Mat4;
using core::Vec3;

ClearMode Camera::clearMode() const {
  if (clear == "color") return ClearMode::Color;
  if (clear == "depth") return ClearMode::Depth;
  if (clear == "nothing") return ClearMode::Nothing;
  return ClearMode::Sky;
}

Mat4 Camera::projection(float aspect) const {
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

void Camera::viewportPixels(int screenWidth, int screenHeight, int out[4]) const {
  auto px = [](float fraction, int size) { return static_cast<int>(std::lround(fraction * static_cast<float>(size))); };
  const float x0 = std::clamp(viewportPosition.x, 0.0f, 1.0f), y0 = std::clamp(viewportPosition.y, 0.0f, 1.0f);
  const float x1 = std::clamp(viewportPosition.x + viewportSize.x, 0.0f, 1.0f);
  const float y1 = std::clamp(viewportPosition.y + viewportSize.y, 0.0f, 1.0f);
  out[0] = px(x0, screenWidth);
  out[1] = px(y0, screenHeight);
  out[2] = px(x1, screenWidth) - out[0];
  out[3] = px(y1, screenHeight) - out[1];
}

std::string Camera::validate() const {
  if (nearClip <= 0) return "nearClip must be above 0";
  if (farClip <= nearClip) return "farClip must lie beyond nearClip";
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

}  // namespace engine::render
