// What a window draws over the 3D view, as the frame's screen step: the UI canvases in
// their drawing order, this frame's labels, the advertising placeholders, then an
// overlay when one is set (the desktop's frame figures). The desktop loop and the
// scenario playback window both draw through it.
#pragma once

#include <functional>

#include "engine/core/service.hpp"
#include "engine/desktop/screen_pass.hpp"

namespace engine::desktop {

class ScreenDrawing : public core::Service {
 public:
  ScreenDrawing(UiPainter& painter, FontLibrary& fonts, GpuCache& textures);
  core::ServicePhase phase() const override { return core::ServicePhase::Screen; }

  void renderScreen() override;
  // The window is going: nothing more is drawn through its painter.
  void detach() { attached_ = false; }

  std::function<void(UiPainter&, int screenHeight)> overlay;

 private:
  UiPainter& painter_;
  ScreenPass pass_;
  bool attached_ = true;
};

}  // namespace engine::desktop
