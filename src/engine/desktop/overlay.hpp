// The F3 frame-time overlay: a dark panel in the top-left corner with the frame
// figures in a monospaced font.
#pragma once

#include <span>
#include <string_view>

namespace engine::desktop {

class UiPainter;
class FontLibrary;

// Draws LINES (at most 16, each at most 160 bytes) without allocating.
void drawOverlay(UiPainter& painter, FontLibrary& fonts, std::span<const std::string_view> lines, int screenHeight);

}  // namespace engine::desktop
