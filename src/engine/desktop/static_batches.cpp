/*
 * Merges renderers that have stopped changing into world-space meshes, one per GroupKey. Each
 * update() compares every renderer with its state of the last frame, lets it join or leave a
 * group, marks the groups touched as dirty, and rebuilds those at the end. tracked_ holds bare
 * renderer pointers, so one that is gone must leave its group before the rebuild, which
 * dereferences the pointers of merged entries. GL objects are made and filled during update(), and
 * release() deletes them, so both need the context.
 */
#include "engine/desktop/static_batches.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/core/transform.hpp"
#include "engine/desktop/gl.hpp"
#include "engine/desktop/instance_layout.hpp"
#include "engine/desktop/vertex_attributes.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace engine::desktop {

using core::Vec3;

namespace {

float byteColor(std::uint8_t b) { return static_cast<float>(b) / 255.0f; }

}  // namespace

StaticBatches::~StaticBatches() { release(); }

// A second call finds batches_ empty and deletes nothing, so the destructor may follow an explicit
// release().
void StaticBatches::release() {
  for (auto& [key, batch] : batches_) deleteGpuMesh(batch.gpu);
  batches_.clear();
  tracked_.clear();
  mergedCount_ = 0;
}

// Unlike release(), keeps the batches and their GL buffers for reuse. With no members left there
// is nothing to build, so the dirty marks are dropped as well.
void StaticBatches::clear() {
  for (auto& [key, batch] : batches_) {
    batch.gpu.indexCount = 0;
    batch.dirty = false;
  }
  tracked_.clear();
  mergedCount_ = 0;
}

StaticBatches::State StaticBatches::stateOf(render::MeshRenderer& r) {
  State s;
  s.fileOrder = r.fileOrder();
  s.transformVersion = r.transform().version();
  // Compared by address: another mesh object restarts the count, while the contents are not looked
  // at.
  s.mesh = r.drawnMesh().get();
  const render::Material& material = r.drawnMaterial();
  s.color = material.color;
  s.texture = material.texture.empty() ? 0 : cache_.texture(material.texture);
  s.tiling = material.tiling;
  s.unlit = material.unlit;
  s.transparent = material.transparent;
  s.castShadows = r.castShadows;
  return s;
}

// The colour is left out of the key because it is baked into the vertices, so differently tinted
// objects can share a batch. The square is chosen by the renderer's position alone, and its mesh
// may reach past the edge.
StaticBatches::GroupKey StaticBatches::groupOf(render::MeshRenderer& r, const State& s) const {
  const Vec3 p = r.transform().position();
  GroupKey k;
  // floor, not a plain cast: x = -10 belongs to cell -1, while truncation would put it in cell 0
  // together with x = 10.
  k.cellX = static_cast<int>(std::floor(p.x / kCell));
  k.cellZ = static_cast<int>(std::floor(p.z / kCell));
  k.texture = s.texture;
  k.tilingX = s.tiling.x;
  k.tilingY = s.tiling.y;
  k.unlit = s.unlit;
  k.castShadows = s.castShadows;
  return k;
}

// t.group must still name the batch the renderer was merged into. That batch exists, since only
// release() erases batches, and it clears tracked_ too.
void StaticBatches::leave(Tracked& t) {
  if (!t.merged) return;
  t.merged = false;
  --mergedCount_;
  batches_[t.group].dirty = true;
}

void StaticBatches::update(const core::Scene* scene, const std::vector<render::MeshRenderer*>& renderers) {
  // Another scene may put new objects where the old ones were: start again.
  if (scene != scene_) {
    clear();
    scene_ = scene;
    tracked_.reserve(renderers.size() * 2);
  }
  ++frame_;
  // Parallel to the list passed in, so merged(index) is meaningful only for the list of the latest
  // update().
  merged_.assign(renderers.size(), 0);
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    render::MeshRenderer& r = *renderers[i];
    Tracked& t = tracked_[&r];
    t.seen = frame_;
    const State now = stateOf(r);
    // still is 0 for a new entry and for one that was away. Its stored state may happen to match,
    // so the zero alone has to restart the count.
    if (!(now == t.state) || t.still == 0) {
      leave(t);
      t.state = now;
      t.still = 1;
      continue;
    }
    if (t.merged) {
      merged_[i] = 1;
      continue;
    }
    // The order of the tests matters: transparent and empty meshes stop before the count is
    // raised, so they never join. The frame of the last change counts as 1, so a renderer joins on
    // the 60th frame in a row with the same state.
    if (now.transparent || !now.mesh || now.mesh->indices.empty() || ++t.still < kSettleFrames) continue;
    t.merged = true;
    ++mergedCount_;
    t.group = groupOf(r, now);
    batches_[t.group].dirty = true;
    // Already drawn by the batch this frame, as the rebuild comes before update() returns.
    merged_[i] = 1;
  }
  // A renderer switched off starts counting again when it comes back; its entry stays a
  // while, so that one blinking on and off allocates nothing.
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    Tracked& t = it->second;
    if (t.seen == frame_) {
      ++it;
      continue;
    }
    // Does its work in the first frame of absence and returns at once in later ones. The zeroed
    // count also covers a new renderer created at the same address.
    leave(t);
    t.still = 0;
    // Last seen in frame 100, an entry is erased in frame 701, the first with a difference above
    // 600.
    if (frame_ - t.seen > kForgetFrames)
      it = tracked_.erase(it);
    else
      ++it;
  }
  // Done after both loops, so that many changes in one group cost a single rebuild.
  for (auto& [key, batch] : batches_)
    if (batch.dirty) rebuild(key, batch);
}

// Walks the whole table for each dirty group, so the cost is tracked renderers times dirty groups.
void StaticBatches::gatherMembers(const GroupKey& key) {
  members_.clear();
  for (auto& [renderer, t] : tracked_)
    if (t.merged && t.group == key) members_.push_back({t.state.fileOrder, renderer});
  // File order, so that the batch draws the same whatever the table's order.
  std::sort(members_.begin(), members_.end(),
            [](const Member& a, const Member& b) { return a.fileOrder < b.fileOrder; });
}

void StaticBatches::makeBuffers(Batch& batch) {
  // After every single mesh, in the order the batches were first made.
  batch.gpu.order = kFirstOrder + ++made_;
  glGenVertexArrays(1, &batch.gpu.vao);
  glGenBuffers(1, &batch.gpu.vertexBuffer);
  glGenBuffers(1, &batch.gpu.indexBuffer);
  glBindVertexArray(batch.gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, batch.gpu.vertexBuffer);
  // The colour is the mesh's times the material's, in floats as the shader would make it.
  meshVertexAttributes<Vertex>();
  // The vertex array object records this binding, so it must be bound at this point.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.gpu.indexBuffer);
  // Attribute set-up refers to whichever buffer is bound to GL_ARRAY_BUFFER at that moment, so the
  // switch comes after the mesh's attributes and before the instance's.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  enableInstanceAttributes();
}

// Writes without checking for room: both pointers need space for the totals that rebuild() counted
// over the same members_. The memory is mapped for writing only, so the bounds are taken from p
// and never read back from the vertices.
render::Bounds StaticBatches::writeMembers(Vertex* vertices, std::uint32_t* indices) const {
  constexpr float kInf = std::numeric_limits<float>::max();
  Vec3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
  std::uint32_t base = 0;
  for (const Member& m : members_) {
    render::MeshRenderer& r = *m.renderer;
    const render::Mesh& source = *r.drawnMesh();
    // Declared out here because mesh may refer to it for the rest of the loop body.
    render::Mesh computed;
    const render::Mesh* mesh = &withNormals(source, computed);
    const core::Mat4 model = r.transform().localToWorld();
    const float* c = model.m;
    const Vec3 m0{c[0], c[1], c[2]}, m1{c[4], c[5], c[6]}, m2{c[8], c[9], c[10]};
    // As the mesh shader turns normals: divided by the squared scale, then rotated.
    const Vec3 inv{1.0f / std::max(core::dot(m0, m0), 1e-8f), 1.0f / std::max(core::dot(m1, m1), 1e-8f),
                   1.0f / std::max(core::dot(m2, m2), 1e-8f)};
    const core::Color tint = r.drawnMaterial().color;
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
      const Vec3 p = model.transformPoint(mesh->positions[i]);
      const Vec3 n0 = mesh->normals[i];
      const Vec3 n = m0 * (n0.x * inv.x) + m1 * (n0.y * inv.y) + m2 * (n0.z * inv.z);
      // Colours and uvs may be fewer than the positions; the vertices without one take the default
      // value.
      const core::Color vc = i < mesh->colors.size() ? mesh->colors[i] : core::Color{};
      const core::Vec2 uv = i < mesh->uvs.size() ? mesh->uvs[i] : core::Vec2{};
      *vertices++ = Vertex{{p.x, p.y, p.z},
                           {n.x, n.y, n.z},
                           {byteColor(colorByte(vc.r)) * tint.r, byteColor(colorByte(vc.g)) * tint.g,
                            byteColor(colorByte(vc.b)) * tint.b, byteColor(colorByte(vc.a)) * tint.a},
                           {uv.x, uv.y}};
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Indices shift by the vertices written before this mesh: after a first mesh of 24, index 0 of
    // the second becomes 24. base therefore moves on only after this loop.
    for (std::uint32_t index : mesh->indices) *indices++ = base + index;
    base += static_cast<std::uint32_t>(mesh->positions.size());
  }
  return {lo, hi};
}

void StaticBatches::rebuild(const GroupKey& key, Batch& batch) {
  // Cleared first, so that a failed mapping below can set it again.
  batch.dirty = false;
  gatherMembers(key);
  std::size_t vertexCount = 0, indexCount = 0;
  for (const Member& m : members_) {
    vertexCount += m.renderer->drawnMesh()->positions.size();
    indexCount += m.renderer->drawnMesh()->indices.size();
  }
  batch.castShadows = key.castShadows;
  if (!batch.gpu.vao) makeBuffers(batch);
  // Bound before the index buffer, whose binding would otherwise change whichever vertex array was
  // current.
  glBindVertexArray(batch.gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, batch.gpu.vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.gpu.indexBuffer);
  const auto vertexBytes = static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex));
  const auto indexBytes = static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t));
  // Written straight into the driver's storage: a copy of the batch of our own would stay
  // as large as the largest batch for the whole run.
  glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STATIC_DRAW);
  // Stays 0 unless both buffers were written and kept, so an emptied group or a failed build has
  // nothing to draw.
  batch.gpu.indexCount = 0;
  if (indexCount > 0) {
    constexpr GLbitfield kWrite = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
    auto* vertices = static_cast<Vertex*>(glMapBufferRange(GL_ARRAY_BUFFER, 0, vertexBytes, kWrite));
    auto* indices = static_cast<std::uint32_t*>(glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, kWrite));
    if (vertices && indices) batch.bounds = writeMembers(vertices, indices);
    // Each buffer is unmapped only if its own mapping succeeded, and in a statement of its own, so
    // that a failure of one cannot leave the other mapped.
    const bool vertexKept = !vertices || glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
    const bool indexKept = !indices || glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE;
    // A store the driver lost while mapped (or could not map) is built again next frame.
    if (vertices && indices && vertexKept && indexKept)
      batch.gpu.indexCount = static_cast<int>(indexCount);
    else
      batch.dirty = true;
  }
  // Unbound so that later index buffer bindings do not end up in this batch's vertex array.
  glBindVertexArray(0);
  // The key points into the batch itself. That holds because std::map never moves its elements
  // when others are added.
  batch.key = DrawKey{&batch.gpu, key.texture, {key.tilingX, key.tilingY}, false, key.unlit, batch.gpu.order};
}

}  // namespace engine::desktop
