/*
 * Averages each level from the one just made, not from the full picture, so rounding carries down
 * the chain. mipChain repeats halveLevel until both sizes are 1.
 */
#include "engine/render/mip_chain.hpp"

#include <algorithm>
#include <cstddef>

namespace engine::render {

// Both sizes must be at least 1, with width * height * 4 bytes behind pixels.
MipLevel halveLevel(int width, int height, const std::uint8_t* pixels) {
  MipLevel out(std::max(width / 2, 1), std::max(height / 2, 1));
  auto at = [&](int x, int y, int channel) {
    // Clamping matters when a size is 1: the second sample repeats the first, leaving the mean
    // unchanged.
    x = std::min(x, width - 1);
    y = std::min(y, height - 1);
    return static_cast<unsigned>(pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4 +
                                        static_cast<std::size_t>(channel)]);
  };
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const int sx = x * 2, sy = y * 2;
      // The last texel of an odd row or column also takes the one past it.
      const int xs = x == out.width - 1 && width % 2 == 1 && width > 1 ? 3 : 2;
      // Height 5 gives two rows: the first averages rows 0 and 1, the second 2, 3 and 4.
      const int ys = y == out.height - 1 && height % 2 == 1 && height > 1 ? 3 : 2;
      for (int c = 0; c < 4; ++c) {
        unsigned sum = 0, count = 0;
        for (int dy = 0; dy < ys; ++dy)
          for (int dx = 0; dx < xs; ++dx) {
            sum += at(sx + dx, sy + dy, c);
            ++count;
          }
        // Adding half the count rounds to nearest: sum 10 over 4 gives 12 / 4 = 3.
        out.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + x) * 4 +
                   static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + count / 2) / count);
      }
    }
  return out;
}

std::vector<MipLevel> mipChain(int width, int height, const std::uint8_t* pixels) {
  std::vector<MipLevel> chain;
  // An int size halves at most 30 times, so the vector never reallocates while above points into
  // its last level.
  chain.reserve(32);
  int w = width, h = height;
  const std::uint8_t* above = pixels;
  while (w > 1 || h > 1) {
    chain.push_back(halveLevel(w, h, above));
    w = chain.back().width;
    h = chain.back().height;
    above = chain.back().pixels.data();
  }
  return chain;
}

}  // namespace engine::render
