// The F3 frame-time overlay: a dark panel in the top-left corner with the frame
// figures in a monospaced font.
#pragma once

#include <string>
#include <vector>

namespace engine::desktop {

class UiPainter;
class FontLibrary;

void drawOverlay(UiPainter& painter, FontLibrary& fonts, const std::vector<std::string>& lines, int screenHeight);

}  // namespace engine::desktop
