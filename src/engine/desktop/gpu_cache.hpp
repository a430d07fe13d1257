// Meshes and textures uploaded to the GPU, kept by the identity of the library's
// object (meshes and textures never change once built), so each is uploaded once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/string_map.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

namespace engine::desktop {

struct GpuMesh {
  unsigned vao = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  unsigned order = 0;  // uploads count from 1
};

// Interleaved vertex as the mesh shader reads it.
struct MeshVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv[2];
};

// Deletes MESH's vertex array and buffers.
void deleteGpuMesh(GpuMesh& mesh);
// A colour channel (0-1) as the byte a vertex stores.
std::uint8_t colorByte(float v);

// SOURCE when it has its normals, else a copy with them made in COMPUTED.
const render::Mesh& withNormals(const render::Mesh& source, render::Mesh& computed);

// The vertices of MESH in the upload layout; missing normals are computed, missing
// colours are white, missing uvs are zero.
std::vector<MeshVertex> interleave(const render::Mesh& mesh);

class GpuCache {
 public:
  explicit GpuCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  const GpuMesh& mesh(const std::shared_ptr<const render::Mesh>& mesh);
  // The GL texture of library texture NAME, 0 when the library has none of that name.
  unsigned texture(std::string_view name);
  unsigned upload(const render::Texture& texture);
  std::size_t meshCount() const { return meshes_.size(); }
  // Deletes every GL object while the context still lives.
  void release();

 private:
  struct MeshEntry {
    std::shared_ptr<const render::Mesh> source;
    GpuMesh gpu;
  };
  unsigned instanceBuffer_;
  unsigned uploads_ = 0;
  std::unordered_map<const render::Mesh*, MeshEntry> meshes_;
  core::StringMap<unsigned> textures_;  // GL names, 0 for an unknown texture
};

}  // namespace engine::desktop
