// Builds the game's meshes from simple parts (boxes, bevelled boxes, cylinders,
// spheres, rings, extruded outlines), each with its own colour, placed by a local
// frame. Faces are wound so that cross(b - a, c - a) points out of the part.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

namespace game::art {

using engine::core::Color;
using engine::core::Quat;
using engine::core::Vec2;
using engine::core::Vec3;
using engine::render::Mesh;

class MeshBuilder {
 public:
  // Parts added from now on are rotated by ROTATION and then moved by OFFSET.
  void setFrame(Vec3 offset, Quat rotation = {});
  void resetFrame() { setFrame({}); }

  // A quad a, b, c, d (wound as above) with flat normal.
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec2 uvScale = {1, 1});
  void triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
  void box(Vec3 centre, Vec3 size, Color color);
  // A box whose vertical edges are cut at 45 degrees by BEVEL, for softer shapes.
  void bevelBox(Vec3 centre, Vec3 size, float bevel, Color color);
  // A cylinder along AXIS (unit) from BASE, with caps.
  void cylinder(Vec3 base, Vec3 axis, float radius, float length, int segments, Color color);
  void cone(Vec3 base, Vec3 axis, float radius, float length, int segments, Color color);
  void sphere(Vec3 centre, float radius, int rings, int segments, Color color);
  // A ring round AXIS Y in the builder's frame: major radius R, tube radius r.
  void torus(Vec3 centre, float majorRadius, float tubeRadius, int segments, int sides, Color color);
  // The closed convex outline (x-y, either winding) extruded along z from z0 to z1.
  void extrude(const std::vector<Vec2>& outline, float z0, float z1, Color color);
  // A flat rectangle on the ground (y = height) from x0,z0 to x1,z1 with uvs in metres
  // times UVSCALE, facing up.
  void ground(float x0, float z0, float x1, float z1, float height, Color color, Vec2 uvScale = {1, 1});

  void append(const Mesh& other);
  Mesh build() const { return mesh_; }
  const Mesh& mesh() const { return mesh_; }

 private:
  Vec3 place(Vec3 p) const { return offset_ + rotation_ * p; }
  Vec3 turn(Vec3 n) const { return rotation_ * n; }
  void vertex(Vec3 p, Vec3 n, Color c, Vec2 uv);

  Mesh mesh_;
  Vec3 offset_{};
  Quat rotation_{};
};

// Shades a colour: k below 1 darkens, above 1 lightens towards white.
Color shade(Color c, float k);
Color rgb(int r, int g, int b);

}  // namespace game::art
