/*
 * Computes mesh bounds and normals, checks meshes, stores them by name and builds simple shapes.
 * Every mesh entering the library passes validateMesh(), whether handed to add() or built by a
 * generator inside find(). The library keeps either result as a shared constant mesh, so callers
 * may hold it after its entry is replaced.
 */
#include "engine/render/mesh.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/startup_clock.hpp"

namespace engine::render {

using core::Color;
using core::Vec2;
using core::Vec3;

Bounds Mesh::bounds() const {
  if (positions.empty()) return {};
  // Starting from a real vertex instead of zero keeps the origin out of the box of a mesh that
  // lies away from it.
  Bounds b{positions.front(), positions.front()};
  for (const Vec3& p : positions) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

void Mesh::computeNormals() {
  normals.assign(positions.size(), Vec3{});
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Generators may call this before validateMesh() has seen the mesh, so triangles with bad
    // indices are skipped here and reported later.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // The cross product's length is twice the area, which weights larger faces more.
    Vec3 n = core::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vec3& n : normals) n = n.normalized();
}

// The test errs towards visible: a box is rejected only if all eight corners are beyond the same
// plane, so one that misses the view near a corner of it may still pass. Comparing with w instead
// of dividing by it keeps corners behind the camera usable.
bool boundsVisible(const core::Mat4& mvp, const Bounds& b) {
  // outside[k] counts the corners beyond plane k: -w<x, x<w, -w<y, y<w, -w<z, z<w.
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose max or min per axis: i = 5 takes max x, min y and max z.
    const Vec3 p{(i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y, (i & 4) ? b.max.z : b.min.z};
    float c[4];
    for (int row = 0; row < 4; ++row)
      c[row] = mvp.at(row, 0) * p.x + mvp.at(row, 1) * p.y + mvp.at(row, 2) * p.z + mvp.at(row, 3);
    for (int axis = 0; axis < 3; ++axis) {
      if (c[axis] < -c[3]) ++outside[axis * 2];
      if (c[axis] > c[3]) ++outside[axis * 2 + 1];
    }
  }
  for (int k : outside)
    if (k == 8) return false;
  return true;
}

// Returns the first fault only, worded to follow the mesh's name, which the callers put in front.
std::string validateMesh(const Mesh& mesh) {
  const std::size_t n = mesh.positions.size();
  auto sized = [n](std::size_t count) { return count == 0 || count == n; };
  if (!sized(mesh.normals.size()))
    return "has " + std::to_string(mesh.normals.size()) + " normals for " + std::to_string(n) + " vertices";
  if (!sized(mesh.colors.size()))
    return "has " + std::to_string(mesh.colors.size()) + " colours for " + std::to_string(n) + " vertices";
  if (!sized(mesh.uvs.size()))
    return "has " + std::to_string(mesh.uvs.size()) + " uvs for " + std::to_string(n) + " vertices";
  if (mesh.indices.size() % 3 != 0)
    return "has " + std::to_string(mesh.indices.size()) + " indices, which is not a whole number of triangles";
  for (std::size_t i = 0; i < mesh.indices.size(); ++i)
    if (mesh.indices[i] >= n)
      return "index " + std::to_string(i) + " is " + std::to_string(mesh.indices[i]) + " but there are only " +
             std::to_string(n) + " vertices";
  return {};
}

std::string MeshLibrary::add(std::string name, Mesh mesh) {
  // Checking before touching entries_ leaves an earlier mesh of that name in place when the new
  // one is malformed.
  if (std::string fault = validateMesh(mesh); !fault.empty()) return "mesh \"" + name + "\" " + fault;
  Entry& e = entries_[std::move(name)];
  e.generator = nullptr;
  e.failed = false;
  e.mesh = std::make_shared<const Mesh>(std::move(mesh));
  return {};
}

void MeshLibrary::addGenerator(std::string name, Generator generator) {
  Entry& e = entries_[std::move(name)];
  e.generator = std::move(generator);
  // Dropping the built mesh and the failure mark makes the next find() run the new generator.
  e.mesh.reset();
  e.failed = false;
}

bool MeshLibrary::has(std::string_view name) const { return entries_.contains(std::string(name)); }

std::shared_ptr<const Mesh> MeshLibrary::find(std::string_view name) {
  auto it = entries_.find(std::string(name));
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  // Returns at once with a built mesh, or with null after a failure; only an entry whose generator
  // has not yet run goes on.
  if (e.mesh || e.failed || !e.generator) return e.mesh;
  std::string fault;
  try {
    const core::startup::Spent spent("art");
    Mesh m = e.generator();
    fault = validateMesh(m);
    if (fault.empty()) e.mesh = std::make_shared<const Mesh>(std::move(m));
  } catch (const std::exception& ex) {
    fault = std::string("failed to build: ") + ex.what();
  }
  if (!fault.empty()) {
    // Remembering the failure stops later calls from running the generator and logging again,
    // until add() or addGenerator() replaces the entry.
    e.failed = true;
    core::log().error("mesh \"" + it->first + "\" " + fault);
  }
  return e.mesh;
}

std::vector<std::string> MeshLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : entries_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

MeshLibrary& meshes() {
  static MeshLibrary library;
  return library;
}

namespace {

// Corners must come counter-clockwise as seen from the side the normal points to. The quad is
// split along a-c: with base 4 the triangles are 4, 5, 6 and 4, 6, 7.
void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Color color) {
  auto base = static_cast<std::uint32_t>(m.positions.size());
  m.positions.insert(m.positions.end(), {a, b, c, d});
  m.normals.insert(m.normals.end(), 4, normal);
  m.colors.insert(m.colors.end(), 4, color);
  m.uvs.insert(m.uvs.end(), {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

// Faces share no vertices, since each corner needs a different normal per face; that makes 24
// vertices and 12 triangles.
Mesh makeBox(Vec3 size, Color color) {
  Mesh m;
  const Vec3 h = size * 0.5f;
  // Each face is wound counter-clockwise seen from outside.
  addQuad(m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1}, color);
  addQuad(m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1}, color);
  addQuad(m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0}, color);
  addQuad(m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0}, color);
  addQuad(m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0}, color);
  addQuad(m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0}, color);
  return m;
}

Mesh makePlane(Vec2 size, Color color) {
  Mesh m;
  const float hx = size.x * 0.5f, hz = size.y * 0.5f;
  // size.y is the extent along Z.
  addQuad(m, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {-hx, 0, -hz}, {0, 1, 0}, color);
  return m;
}

Mesh makeCylinder(float radius, float height, int segments, Color color) {
  Mesh m;
  // Fewer than three sides would enclose no volume.
  segments = std::max(segments, 3);
  for (int i = 0; i < segments; ++i) {
    float a0 = 2 * core::kPi * static_cast<float>(i) / static_cast<float>(segments);
    float a1 = 2 * core::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    Vec3 p0{radius * std::sin(a0), 0, radius * std::cos(a0)};
    Vec3 p1{radius * std::sin(a1), 0, radius * std::cos(a1)};
    Vec3 up{0, height, 0};
    // All four side vertices take the direction of the segment's middle, so sides are shaded flat.
    // With 4 segments the first runs from +Z to +X and its normal points halfway between, at 45
    // degrees.
    Vec3 mid = Vec3{std::sin((a0 + a1) / 2), 0, std::cos((a0 + a1) / 2)};
    addQuad(m, p0, p1, p1 + up, p0 + up, mid, color);
    // Read after addQuad(), which has just appended four vertices; an earlier value would point
    // the caps at the side quad.
    auto base = static_cast<std::uint32_t>(m.positions.size());
    // The bottom triangle lists p1 before p0, the reverse of the top one, so that it faces down.
    m.positions.insert(m.positions.end(), {up, p0 + up, p1 + up, Vec3{}, p1, p0});
    m.normals.insert(m.normals.end(), 3, Vec3{0, 1, 0});
    m.normals.insert(m.normals.end(), 3, Vec3{0, -1, 0});
    m.colors.insert(m.colors.end(), 6, color);
    m.uvs.insert(m.uvs.end(), 6, Vec2{0.5f, 0.5f});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base + 3, base + 4, base + 5});
  }
  return m;
}

}  // namespace engine::render
