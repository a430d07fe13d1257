/*
 * Brackets the screen passes between the painter's begin and end, in an order where later layers
 * cover earlier ones.
 */
#include "engine/desktop/screen_drawing.hpp"

#include "engine/core/runtime.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/ui/screen.hpp"

namespace engine::desktop {

ScreenDrawing::ScreenDrawing(UiPainter& painter, FontLibrary& fonts, GpuCache& textures)
    : painter_(painter), pass_(painter, fonts, textures) {}

void ScreenDrawing::renderScreen() {
  if (!attached_) return;
  const core::Vec2 size = ui::screenSize();
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  painter_.begin(width, height);
  pass_.drawUi();
  pass_.drawLabels();
  // Looked up again on each call, so a run without an advert service just skips this layer.
  if (auto* ads = core::Runtime::current().findService<services::AdService>()) pass_.drawAdverts(*ads, width, height);
  if (overlay) overlay(painter_, height);
  painter_.end();
}

}  // namespace engine::desktop
