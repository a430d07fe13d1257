/*
 * Decodes UTF-8, rasterises glyphs on first use and lays texts out as glyph quads in a box.
 * FontLibrary::font picks an atlas by name and stepped size; layoutText then decodes the text,
 * breaks it into line spans and places the glyphs. Breaking and placing both go through
 * FontAtlas::glyph, so a layout may add to the bitmap, enlarge it and raise the version; the
 * bitmap holds a text's glyphs only once that text is laid out. Placed glyphs point into the
 * atlas, which must outlive them.
 */
#include "engine/desktop/font_atlas.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/content_root.hpp"

namespace engine::desktop {

namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kFallbackFont = "DejaVuSans";
constexpr int kPadding = 1;

// TTF_Init counts its calls, so it runs only while the library is down, and the one TTF_Quit in
// ~FontLibrary matches it.
void startTtf() {
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error(std::string("the font rasteriser does not start: ") + TTF_GetError());
}

}  // namespace

namespace {

// The code point at TEXT[I], advancing I past it; a malformed byte reads as U+FFFD.
char32_t nextCodepoint(std::string_view text, std::size_t& i) {
  const auto b = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits tell how many bytes follow: 0xC3 >> 5 is 6, so one does. A stray
  // continuation byte such as 0xA9 fits no pattern and gives -1.
  const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  // A sequence cut off by the end of the text uses up its lead byte alone, so decoding resumes at
  // the very next byte.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
    ++i;
    return extra == 0 ? b : 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits: for C3 A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29
  // is U+00E9.
  char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((c >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(nextCodepoint(text, i));
  return out;
}

void decodeUtf8(std::string_view text, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();)
    if (const char32_t c = nextCodepoint(text, i); c != U'\r') out.push_back(c);
}

FontAtlas::FontAtlas(std::string file, int pixels)
    : file_(std::move(file)), pixels_(pixels), bitmap_(static_cast<std::size_t>(kStartSize) * kStartSize, 0) {
  startTtf();
  font_ = TTF_OpenFont(file_.c_str(), pixels_);
  if (!font_) throw std::runtime_error("font " + file_ + " does not open: " + TTF_GetError());
  TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  ascent_ = static_cast<float>(TTF_FontAscent(font_));
  descent_ = static_cast<float>(TTF_FontDescent(font_));
  lineHeight_ = static_cast<float>(TTF_FontLineSkip(font_));
}

FontAtlas::~FontAtlas() {
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

// The reference stays valid while more glyphs arrive, because ascii_ is a fixed array and
// unordered_map does not move its elements on a rehash. PlacedGlyph relies on this.
const Glyph& FontAtlas::glyph(char32_t codepoint) {
  const bool ascii = codepoint < kAscii;
  if (ascii && asciiMade_[codepoint]) return ascii_[codepoint];
  if (!ascii)
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
  // A code point the font lacks borrows '?', and a missing '?' borrows the space. The substitute
  // is cached under its own code point, not under the one asked for.
  if (codepoint != 0xFFFD && !TTF_GlyphIsProvided32(font_, static_cast<Uint32>(codepoint)))
    return glyph(codepoint == '?' ? U' ' : U'?');
  if (!ascii) return glyphs_.emplace(codepoint, rasterise(codepoint)).first->second;
  ascii_[codepoint] = rasterise(codepoint);
  asciiMade_[codepoint] = true;
  return ascii_[codepoint];
}

Glyph FontAtlas::rasterise(char32_t codepoint) {
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
  g.advance = static_cast<float>(advance);
  // A blank glyph keeps width 0 and its advance, so layoutText moves the pen without placing a
  // quad.
  if (codepoint == U' ' || maxx <= minx) return g;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(codepoint), white);
  if (!rendered) return g;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return g;
  const int w = surface->w, h = surface->h;
  if (!makeRoom(w, h)) {
    // A full atlas keeps the glyphs it has; a new one still advances the pen.
    SDL_FreeSurface(surface);
    return g;
  }
  SDL_LockSurface(surface);
  for (int y = 0; y < h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    // RGBA32 means the byte order R, G, B, A on any platform, so byte 3 is alpha, which holds the
    // coverage of the white glyph.
    for (int x = 0; x < w; ++x)
      bitmap_[static_cast<std::size_t>(shelfY_ + y) * static_cast<std::size_t>(size_) +
              static_cast<std::size_t>(shelfX_ + x)] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  // The rendered glyph spans the font's full height from the ascent down, and starts at
  // the pen (or at minx when the glyph reaches left of it).
  const float left = static_cast<float>(std::min(minx, 0));
  g.x0 = left;
  g.x1 = left + static_cast<float>(w);
  g.y1 = ascent_;
  g.y0 = ascent_ - static_cast<float>(h);
  // The position is in texels, not a fraction of the side, so it still holds after grow().
  g.u = shelfX_;
  g.v = shelfY_;
  g.width = w;
  g.height = h;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  ++version_;
  return g;
}

bool FontAtlas::makeRoom(int w, int h) {
  while (true) {
    // In a 256 atlas with shelfX_ at 250, a glyph 10 wide needs 250 + 10 + 1 = 261, so a new shelf
    // opens below this one's tallest glyph. An empty shelf is not closed, as the next would be no
    // wider.
    if (shelfX_ + w + kPadding > size_ && shelfX_ > kPadding) {
      shelfX_ = kPadding;
      shelfY_ += shelfHeight_ + kPadding;
      shelfHeight_ = 0;
    }
    if (shelfX_ + w + kPadding <= size_ && shelfY_ + h + kPadding <= size_) return true;
    if (size_ >= kMaxSize) return false;
    // The open shelf is now twice as wide, so the fit is tested again; shelves already closed are
    // not revisited.
    grow();
  }
}

// Each old row keeps its row and column in the larger bitmap, which keeps the u and v of existing
// glyphs correct.
void FontAtlas::grow() {
  const auto oldSize = static_cast<std::size_t>(size_);
  const std::size_t newSize = oldSize * 2;
  std::vector<std::uint8_t> bigger(newSize * newSize, 0);
  for (std::size_t y = 0; y < oldSize; ++y)
    std::copy_n(bitmap_.begin() + static_cast<std::ptrdiff_t>(y * oldSize), oldSize,
                bigger.begin() + static_cast<std::ptrdiff_t>(y * newSize));
  bitmap_ = std::move(bigger);
  size_ = static_cast<int>(newSize);
  ++version_;
}

float FontAtlas::measure(std::u32string_view text) {
  float width = 0;
  for (char32_t c : text) width += glyph(c).advance;
  return width;
}

namespace {

float measureSpan(FontAtlas& font, const std::u32string& text, std::size_t begin, std::size_t end) {
  return font.measure(std::u32string_view(text).substr(begin, end - begin));
}

// Lines of TEXT (no carriage returns) as spans, wrapped at spaces to MAX_WIDTH when WRAP.
void breakLines(FontAtlas& font, const std::u32string& text, float maxWidth, bool wrap, std::vector<LineSpan>& lines) {
  constexpr std::size_t kNone = std::u32string::npos;
  // Even an empty text has one line; layoutText counts on that when it subtracts one from the line
  // count.
  lines.assign(1, LineSpan{});
  std::size_t lastSpace = kNone;  // within the current line
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      lines.push_back({i + 1, i + 1, 0});
      lastSpace = kNone;
      continue;
    }
    const float advance = font.glyph(c).advance;
    // A space never wraps, so trailing spaces may run past the limit. A line must hold something
    // before it breaks, so a glyph wider than the box still gets placed.
    if (LineSpan& line = lines.back();
        wrap && maxWidth > 0 && line.width + advance > maxWidth && line.end > line.begin && c != U' ') {
      // With advances of 10 and a limit of 40, "ab cd" overflows at 'd': the line shrinks to [0,
      // 2), the space is dropped, and the next line starts as [3, 4) before 'd' joins it. Without
      // a space the break falls right before this code point.
      LineSpan next{i, i, 0};
      if (lastSpace != kNone) {
        next.begin = line.begin + lastSpace + 1;
        line.end = line.begin + lastSpace;
      }
      line.width = measureSpan(font, text, line.begin, line.end);
      next.width = measureSpan(font, text, next.begin, next.end);
      lines.push_back(next);
      lastSpace = kNone;
    }
    // Taken afresh, since push_back may have moved the spans.
    LineSpan& current = lines.back();
    if (c == U' ') lastSpace = current.end - current.begin;
    current.end = i + 1;
    current.width += advance;
  }
}

}  // namespace

std::vector<PlacedGlyph> layoutText(FontAtlas& font, std::string_view text, const TextBox& box) {
  TextLayout layout;
  layoutText(font, text, box, layout);
  return std::move(layout.glyphs);
}

void layoutText(FontAtlas& font, std::string_view text, const TextBox& box, TextLayout& layout) {
  const float scale = box.scale > 0 ? box.scale : 1;
  decodeUtf8(text, layout.codepoints);
  // Lines are broken in unscaled atlas pixels, so the box width is divided by the scale; line
  // widths are multiplied back below.
  breakLines(font, layout.codepoints, box.width / scale, box.wrap, layout.lines);
  const float lineHeight = font.lineHeight() * box.lineSpacing * scale;
  const float blockHeight =
      lineHeight * static_cast<float>(layout.lines.size() - 1) + font.ascent() * scale - font.descent() * scale;
  float top = box.y + box.height;
  // A block 40 high in a box 100 high at y 0 gets its top at 70 and its bottom at 30.
  if (box.vertical == VAlign::Middle) top = box.y + (box.height + blockHeight) * 0.5f;
  if (box.vertical == VAlign::Bottom) top = box.y + blockHeight;
  layout.glyphs.clear();
  float baseline = top - font.ascent() * scale;
  for (const LineSpan& line : layout.lines) {
    const float width = line.width * scale;
    float pen = box.x;
    if (box.horizontal == HAlign::Centre) pen = box.x + (box.width - width) * 0.5f;
    if (box.horizontal == HAlign::Right) pen = box.x + box.width - width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Glyph& g = font.glyph(layout.codepoints[i]);
      if (g.width > 0) layout.glyphs.push_back({pen + g.x0 * scale, baseline + g.y0 * scale, &g});
      pen += g.advance * scale;
    }
    baseline -= lineHeight;
  }
}

FontLibrary::FontLibrary() { startTtf(); }

FontLibrary::~FontLibrary() {
  // The atlases must close their fonts before TTF_Quit, and members would be destroyed only after
  // this body.
  fonts_.clear();
  if (TTF_WasInit()) TTF_Quit();
}

std::string FontLibrary::fileFor(std::string_view name) {
  namespace fs = std::filesystem;
  const std::string base(name.empty() ? kFallbackFont : name);
  const std::array<fs::path, 2> candidates = {core::contentRoot() / "fonts" / (base + ".ttf"),
                                              fs::path(kSystemFontDir) / (base + ".ttf")};
  for (const fs::path& p : candidates) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

int FontLibrary::atlasPixels(float pixels) {
  static constexpr std::array<int, 12> kSteps = {10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 64, 80};
  if (pixels >= 96) return 96;
  // Each step also serves sizes up to a tenth above it: 13 uses 12 (limit 13.2), while 13.5 goes
  // on to 14.
  for (int step : kSteps)
    if (pixels <= static_cast<float>(step) * 1.1f) return step;
  return 96;
}

FontAtlas& FontLibrary::font(std::string_view name, float pixels) {
  const int size = atlasPixels(pixels);
  auto named = fonts_.find(name);
  if (named != fonts_.end())
    if (auto it = named->second.find(size); it != named->second.end()) return *it->second;
  std::string file = fileFor(name);
  if (file.empty()) file = fileFor(kFallbackFont);
  if (file.empty())
    throw std::runtime_error("font \"" + std::string(name) + "\" is neither in content/fonts nor in " + kSystemFontDir +
                             " (install fonts-dejavu-core)");
  // Built before the map is touched, so a throw leaves the library unchanged. A fallback font is
  // stored under the name asked for, which spares the next call the file search.
  auto atlas = std::make_unique<FontAtlas>(file, size);
  ++count_;
  return *fonts_[std::string(name)].emplace(size, std::move(atlas)).first->second;
}

}  // namespace engine::desktop
