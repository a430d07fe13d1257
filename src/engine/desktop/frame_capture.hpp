// Reading back what the window drew, for screenshots.
#pragma once

#include <string>

#include "engine/desktop/png_writer.hpp"

namespace engine::desktop {

// The back buffer's WIDTH x HEIGHT pixels from the bottom-left corner, top row first,
// fully opaque. Call it after drawing and before the swap.
Image readBackBuffer(int width, int height);

// Writes the back buffer to PATH as a PNG, making its folder when missing; returns an
// error text naming the file, empty on success.
std::string saveBackBuffer(const std::string& path, int width, int height);

}  // namespace engine::desktop
