/*
 * Orders a frame's draw items so that equal opaque keys lie side by side, then cuts the sorted
 * list into runs.
 */
#include "engine/desktop/draw_batches.hpp"

#include <algorithm>
#include <tuple>

namespace engine::desktop {

namespace {

auto orderOf(const DrawKey& k) { return std::make_tuple(k.unlit, k.mesh, k.texture, k.tiling.x, k.tiling.y); }

bool drawnBefore(const DrawItem& a, const DrawItem& b) {
  if (a.key.transparent != b.key.transparent) return !a.key.transparent;
  if (a.key.transparent) return a.distance > b.distance;
  return orderOf(a.key) < orderOf(b.key);
}

}  // namespace

std::vector<DrawBatch> buildBatches(std::vector<DrawItem>& items) {
  std::stable_sort(items.begin(), items.end(), drawnBefore);
  std::vector<DrawBatch> batches;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Only neighbours merge: transparent keys A, B, A by distance give three batches, since
    // joining the two A items would break the far-to-near order.
    if (!batches.empty() && items[i].key == items[batches.back().first].key) {
      ++batches.back().count;
      continue;
    }
    batches.push_back({i, 1});
  }
  return batches;
}

}  // namespace engine::desktop
