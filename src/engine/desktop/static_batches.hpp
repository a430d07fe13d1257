// Scenery that stays put, merged where it stands into one mesh per material and per square
// of the ground, so that a street of buildings, kerbs and trees draws in a few calls rather
// than one per kind of object. A renderer joins once its place, mesh and material have held
// for kSettleFrames frames; when any of them changes, or it goes, it leaves, and its square's
// batch of that material is built again. Moving objects never settle and draw as before.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/desktop/draw_batches.hpp"
#include "engine/desktop/gpu_cache.hpp"
#include "engine/render/mesh.hpp"

namespace engine::render {
class MeshRenderer;
}

namespace engine::core {
class Scene;
}

namespace engine::desktop {

class StaticBatches {
 public:
  static constexpr int kSettleFrames = 60;
  static constexpr float kCell = 512;                  // metres of ground a batch covers at most
  static constexpr std::uint64_t kForgetFrames = 600;  // a renderer gone that long is forgotten

  // One material in one square: drawn as one instance at the origin, in white, since its
  // vertices carry their place and colour.
  struct Batch {
    DrawKey key;            // key.mesh is &gpu
    render::Bounds bounds;  // in the world
    bool castShadows = false;
    GpuMesh gpu;
    std::size_t vertexCapacity = 0, indexCapacity = 0;
    bool dirty = false;
  };
  struct GroupKey {
    int cellX = 0, cellZ = 0;
    unsigned texture = 0;
    float tilingX = 1, tilingY = 1;
    bool unlit = false;
    bool castShadows = false;
    auto tied() const { return std::tie(cellX, cellZ, texture, tilingX, tilingY, unlit, castShadows); }
    friend bool operator<(const GroupKey& a, const GroupKey& b) { return a.tied() < b.tied(); }
    friend bool operator==(const GroupKey& a, const GroupKey& b) { return a.tied() == b.tied(); }
  };

  StaticBatches(GpuCache& cache, unsigned instanceBuffer) : cache_(cache), instanceBuffer_(instanceBuffer) {}
  ~StaticBatches();
  StaticBatches(const StaticBatches&) = delete;
  StaticBatches& operator=(const StaticBatches&) = delete;

  // Follows this frame's RENDERERS (the render world's list) in SCENE and builds again the
  // batches in which something joined, changed or went.
  void update(const core::Scene* scene, const std::vector<render::MeshRenderer*>& renderers);
  // Whether the renderer at INDEX of the list given to update() is drawn by a batch.
  bool merged(std::size_t index) const { return index < merged_.size() && merged_[index]; }
  // Batches that are empty keep their place (and their buffers) for when scenery returns.
  const std::map<GroupKey, Batch>& batches() const { return batches_; }
  std::size_t mergedCount() const { return mergedCount_; }
  // Deletes every GL object while the context still lives.
  void release();

 private:
  // What a renderer looked like last frame; a change restarts its count.
  struct State {
    std::uint64_t fileOrder = 0;
    unsigned transformVersion = 0;
    const render::Mesh* mesh = nullptr;
    core::Color color;
    unsigned texture = 0;
    core::Vec2 tiling{1, 1};
    bool unlit = false;
    bool transparent = false;
    bool castShadows = false;
    friend bool operator==(const State&, const State&) = default;
  };
  struct Tracked {
    State state;
    int still = 0;
    bool merged = false;
    GroupKey group;
    std::uint64_t seen = 0;
  };

  State stateOf(render::MeshRenderer& r);
  GroupKey groupOf(render::MeshRenderer& r, const State& s) const;
  void leave(Tracked& t);
  void rebuild(const GroupKey& key, Batch& batch);
  void gatherMembers(const GroupKey& key);
  void makeBuffers(Batch& batch);
  void clear();

  GpuCache& cache_;
  unsigned instanceBuffer_;
  const core::Scene* scene_ = nullptr;
  std::uint64_t frame_ = 0;
  std::unordered_map<render::MeshRenderer*, Tracked> tracked_;
  std::map<GroupKey, Batch> batches_;
  std::vector<char> merged_;
  std::size_t mergedCount_ = 0;
  static constexpr unsigned kFirstOrder = 1u << 30;
  unsigned made_ = 0;
  // Reused while building a batch.
  struct Member {
    std::uint64_t fileOrder;
    render::MeshRenderer* renderer;
  };
  std::vector<Member> members_;
  struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
  };
  // Writes the members' vertices and indices, in world space, returning their bounds.
  render::Bounds writeMembers(Vertex* vertices, std::uint32_t* indices) const;
};

}  // namespace engine::desktop
