/*
 * Builds triangle meshes from simple solids, appending positions, normals, colours, uvs and
 * indices to one mesh. Flat faces go through quad() and triangle(), which apply the current frame
 * to their corners themselves; smooth surfaces call vertex() with points and normals already
 * placed and turned. Faces wind counterclockwise seen from outside, which also makes the cross
 * product give an outward normal. Indices are absolute, so code that adds vertices notes the
 * vertex count first.
 */
#include "game/art/mesh_builder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::art {

using engine::core::cross;
using engine::core::kPi;

// Up to 1, k scales towards black; above 1 it blends towards white by k - 1, reaching white at 2.
// A channel of 0.2 with k = 1.5 becomes 0.6. Alpha is kept.
Color shade(Color c, float k) {
  if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
  const float t = std::min(k - 1, 1.0f);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

// Replaces the frame rather than adding to it, so a shape that turns it for itself must save and
// restore the old one, as bevelBox() does.
void MeshBuilder::setFrame(Vec3 offset, Quat rotation) {
  offset_ = offset;
  rotation_ = rotation.normalized();
}

// Stores the vertex as given, without applying the frame. The four arrays grow together so that
// one index fits them all.
void MeshBuilder::vertex(Vec3 p, Vec3 n, Color c, Vec2 uv) {
  mesh_.positions.push_back(p);
  mesh_.normals.push_back(n);
  mesh_.colors.push_back(c);
  mesh_.uvs.push_back(uv);
}

// The four corners get vertices of their own, which keeps edges between neighbouring faces sharp.
// The uv follows the side lengths, so texture density does not depend on size: a 4 by 2 quad with
// uvScale 0.5 both ways runs to (2, 1).
void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec2 uvScale) {
  a = place(a), b = place(b), c = place(c), d = place(d);
  const Vec3 n = cross(b - a, c - a).normalized();
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  const float w = (b - a).length() * uvScale.x, h = (d - a).length() * uvScale.y;
  vertex(a, n, color, {0, 0});
  vertex(b, n, color, {w, 0});
  vertex(c, n, color, {w, h});
  vertex(d, n, color, {0, h});
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  a = place(a), b = place(b), c = place(c);
  const Vec3 n = cross(b - a, c - a).normalized();
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  vertex(a, n, color, {0, 0});
  vertex(b, n, color, {1, 0});
  vertex(c, n, color, {0, 1});
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::box(Vec3 o, Vec3 size, Color color) {
  const Vec3 h = size * 0.5f;
  const float x0 = o.x - h.x, x1 = o.x + h.x, y0 = o.y - h.y, y1 = o.y + h.y, z0 = o.z - h.z, z1 = o.z + h.z;
  // Undersides a little darker read as daylight even where the sun does not reach.
  quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, color);
  quad({x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, color);
  quad({x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, color);
  quad({x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, color);
  quad({x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}, color);
  quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, shade(color, 0.8f));
}

void MeshBuilder::bevelBox(Vec3 o, Vec3 size, float bevel, Color color) {
  const Vec3 h = size * 0.5f;
  // Keeps the cut under the shorter half side so that opposite corners cannot cross: a 2 by 0.4
  // footprint caps the bevel at 0.18.
  const float b = std::clamp(bevel, 0.0f, std::min(h.x, h.z) * 0.9f);
  const std::vector<Vec2> outline = {{-h.x + b, -h.z}, {h.x - b, -h.z}, {h.x, -h.z + b}, {h.x, h.z - b},
                                     {h.x - b, h.z},   {-h.x + b, h.z}, {-h.x, h.z - b}, {-h.x, -h.z + b}};
  const Vec3 savedOffset = offset_;
  const Quat savedRotation = rotation_;
  // The outline lies in x-z: extrude it along y by turning the frame.
  setFrame(place(o + Vec3{0, -h.y, 0}), rotation_ * Quat::axisAngle({1, 0, 0}, -kPi / 2));
  // The frame now starts at the bottom centre with its z along the box's y, so extruding from 0 to
  // size.y fills the height.
  extrude(outline, 0, size.y, color);
  setFrame(savedOffset, savedRotation);
}

void MeshBuilder::extrude(const std::vector<Vec2>& given, float z0, float z1, Color color) {
  const std::size_t n = given.size();
  if (n < 3) return;
  // Twice the signed area by the shoelace formula: the unit square gives 2 counterclockwise and -2
  // clockwise.
  float area = 0;
  for (std::size_t i = 0; i < n; ++i) area += given[i].x * given[(i + 1) % n].y - given[(i + 1) % n].x * given[i].y;
  // Either winding is accepted: a clockwise outline is walked backwards.
  const std::vector<Vec2> outline = area >= 0 ? given : std::vector<Vec2>(given.rbegin(), given.rend());
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % n];
    quad({a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {a.x, a.y, z1}, color);
  }
  // Caps as fans from the first point: the outlines used here are convex.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const Vec2 a = outline[0], b = outline[i], c = outline[i + 1];
    // Each cap takes n - 2 triangles, so 6 for eight points. The z0 cap swaps two corners to face
    // the other way, which is outwards while z0 lies below z1.
    triangle({a.x, a.y, z1}, {b.x, b.y, z1}, {c.x, c.y, z1}, color);
    triangle({a.x, a.y, z0}, {c.x, c.y, z0}, {b.x, b.y, z0}, color);
  }
}

void MeshBuilder::cylinder(Vec3 base, Vec3 axis, float radius, float length, int segments, Color color) {
  axis = axis.normalized();
  // Crossing the axis with a nearly parallel helper would give almost zero length, so a
  // near-vertical axis uses x instead of y.
  const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  // u, v and the axis form a right-handed set, so growing angles wind the sides outwards.
  const Vec3 u = cross(axis, helper).normalized(), v = cross(axis, u).normalized();
  const Vec3 top = base + axis * length;
  segments = std::max(segments, 3);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 d0 = u * std::cos(a0) + v * std::sin(a0), d1 = u * std::cos(a1) + v * std::sin(a1);
    const Vec3 p0 = base + d0 * radius, p1 = base + d1 * radius;
    const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
    // Smooth sides: each vertex keeps its own radial normal.
    vertex(place(p0), turn(d0), color, {0, 0});
    vertex(place(p1), turn(d1), color, {1, 0});
    vertex(place(p1 + axis * length), turn(d1), color, {1, 1});
    vertex(place(p0 + axis * length), turn(d0), color, {0, 1});
    mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    // triangle() applies the frame itself, so the caps pass unplaced points. Their separate
    // vertices give flat caps and a sharp rim; with the sides that makes ten vertices per segment,
    // 120 for 12 segments.
    triangle(top, top + d0 * radius, top + d1 * radius, shade(color, 1.05f));
    triangle(base, base + d1 * radius, base + d0 * radius, shade(color, 0.9f));
  }
}

void MeshBuilder::cone(Vec3 base, Vec3 axis, float radius, float length, int segments, Color color) {
  axis = axis.normalized();
  const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = cross(axis, helper).normalized(), v = cross(axis, u).normalized();
  const Vec3 tip = base + axis * length;
  segments = std::max(segments, 3);
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec3 p0 = base + (u * std::cos(a0) + v * std::sin(a0)) * radius;
    const Vec3 p1 = base + (u * std::cos(a1) + v * std::sin(a1)) * radius;
    // One normal per side triangle, so the facets show, unlike the cylinder's smooth sides.
    triangle(p0, p1, tip, color);
    triangle(base, p1, p0, shade(color, 0.85f));
  }
}

void MeshBuilder::sphere(Vec3 centre, float radius, int rings, int segments, Color color) {
  rings = std::max(rings, 2);
  segments = std::max(segments, 3);
  const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
    // An extra column repeats the first position so that u can reach 1 at the seam: 4 rings and 8
    // segments give 5 by 9 = 45 vertices.
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
      vertex(place(centre + n * radius), turn(n), color,
             {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rings)});
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // a lies on the row nearer the top pole and b one row below it. A pole's whole row shares
      // one point, so one triangle of each cell there has no area.
      const std::uint32_t a = first + static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
      const std::uint32_t b = a + row;
      mesh_.indices.insert(mesh_.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

void MeshBuilder::torus(Vec3 centre, float R, float r, int segments, int sides, Color color) {
  segments = std::max(segments, 3);
  sides = std::max(sides, 3);
  const auto first = static_cast<std::uint32_t>(mesh_.positions.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
    const Vec3 radial{std::cos(a), 0, std::sin(a)};
    for (int j = 0; j <= sides; ++j) {
      const float b = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
      // n points from the tube's centre line to its surface; with R = 2 and r = 0.5 the ring spans
      // distances 1.5 to 2.5 from the axis.
      const Vec3 n = radial * std::cos(b) + Vec3{0, std::sin(b), 0};
      vertex(place(centre + radial * R + n * r), turn(n), color, {0, 0});
    }
  }
  const auto row = static_cast<std::uint32_t>(sides + 1);
  for (int i = 0; i < segments; ++i)
    for (int j = 0; j < sides; ++j) {
      const std::uint32_t a = first + static_cast<std::uint32_t>(i) * row + static_cast<std::uint32_t>(j);
      const std::uint32_t b = a + row;
      // The corner order is mirrored relative to sphere(), because the inner loop's angle starts
      // out upwards here while the rings there go down.
      mesh_.indices.insert(mesh_.indices.end(), {a, b + 1, b, a, a + 1, b + 1});
    }
}

// The corners start at z1 so that the normal points up, given x0 < x1 and z0 < z1.
void MeshBuilder::ground(float x0, float z0, float x1, float z1, float y, Color color, Vec2 uvScale) {
  quad({x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {x0, y, z0}, color, uvScale);
}

void MeshBuilder::append(const Mesh& other) {
  const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
  // Attribute arrays shorter than the positions are filled in with defaults; the fallback up
  // normal is not turned by the frame.
  for (std::size_t i = 0; i < other.positions.size(); ++i)
    vertex(place(other.positions[i]), i < other.normals.size() ? turn(other.normals[i]) : Vec3{0, 1, 0},
           i < other.colors.size() ? other.colors[i] : Color{}, i < other.uvs.size() ? other.uvs[i] : Vec2{});
  // base was taken before the copy: with 24 vertices already present, index 0 becomes 24.
  for (std::uint32_t index : other.indices) mesh_.indices.push_back(base + index);
}

}  // namespace game::art
