/*
 * Measures the lines, draws a panel sized to them and writes the text on top, in coordinates that
 * count up from the bottom of the screen.
 */
#include "engine/desktop/overlay.hpp"

#include <algorithm>

#include "engine/desktop/font_atlas.hpp"
#include "engine/desktop/ui_painter.hpp"

namespace engine::desktop {

void drawOverlay(UiPainter& painter, FontLibrary& fonts, const std::vector<std::string>& lines, int screenHeight) {
  // Readable on a phone-sized window and on a large high-DPI one alike.
  const float pixels = std::clamp(static_cast<float>(screenHeight) / 40.0f, 12.0f, 32.0f);
  FontAtlas& font = fonts.font("DejaVuSansMono", pixels);
  // Converts the atlas's own pixel size to the wanted one; measurements and drawing both need it.
  const float scale = pixels / static_cast<float>(font.pixels());
  const float lineHeight = font.lineHeight() * scale;
  float width = 0;
  for (const std::string& line : lines) width = std::max(width, font.measure(decodeUtf8(line)) * scale);
  const float pad = pixels * 0.5f;
  const float height = lineHeight * static_cast<float>(lines.size()) + 2 * pad;
  // At a height of 720 the text is 18 pixels and the pad 9, so the panel's top edge lies at 711.
  const ScreenRect panel{pad, static_cast<float>(screenHeight) - height - pad, width + 2 * pad, height};
  painter.rect(panel, {0, 0, 0, 0.62f});
  TextBox box{panel.x + pad, panel.y + pad, width + 1, height - 2 * pad, HAlign::Left, VAlign::Top, false, 1, scale};
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  painter.text(font, text, box, {0.85f, 1, 0.75f, 1});
}

}  // namespace engine::desktop
