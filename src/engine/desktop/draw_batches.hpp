// Grouping of the frame's objects into draw calls: opaque objects that share a mesh,
// a texture and a material kind become one instanced call; transparent ones are drawn
// after them from far to near so blending shows what lies behind.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::desktop {

struct DrawKey {
  const void* mesh = nullptr;  // the uploaded mesh
  unsigned texture = 0;        // 0 = colour only
  core::Vec2 tiling{1, 1};
  bool transparent = false;
  bool unlit = false;
  // The mesh's upload order, which sorts before its address: meshes that touch (a wheel's
  // disc in its arch) then draw in the same order in every run and build.
  unsigned meshOrder = 0;
  friend bool operator==(const DrawKey&, const DrawKey&) = default;
};

struct DrawItem {
  DrawKey key;
  core::Mat4 model;
  core::Color color;
  float distance = 0;     // from the camera, for ordering transparent objects
  std::size_t order = 0;  // gathering order, which equal items keep
};

struct DrawBatch {
  std::size_t first = 0;  // into the sorted items
  std::size_t count = 0;
};

// Sorts ITEMS into drawing order (opaque by key, then transparent far to near) and
// fills BATCHES with the runs that share one key: each run is one draw call. Items that
// compare equal keep their ORDER; neither call allocates once BATCHES has grown.
void buildBatches(std::vector<DrawItem>& items, std::vector<DrawBatch>& batches);
std::vector<DrawBatch> buildBatches(std::vector<DrawItem>& items);

}  // namespace engine::desktop
