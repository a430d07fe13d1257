// Meshes: indexed triangle lists in object space, and the library that names them.
// The game's art registers generators by name; a mesh is built the first time it is
// asked for and never changes afterwards, so a drawing back end may cache it by pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::render {

struct Bounds {
  core::Vec3 min{};
  core::Vec3 max{};
  core::Vec3 centre() const { return (min + max) * 0.5f; }
  core::Vec3 size() const { return max - min; }
};

// Every vertex array is either empty or as long as positions; three indices make a
// counter-clockwise (front-facing) triangle.
struct Mesh {
  std::vector<core::Vec3> positions;
  std::vector<core::Vec3> normals;
  std::vector<core::Color> colors;
  std::vector<core::Vec2> uvs;
  std::vector<std::uint32_t> indices;

  std::size_t vertexCount() const { return positions.size(); }
  std::size_t triangleCount() const { return indices.size() / 3; }
  Bounds bounds() const;
  // Vertex normals averaged from the triangles around each vertex (weighted by area),
  // for generators that do not write their own.
  void computeNormals();
};

// False when the box lies wholly outside one clip plane of MVP (object to clip space),
// so it cannot show on screen.
bool boundsVisible(const core::Mat4& mvp, const Bounds& bounds);

// What is wrong with a mesh (array lengths, an index out of range), empty when it is sound.
std::string validateMesh(const Mesh& mesh);

class MeshLibrary {
 public:
  using Generator = std::function<Mesh()>;

  // A ready mesh under NAME, replacing any earlier one; returns an error text when it is
  // malformed (it is then not added).
  std::string add(std::string name, Mesh mesh);
  // A generator run on the first find() of NAME.
  void addGenerator(std::string name, Generator generator);
  bool has(std::string_view name) const;
  // The mesh, built now if needed; null when the name is unknown or its generator fails
  // (the error, naming the mesh, goes to the log once).
  std::shared_ptr<const Mesh> find(std::string_view name);
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Generator generator;
    std::shared_ptr<const Mesh> mesh;
    bool failed = false;
  };
  std::unordered_map<std::string, Entry> entries_;
};

// The process-wide mesh library (meshes are content, not run state).
MeshLibrary& meshes();

// Simple shapes for content and tests: a box of SIZE centred on the origin, a flat
// quad in the XZ plane facing +Y, a cylinder along +Y with its base at the origin.
Mesh makeBox(core::Vec3 size, core::Color color = {});
Mesh makePlane(core::Vec2 size, core::Color color = {});
Mesh makeCylinder(float radius, float height, int segments, core::Color color = {});

}  // namespace engine::render
