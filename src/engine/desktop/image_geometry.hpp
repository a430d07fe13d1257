// The quads that draw a UI image in its screen corners: the whole sprite, a
// nine-slice panel (borders kept at their size, the middle stretched) or a fill
// (horizontal, vertical or radial round the centre). A sliced image's horizontal or
// vertical fill is its whole panel drawn over the filled part, so a bar keeps its ends.
#pragma once

#include <vector>

#include "engine/desktop/ui_painter.hpp"
#include "engine/ui/image.hpp"

namespace engine::desktop {

struct TexturedQuad {
  Corners corners;  // screen: bottom-left, bottom-right, top-right, top-left
  Corners uvs;
};

struct ImageShape {
  ui::FillMethod fill = ui::FillMethod::None;
  float amount = 1;
  int origin = 0;
  bool clockwise = true;
  bool sliced = false;
  // Borders in screen pixels and as texture coordinates: left, bottom, right, top.
  float borderPixels[4] = {0, 0, 0, 0};
  float borderUv[4] = {0, 0, 0, 0};
};

// CORNERS in the order bottom-left, bottom-right, top-right, top-left.
std::vector<TexturedQuad> imageQuads(const Corners& corners, UvRect uv, const ImageShape& shape);
// The same into OUT, which keeps its storage from image to image.
void imageQuads(const Corners& corners, UvRect uv, const ImageShape& shape, std::vector<TexturedQuad>& out);

}  // namespace engine::desktop
