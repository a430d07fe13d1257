// The smaller levels of a texture's mip chain made on the CPU: each level halves the one
// above (a size of 1 stays 1) and each texel is the rounded mean of the 2 x 2 texels it
// covers, as the GPU's own mipmap generation does for power-of-two sizes. Made here
// because a software renderer's mipmap generation costs milliseconds per texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.hpp"

namespace engine::render {

using MipLevel = Texture;

// The level below one of WIDTH x HEIGHT RGBA texels; an odd last row or column is
// folded into the texels beside it.
MipLevel halveLevel(int width, int height, const std::uint8_t* pixels);

// Every level below the texture down to 1 x 1, largest first (none for a 1 x 1 texture).
std::vector<MipLevel> mipChain(int width, int height, const std::uint8_t* pixels);

}  // namespace engine::render
