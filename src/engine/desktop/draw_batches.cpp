#include "engine/desktop/draw_batches.hpp"

#include <algorithm>
#include <tuple>

namespace engine::desktop {

namespace {

auto orderOf(const DrawKey& k) {
  return std::make_tuple(k.unlit, k.meshOrder, k.mesh, k.texture, k.tiling.x, k.tiling.y);
}

// A total order (ties broken by gathering order), so an in-place sort, which needs no
// buffer, gives what a stable sort would.
bool drawnBefore(const DrawItem& a, const DrawItem& b) {
  if (a.key.transparent != b.key.transparent) return !a.key.transparent;
  if (a.key.transparent) {
    if (a.distance != b.distance) return a.distance > b.distance;
  } else if (const auto ka = orderOf(a.key), kb = orderOf(b.key); ka != kb) {
    return ka < kb;
  }
  return a.order < b.order;
}

}  // namespace

std::vector<DrawBatch> buildBatches(std::vector<DrawItem>& items) {
  for (std::size_t i = 0; i < items.size(); ++i) items[i].order = i;
  std::vector<DrawBatch> batches;
  buildBatches(items, batches);
  return batches;
}

void buildBatches(std::vector<DrawItem>& items, std::vector<DrawBatch>& batches) {
  std::sort(items.begin(), items.end(), drawnBefore);
  batches.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!batches.empty() && items[i].key == items[batches.back().first].key) {
      ++batches.back().count;
      continue;
    }
    batches.push_back({i, 1});
  }
}

}  // namespace engine::desktop
