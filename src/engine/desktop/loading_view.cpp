/*
 * Fills the whole window with the panel colour and centres one line of white text on it, inside a
 * single begin and end of the painter.
 */
#include "engine/desktop/loading_view.hpp"

#include <algorithm>

#include "engine/desktop/font_atlas.hpp"
#include "engine/desktop/gl.hpp"
#include "engine/desktop/ui_painter.hpp"

namespace engine::desktop {

namespace {

// The menus' loading panel: its colour, and its label's size on the 720-pixel-high
// reference screen.
constexpr core::Color kPanel{0.05f, 0.07f, 0.12f, 1};
constexpr float kLabelPixels = 44;
constexpr float kReferenceHeight = 720;

}  // namespace

void drawLoadingView(UiPainter& painter, FontLibrary& fonts, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(kPanel.r, kPanel.g, kPanel.b, kPanel.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The label keeps its share of the height: 720 pixels give 44 and 1440 give 88. A height of 0
  // counts as 1, so the size stays above zero.
  const float pixels = kLabelPixels * std::max(static_cast<float>(height), 1.0f) / kReferenceHeight;
  FontAtlas& font = fonts.font("DejaVuSans-Bold", pixels);
  // Makes up for an atlas whose own pixel size differs from the size asked for.
  const float scale = pixels / static_cast<float>(font.pixels());
  painter.begin(width, height);
  const TextBox box{
      0, 0, static_cast<float>(width), static_cast<float>(height), HAlign::Centre, VAlign::Middle, false, 1, scale};
  painter.text(font, "Loading...", box, {1, 1, 1, 1});
  painter.end();
}

}  // namespace engine::desktop
