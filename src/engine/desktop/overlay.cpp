/*
 * Draws a few lines of text on a translucent panel whose size follows the widest line. The lines
 * are measured and joined into one stack buffer first, so the panel can go down before the text
 * and the text needs a single painter call. Beginning and ending the painter's frame is left to
 * the caller.
 */
#include "engine/desktop/overlay.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/desktop/font_atlas.hpp"
#include "engine/desktop/ui_painter.hpp"

namespace engine::desktop {

namespace {

constexpr std::size_t kMaxLines = 16;
constexpr std::size_t kMaxLine = 160;

// The width of an ASCII line (the figures are digits, letters and signs).
float measureAscii(FontAtlas& font, std::string_view line) {
  float width = 0;
  for (char c : line) width += font.glyph(static_cast<unsigned char>(c)).advance;
  return width;
}

}  // namespace

void drawOverlay(UiPainter& painter, FontLibrary& fonts, std::span<const std::string_view> lines, int screenHeight) {
  lines = lines.first(std::min(lines.size(), kMaxLines));
  // Readable on a phone-sized window and on a large high-DPI one alike.
  const float pixels = std::clamp(static_cast<float>(screenHeight) / 40.0f, 12.0f, 32.0f);
  FontAtlas& font = fonts.font("DejaVuSansMono", pixels);
  const float scale = pixels / static_cast<float>(font.pixels());
  const float lineHeight = font.lineHeight() * scale;
  // Lines are capped at 16 and cut to 160 bytes before copying, so with one line break each they
  // need at most 16 * 161 = 2576 bytes.
  std::array<char, kMaxLines*(kMaxLine + 1)> text{};
  std::size_t used = 0;
  float width = 0;
  for (std::string_view line : lines) {
    line = line.substr(0, kMaxLine);
    width = std::max(width, measureAscii(font, line) * scale);
    std::memcpy(text.data() + used, line.data(), line.size());
    used += line.size();
    text[used++] = '\n';
  }
  const float pad = pixels * 0.5f;
  const float height = lineHeight * static_cast<float>(lines.size()) + 2 * pad;
  // The rectangle's y is its lower edge, counted from the bottom: on a 720-pixel screen with a pad
  // of 9, a panel 100 high starts at 611.
  const ScreenRect panel{pad, static_cast<float>(screenHeight) - height - pad, width + 2 * pad, height};
  painter.rect(panel, {0, 0, 0, 0.62f});
  TextBox box{panel.x + pad, panel.y + pad, width + 1, height - 2 * pad, HAlign::Left, VAlign::Top, false, 1, scale};
  painter.text(font, std::string_view(text.data(), used), box, {0.85f, 1, 0.75f, 1});
}

}  // namespace engine::desktop
