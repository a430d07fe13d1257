// PNG files of RGBA images: the window's screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::desktop {

struct Image {
  int width = 0;
  int height = 0;
  // Row 0 is the top row; 4 bytes (RGBA) per pixel.
  std::vector<std::uint8_t> rgba;
};

// The PNG encoding of IMAGE (8-bit RGBA, compressed with zlib).
std::vector<std::uint8_t> encodePng(const Image& image);
// Writes IMAGE to PATH; returns an error text naming the file, empty on success.
std::string writePng(const std::string& path, const Image& image);

// Turns a bottom-up picture (as OpenGL reads pixels back) into top-down rows.
void flipRows(Image& image);

}  // namespace engine::desktop
