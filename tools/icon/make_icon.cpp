// Writes the game's application icon as a PNG: make_icon FILE [SIZE].
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/desktop/png_writer.hpp"
#include "game/art/app_icon.hpp"

// Draws the icon at the requested size, flips its rows and writes it as a PNG, returning 2 for bad
// arguments and 1 when writing fails.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_icon FILE [SIZE]\n");
    return 2;
  }
  // Text that is not a number becomes 0 here, so the range check below rejects it too.
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "make_icon: the size must lie between 16 and 1024 pixels\n");
    return 2;
  }
  engine::render::Texture icon = game::art::appIcon(size);
  engine::desktop::Image image{icon.width, icon.height, std::move(icon.pixels)};
  // Must come before the write, since PNG stores the top row first.
  engine::desktop::flipRows(image);
  const std::string error = engine::desktop::writePng(argv[1], image);
  if (!error.empty()) {
    std::fprintf(stderr, "make_icon: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
