/*
 * Turns library meshes and textures into GL objects on first request and hands back the stored
 * result afterwards. A mesh is interleaved into one vertex buffer, and its vertex array also
 * receives the per-instance attributes read from the renderer's shared buffer. Textures are looked
 * up by name, and a failed lookup is remembered as well. The methods that create or delete objects
 * need a current GL context.
 */
#include "engine/desktop/gpu_cache.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/core/startup_clock.hpp"
#include "engine/desktop/gl.hpp"
#include "engine/desktop/instance_layout.hpp"
#include "engine/desktop/vertex_attributes.hpp"
#include "engine/render/mip_chain.hpp"

namespace engine::desktop {

// Adding 0.5 rounds to nearest, as the cast alone would truncate: 0.5 becomes 127.5 + 0.5 = 128,
// and 1 becomes 255.5, cut to 255.
std::uint8_t colorByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// The names stay in the struct, so the caller has to drop or overwrite it afterwards.
void deleteGpuMesh(GpuMesh& mesh) {
  glDeleteVertexArrays(1, &mesh.vao);
  glDeleteBuffers(1, &mesh.vertexBuffer);
  glDeleteBuffers(1, &mesh.indexBuffer);
}

const render::Mesh& withNormals(const render::Mesh& source, render::Mesh& computed) {
  // A partial list of normals counts as missing and is computed anew. The result may refer to
  // either argument, so both must outlive it.
  if (source.normals.size() == source.positions.size()) return source;
  computed = source;
  computed.computeNormals();
  return computed;
}

std::vector<MeshVertex> interleave(const render::Mesh& source) {
  render::Mesh computed;
  const render::Mesh* mesh = &withNormals(source, computed);
  std::vector<MeshVertex> out(mesh->positions.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    MeshVertex& v = out[i];
    const core::Vec3 p = mesh->positions[i], n = mesh->normals[i];
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    v.normal[0] = n.x, v.normal[1] = n.y, v.normal[2] = n.z;
    // Colours and uvs may be shorter than the positions; vertices past their end take the
    // defaults.
    const core::Color c = i < mesh->colors.size() ? mesh->colors[i] : core::Color{};
    v.color[0] = colorByte(c.r), v.color[1] = colorByte(c.g), v.color[2] = colorByte(c.b), v.color[3] = colorByte(c.a);
    const core::Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : core::Vec2{};
    v.uv[0] = uv.x, v.uv[1] = uv.y;
  }
  return out;
}

GpuCache::~GpuCache() { release(); }

// The returned reference stays valid until release(), so draw keys can hold its address.
const GpuMesh& GpuCache::mesh(const std::shared_ptr<const render::Mesh>& source) {
  auto it = meshes_.find(source.get());
  if (it != meshes_.end()) return it->second.gpu;
  const std::vector<MeshVertex> vertices = interleave(*source);
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  meshVertexAttributes<MeshVertex>();
  glGenBuffers(1, &gpu.indexBuffer);
  // The vertex array records this binding, so it must be bound at this point; draws then need only
  // the vertex array to find their indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(source->indices.size() * sizeof(std::uint32_t)),
               source->indices.data(), GL_STATIC_DRAW);
  gpu.indexCount = static_cast<int>(source->indices.size());
  gpu.order = ++uploads_;
  // The instance attributes read from whichever buffer is bound here, so the shared one replaces
  // the vertex buffer first.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  enableInstanceAttributes();
  glBindVertexArray(0);
  // The entry shares ownership of the source mesh. Were it freed, a new mesh could get the same
  // address and be mistaken for this one.
  return meshes_.emplace(source.get(), MeshEntry{source, gpu}).first->second.gpu;
}

// The caller owns the returned name: only texture() records it for release().
unsigned GpuCache::upload(const render::Texture& texture) {
  const core::startup::Spent spent("textures");
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels.data());
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.smooth) {
    const std::vector<render::MipLevel> chain = render::mipChain(texture.width, texture.height, texture.pixels.data());
    // Level 0 is uploaded above, so the chain's first image becomes level 1.
    for (std::size_t i = 0; i < chain.size(); ++i)
      glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, chain[i].width, chain[i].height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, chain[i].pixels.data());
    // A chain of 3 images fills levels 1 to 3 and sets the maximum to 3; the default maximum would
    // expect further levels and could leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(chain.size()));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    // The default minifying filter needs mipmaps, and this branch uploads none.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return id;
}

unsigned GpuCache::texture(std::string_view name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  render::TextureLibrary& library = render::textures();
  const std::shared_ptr<const render::Texture> source = library.find(name);
  const unsigned id = source ? upload(*source) : 0;
  // The GPU keeps the only copy a window needs.
  if (source) library.releasePixels(name);
  // An unknown name is stored as 0, so the library is asked once; a texture added under that name
  // later is not picked up until release() empties the map.
  textures_.emplace(std::string(name), id);
  return id;
}

// Clearing the maps lets it run twice: the destructor's call after an explicit release finds
// nothing and makes no GL call, even if the context is gone.
void GpuCache::release() {
  for (auto& [key, entry] : meshes_) deleteGpuMesh(entry.gpu);
  meshes_.clear();
  for (auto& [key, id] : textures_)
    if (id) glDeleteTextures(1, &id);
  textures_.clear();
}

}  // namespace engine::desktop
