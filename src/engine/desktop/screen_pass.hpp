// The screen-space pass after the 3D view: every canvas's images and texts in the UI's
// drawing order, the immediate-mode labels, then the advertising placeholders (corner
// banners and the full-screen interstitial with its close button).
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/desktop/image_geometry.hpp"
#include "engine/desktop/ui_painter.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace engine::services {
class AdService;
enum class Corner;
}  // namespace engine::services

namespace engine::desktop {

class FontLibrary;
class GpuCache;

class ScreenPass {
 public:
  ScreenPass(UiPainter& painter, FontLibrary& fonts, GpuCache& textures)
      : painter_(painter), fonts_(fonts), textures_(textures) {}

  void drawUi();
  void drawLabels();
  void drawAdverts(services::AdService& ads, int screenWidth, int screenHeight);
  // The interstitial's close button on a screen of that size.
  static ScreenRect closeButton(int screenWidth, int screenHeight);
  // Where a corner's banner sits on a screen of that size (pixels, origin bottom-left).
  static ScreenRect bannerRect(services::Corner corner, int screenWidth, int screenHeight);
  static float bannerScale(int screenWidth, int screenHeight);

 private:
  void drawImage(const ui::Image& image);
  void drawText(const ui::Text& text);

  UiPainter& painter_;
  FontLibrary& fonts_;
  GpuCache& textures_;
  std::vector<TexturedQuad> quads_;
};

}  // namespace engine::desktop
