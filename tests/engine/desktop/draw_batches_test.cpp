#include "engine/desktop/draw_batches.hpp"

#include <gtest/gtest.h>

namespace {

using engine::desktop::DrawItem;

DrawItem item(int mesh, unsigned texture, bool transparent = false, float distance = 0) {
  DrawItem d;
  // A made-up address, 16 for mesh 1, that serves only as an identity to compare and must not be
  // followed.
  d.key.mesh = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(mesh * 16));
  d.key.texture = texture;
  d.key.transparent = transparent;
  d.distance = distance;
  return d;
}

TEST(DrawBatches, OpaqueObjectsSharingMeshAndTextureBecomeOneCall) {
  // Six items with three different keys: mesh 1 with texture 0 three times, mesh 2 twice, and mesh
  // 1 with texture 5 once.
  std::vector<DrawItem> items = {item(1, 0), item(2, 0), item(1, 0), item(1, 5), item(2, 0), item(1, 0)};
  const auto batches = engine::desktop::buildBatches(items);
  ASSERT_EQ(batches.size(), 3u);
  std::size_t total = 0;
  for (const auto& b : batches) {
    for (std::size_t i = b.first; i < b.first + b.count; ++i) EXPECT_EQ(items[i].key, items[b.first].key);
    total += b.count;
  }
  EXPECT_EQ(total, items.size());
}

TEST(DrawBatches, TransparentObjectsComeLastFromFarToNear) {
  std::vector<DrawItem> items = {item(1, 0, true, 5), item(1, 0), item(1, 0, true, 30), item(1, 0, true, 12)};
  engine::desktop::buildBatches(items);
  EXPECT_FALSE(items[0].key.transparent);
  EXPECT_EQ(items[1].distance, 30);
  EXPECT_EQ(items[2].distance, 12);
  EXPECT_EQ(items[3].distance, 5);
}

TEST(DrawBatches, MaterialKindsAndTilingSplitBatches) {
  std::vector<DrawItem> items = {item(1, 3), item(1, 3), item(1, 3)};
  items[1].key.unlit = true;
  items[2].key.tiling = {2, 2};
  EXPECT_EQ(engine::desktop::buildBatches(items).size(), 3u);
}

// Objects with equal keys keep the order they were gathered in (their instances are drawn
// in that order), and so do transparent ones at the same distance.
TEST(DrawBatches, EqualItemsKeepTheirGatheringOrder) {
  std::vector<DrawItem> items;
  for (int i = 0; i < 40; ++i) {
    items.push_back(item(i % 3, 0, i % 4 == 0, 7));
    items.back().color = {static_cast<float>(i), 0, 0, 1};
  }
  engine::desktop::buildBatches(items);
  for (std::size_t i = 1; i < items.size(); ++i)
    if (items[i].key == items[i - 1].key) {
      EXPECT_LT(items[i - 1].color.r, items[i].color.r) << i;
    }
}

// Meshes draw in the order they were uploaded, whatever their addresses, so touching faces
// show the same way in every run.
TEST(DrawBatches, MeshesDrawInUploadOrderNotByAddress) {
  std::vector<DrawItem> items = {item(1, 0), item(2, 0), item(3, 0)};
  items[0].key.meshOrder = 3, items[1].key.meshOrder = 1, items[2].key.meshOrder = 2;
  engine::desktop::buildBatches(items);
  EXPECT_EQ(items[0].key.meshOrder, 1u);
  EXPECT_EQ(items[1].key.meshOrder, 2u);
  EXPECT_EQ(items[2].key.meshOrder, 3u);
}

}  // namespace
