// Cameras and the sun. Every camera that is active and enabled draws, in order of
// depth (lower first), into its viewport; the game switches cameras by switching their
// objects. An orthographic camera (the overhead map) looks along its forward axis and
// shows orthographicSize metres above and below its centre.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::render {

enum class ClearMode { Sky, Color, Depth, Nothing };

// A half line from ORIGIN along DIRECTION (unit length).
struct Ray {
  core::Vec3 origin{};
  core::Vec3 direction{0, 0, 1};
};

class Camera : public core::Component {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  core::Color clearColor{0.52f, 0.74f, 0.95f, 1};
  // "sky", "color", "depth" (keep the picture, clear depth: an overlay camera) or "nothing".
  std::string clear = "sky";
  float depth = 0;
  bool orthographic = false;
  float orthographicSize = 5;
  // The part of the screen it draws to, as fractions: bottom-left corner and size.
  core::Vec2 viewportPosition{0, 0};
  core::Vec2 viewportSize{1, 1};

  ClearMode clearMode() const;
  // Projection for a viewport of that aspect ratio (width / height), OpenGL clip space.
  core::Mat4 projection(float aspect) const;
  // World to camera: the camera looks along its forward axis with its up axis up and
  // its right axis (+X) on the right of the picture. That mirrors OpenGL's right-handed
  // view, so a triangle whose cross(b - a, c - a) faces the camera (the meshes' front
  // faces) appears clockwise on screen: draw with glFrontFace(GL_CW).
  core::Mat4 view() const;
  // The viewport in pixels for a screen of that size: x, y, width, height.
  void viewportPixels(int screenWidth, int screenHeight, int out[4]) const;
  // Where this camera shows world point P on a screen of SCREEN pixels (origin
  // bottom-left); none when P lies behind the near plane.
  std::optional<core::Vec2> worldToScreenPoint(core::Vec3 p, core::Vec2 screen) const;
  // The ray from the camera through a screen point, the inverse of worldToScreenPoint.
  Ray screenPointToRay(core::Vec2 point, core::Vec2 screen) const;

  std::string validate() const override;
  void onEnable() override;
  void onDisable() override;
};

class Light : public core::Component {
 public:
  // Only the directional sun: it shines along its object's forward axis.
  core::Color color{1, 0.97f, 0.9f, 1};
  float intensity = 1;
  bool shadows = true;

  core::Vec3 direction() const;
  void onEnable() override;
  void onDisable() override;
};

// Register "Camera" and "Light" and their fields with the component registry.
void registerCamera();
void registerLight();

}  // namespace engine::render
