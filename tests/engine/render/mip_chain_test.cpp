/*
 * Checks sizes and texel values of the mip levels built from 8-bit, four-channel pixels. The first
 * test runs whole chains over flat images, so only the level sizes can vary; the other two give a
 * single halving uneven input and compare every output byte.
 */
#include "engine/render/mip_chain.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine::render;

namespace {

// Turns each value v into one texel v, v, v, 255 - v. Alpha runs opposite to colour, so a mean
// that mixed channels would show: 90 becomes 90, 90, 90, 165.
std::vector<std::uint8_t> grey(const std::vector<int>& values) {
  std::vector<std::uint8_t> out;
  for (int v : values)
    for (int c = 0; c < 4; ++c) out.push_back(static_cast<std::uint8_t>(c == 3 ? 255 - v : v));
  return out;
}

TEST(MipChain, EachLevelHalvesDownToOneTexelWithTheSizesTheGpuExpects) {
  struct Case {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  };
  // The sizes leave out the source image, so 1 x 1 expects an empty chain. Each side halves
  // rounding down but never below 1: 5 x 3 gives 2 x 1, then 1 x 1.
  const Case cases[] = {{128, 128, {{64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
                        {64, 32, {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}}},
                        {1, 4, {{1, 2}, {1, 1}}},
                        {5, 3, {{2, 1}, {1, 1}}},
                        {1, 1, {}}};
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.width * c.height * 4), 7);
    const std::vector<MipLevel> chain = mipChain(c.width, c.height, pixels.data());
    // Must stop the test on a mismatch, because the loop below indexes c.sizes by the chain's
    // length.
    ASSERT_EQ(chain.size(), c.sizes.size()) << c.width << "x" << c.height;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      EXPECT_EQ(chain[i].width, c.sizes[i].first) << c.width << "x" << c.height << " level " << i + 1;
      EXPECT_EQ(chain[i].height, c.sizes[i].second) << c.width << "x" << c.height << " level " << i + 1;
      EXPECT_EQ(chain[i].pixels, std::vector<std::uint8_t>(chain[i].pixels.size(), 7)) << "a flat colour stays flat";
    }
  }
}

TEST(MipChain, ATexelIsTheRoundedMeanOfTheTexelsItCoversPerChannel) {
  // 4 x 2, rows bottom first: the left 2 x 2 block averages 0, 1, 2, 3 (1.5 rounds to 2),
  // its alpha 255, 254, 253, 252 (253.5 rounds to 254).
  const std::vector<std::uint8_t> pixels = grey({0, 1, 100, 200, 2, 3, 0, 255});
  const MipLevel level = halveLevel(4, 2, pixels.data());
  ASSERT_EQ(level.width, 2);
  ASSERT_EQ(level.height, 1);
  // The right block holds 100, 200, 0, 255: 555 / 4 = 138.75 rounds to 139, and its alpha 155, 55,
  // 255, 0 gives 116.25, so 116.
  EXPECT_EQ(level.pixels, (std::vector<std::uint8_t>{2, 2, 2, 254, 139, 139, 139, 116}));
}

TEST(MipChain, AnOddEdgeFoldsIntoTheTexelBesideIt) {
  // 3 x 1: one texel of the mean of all three, none dropped.
  const std::vector<std::uint8_t> pixels = grey({0, 0, 90});
  const MipLevel level = halveLevel(3, 1, pixels.data());
  ASSERT_EQ(level.width, 1);
  EXPECT_EQ(level.pixels, grey({30}));
}

}  // namespace
