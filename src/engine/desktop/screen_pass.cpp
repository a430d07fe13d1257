/*
 * Turns the UI's images and texts, the immediate-mode labels and the advert placeholders into
 * painter calls, in screen pixels counted from the bottom-left. Images become quads in the shared
 * quads_ vector, then go to the painter either as layers of its image array or with a texture of
 * their own. All text ends in drawString, which picks the font and alignment. None of the methods
 * begins or ends the painter's frame, so the caller must do that around them.
 */
#include "engine/desktop/screen_pass.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/desktop/font_atlas.hpp"
#include "engine/desktop/gpu_cache.hpp"
#include "engine/desktop/image_geometry.hpp"
#include "engine/render/texture.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/text.hpp"

namespace engine::desktop {

namespace {

using core::Vec2;

Corners screenCorners(const ui::RectTransform& rect) {
  // worldCorners: bottom-left, top-left, top-right, bottom-right.
  const auto w = rect.worldCorners();
  // The two orders run round the rectangle in opposite directions, so only the second and fourth
  // corners trade places.
  return {Vec2{w[0].x, w[0].y}, Vec2{w[3].x, w[3].y}, Vec2{w[2].x, w[2].y}, Vec2{w[1].x, w[1].y}};
}

// Screen pixels per unit of the rect's own space.
float pixelScale(const ui::RectTransform& rect, const Corners& corners) {
  // Measures the left edge on screen, from bottom-left to top-left, so a rotated rect gives the
  // same scale: a rect 50 units high that covers 100 pixels gives 2. A rect without height gets 1,
  // which avoids dividing by zero.
  const float local = rect.rect().height;
  if (local <= 0) return 1;
  return (corners[3] - corners[0]).length() / local;
}

// Only the anchor's column counts here, and vertical reads its row. Values not listed fall back to
// left and top.
HAlign horizontal(ui::TextAnchor a) {
  switch (a) {
    case ui::TextAnchor::UpperCenter:
    case ui::TextAnchor::MiddleCenter:
    case ui::TextAnchor::LowerCenter:
      return HAlign::Centre;
    case ui::TextAnchor::UpperRight:
    case ui::TextAnchor::MiddleRight:
    case ui::TextAnchor::LowerRight:
      return HAlign::Right;
    default:
      return HAlign::Left;
  }
}

VAlign vertical(ui::TextAnchor a) {
  switch (a) {
    case ui::TextAnchor::MiddleLeft:
    case ui::TextAnchor::MiddleCenter:
    case ui::TextAnchor::MiddleRight:
      return VAlign::Middle;
    case ui::TextAnchor::LowerLeft:
    case ui::TextAnchor::LowerCenter:
    case ui::TextAnchor::LowerRight:
      return VAlign::Bottom;
    default:
      return VAlign::Top;
  }
}

void drawString(UiPainter& painter, FontLibrary& fonts, const std::string& fontName, float pixels,
                const std::string& content, ScreenRect r, ui::TextAnchor anchor, core::Color color) {
  // Leaves before a font is requested, so empty text or a rect scaled to nothing costs no atlas.
  if (content.empty() || pixels <= 0) return;
  FontAtlas& font = fonts.font(fontName, pixels);
  TextBox box{r.x,
              r.y,
              r.width,
              r.height,
              horizontal(anchor),
              vertical(anchor),
              true,
              1,
              pixels / static_cast<float>(font.pixels())};
  painter.text(font, content, box, color);
}

}  // namespace

void ScreenPass::drawUi() {
  auto* events = core::Runtime::current().findService<ui::EventSystem>();
  // The drawing order comes from the event system, so a run without one draws no canvases.
  if (!events) return;
  for (ui::Graphic* g : events->drawOrder()) {
    if (auto* image = dynamic_cast<ui::Image*>(g))
      drawImage(*image);
    else if (auto* text = dynamic_cast<ui::Text*>(g))
      drawText(*text);
  }
}

void ScreenPass::drawImage(const ui::Image& image) {
  const ui::RectTransform* rect = image.rectTransform();
  if (!rect) return;
  const core::Color color = image.drawColor();
  if (color.a <= 0) return;
  const Corners corners = screenCorners(*rect);
  unsigned texture = 0;  // none: the image array's white layer
  const UiImageArray::Slot* slot = nullptr;
  UvRect uv;
  ImageShape shape;
  shape.fill = image.fillMethod;
  shape.amount = image.fillAmount();
  shape.origin = image.fillOrigin;
  shape.clockwise = image.fillClockwise;
  if (!image.sprite.empty()) {
    const render::Sprite* sprite = render::sprites().find(image.sprite);
    const std::optional<render::TextureSize> source = sprite ? render::textures().size(sprite->texture) : std::nullopt;
    // A texture that fails when it is made draws as the plain image, as an unknown one.
    slot = source ? painter_.imageSlot(sprite->texture) : nullptr;
    // The image array is tried first, and a separate texture is asked for only when it gives no
    // slot. Slot and texture are thus never both set, and with neither the image is drawn as plain
    // colour.
    texture = source && !slot ? textures_.texture(sprite->texture) : 0;
    if (slot || texture) {
      const render::PixelRect r = sprite->uvRect(source->width, source->height);
      // Turns a position and size into two opposite corners.
      uv = {r.x, r.y, r.x + r.width, r.y + r.height};
      if (image.sliced) {
        shape.sliced = true;
        // Borders keep their texture size at the canvas's scale.
        const float scale = pixelScale(*rect, corners) * 100 / std::max(sprite->pixelsPerUnit, 1.0f);
        const render::SpriteBorder& b = sprite->border;
        const float border[4] = {b.left, b.bottom, b.right, b.top};
        // Even indices are left and right, measured against the width; odd ones are bottom and
        // top, against the height. At a canvas scale of 2 and 100 pixels per unit, a border of 10
        // texels becomes 20 screen pixels, and on a texture 40 wide it is 0.25 in u.
        for (int i = 0; i < 4; ++i) {
          shape.borderPixels[i] = border[i] * scale;
          shape.borderUv[i] = border[i] / static_cast<float>(i % 2 == 0 ? source->width : source->height);
        }
      }
    }
  }
  imageQuads(corners, uv, shape, quads_);
  if (texture) {
    for (const TexturedQuad& q : quads_) painter_.quad(q.corners, q.uvs, color, texture);
    return;
  }
  // The quads' coordinates refer to the image alone, so they are multiplied by the slot's scales
  // to fit its layer: with a uScale of 0.5, a u of 0.8 becomes 0.4. The white layer needs no
  // scaling.
  const float su = slot ? slot->uScale : 1, sv = slot ? slot->vScale : 1;
  const int layer = slot ? slot->layer : UiImageArray::kWhite;
  for (TexturedQuad& q : quads_) {
    for (core::Vec2& t : q.uvs) t = {t.x * su, t.y * sv};
    painter_.arrayQuad(q.corners, q.uvs, color, layer);
  }
}

void ScreenPass::drawText(const ui::Text& text) {
  const ui::RectTransform* rect = text.rectTransform();
  if (!rect || text.text.empty()) return;
  const Corners corners = screenCorners(*rect);
  // Text is laid out in the upright box around the four corners, so a rotated rect gets level text
  // within its bounds.
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  // The font size is in canvas units: size 20 on a canvas scaled by 1.5 asks for 30 pixels.
  const float pixels = static_cast<float>(text.fontSize) * pixelScale(*rect, corners);
  drawString(painter_, fonts_, text.font, pixels, text.text, {x0, y0, x1 - x0, y1 - y0}, text.alignment,
             text.drawColor());
}

void ScreenPass::drawLabels() {
  // Labels are placed from the top-left corner; the painter counts from the bottom-left.
  const float screenHeight = ui::screenSize().y;
  // On a screen 720 high, a label 30 high placed 20 from the top gets its lower edge at 720 - 20 -
  // 30 = 670.
  for (const ui::gui::Label& l : ui::gui::framesLabels())
    drawString(painter_, fonts_, l.style.font, static_cast<float>(l.style.fontSize), l.text,
               {l.rect.x, screenHeight - l.rect.y - l.rect.height, l.rect.width, l.rect.height}, l.style.alignment,
               l.style.color);
}

// The button takes 8% of the height but at least 36 pixels, a floor that applies below a height of
// 450. At 720 it is 57.6 wide and sits about 23 from the top and right edges.
ScreenRect ScreenPass::closeButton(int screenWidth, int screenHeight) {
  const float size = std::max(36.0f, static_cast<float>(screenHeight) * 0.08f);
  const float margin = size * 0.4f;
  return {static_cast<float>(screenWidth) - size - margin, static_cast<float>(screenHeight) - size - margin, size,
          size};
}

float ScreenPass::bannerScale(int screenWidth, int screenHeight) {
  // The phone banner size (320 x 50) on the short side of 720 pixels, scaled with the
  // short side, so a portrait window gets a banner of its width's share, not its height's.
  const float shortSide = static_cast<float>(std::min(screenWidth, screenHeight));
  // Both 1280x720 and 720x1280 give 1. The floor of 0.5 is reached at a short side of 360 and
  // keeps the banner at 160x25 or more.
  return std::max(shortSide / 720.0f, 0.5f);
}

ScreenRect ScreenPass::bannerRect(services::Corner c, int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  const float scale = bannerScale(screenWidth, screenHeight);
  const float bw = 320 * scale, bh = 50 * scale;
  const bool left = c == services::Corner::TL || c == services::Corner::BL;
  const bool top = c == services::Corner::TL || c == services::Corner::TR;
  // At 1280x720 the top-right banner starts at x 960 and y 670, flush with both edges.
  return {left ? 0 : w - bw, top ? h - bh : 0, bw, bh};
}

void ScreenPass::drawAdverts(services::AdService& ads, int screenWidth, int screenHeight) {
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  const float scale = bannerScale(screenWidth, screenHeight);
  const core::Color panel{0.98f, 0.93f, 0.55f, 0.92f}, ink{0.25f, 0.2f, 0.05f, 1};
  for (services::Corner c : ads.visibleBanners()) {
    const ScreenRect r = bannerRect(c, screenWidth, screenHeight);
    painter_.rect(r, panel);
    // The outline stays at least 2 pixels thick, even where the scale falls below 1.
    painter_.frame(r, std::max(2.0f, 2 * scale), ink);
    drawString(painter_, fonts_, "DejaVuSans-Bold", 15 * scale,
               "AD PLACEHOLDER " + std::string(services::cornerName(c)) + "\n" + ads.banner(c).unitId, r,
               ui::TextAnchor::MiddleCenter, ink);
  }
  // The banners are already down at this point, so the nearly opaque backdrop of the interstitial
  // covers them.
  if (!ads.interstitialShowing()) return;
  painter_.rect({0, 0, w, h}, {0.07f, 0.08f, 0.12f, 0.96f});
  // Centred, with 15% of the width free on either side and 20% of the height above and below.
  const ScreenRect card{w * 0.15f, h * 0.2f, w * 0.7f, h * 0.6f};
  painter_.rect(card, {0.95f, 0.95f, 0.97f, 1});
  painter_.frame(card, 4 * scale, {0.98f, 0.78f, 0.1f, 1});
  drawString(painter_, fonts_, "DejaVuSans-Bold", 42 * scale, "INTERSTITIAL ADVERT\n(placeholder)", card,
             ui::TextAnchor::MiddleCenter, {0.15f, 0.16f, 0.2f, 1});
  // The unit's name gets a strip of its own along the card's lower edge, away from the centred
  // title.
  drawString(painter_, fonts_, "DejaVuSans", 18 * scale, ads.interstitialUnit(),
             {card.x, card.y + 12 * scale, card.width, 40 * scale}, ui::TextAnchor::LowerCenter,
             {0.4f, 0.4f, 0.45f, 1});
  // Drawn last so that nothing covers it. Taking the place from closeButton keeps the picture in
  // step with any code that tests presses against the same rectangle.
  const ScreenRect close = closeButton(screenWidth, screenHeight);
  painter_.rect(close, {0.9f, 0.2f, 0.2f, 1});
  drawString(painter_, fonts_, "DejaVuSans-Bold", close.height * 0.6f, "X", close, ui::TextAnchor::MiddleCenter,
             {1, 1, 1, 1});
}

}  // namespace engine::desktop
