// Fonts rasterised by SDL2_ttf into a single-channel glyph atlas, glyph by glyph as
// texts need them, and the layout of a text into glyph quads (lines, wrapping,
// alignment). The atlas is plain memory; the painter uploads it when it changed.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/string_map.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine::desktop {

struct Glyph {
  // Placement relative to the pen on the baseline, y upwards, in pixels.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Atlas texel rectangle (row 0 at the top of the atlas).
  int u = 0, v = 0, width = 0, height = 0;
  float advance = 0;
};

class FontAtlas {
 public:
  // The atlas starts small and doubles when a glyph no longer fits, up to the largest.
  static constexpr int kStartSize = 256;
  static constexpr int kMaxSize = 1024;

  // Opens FILE at PIXELS size; throws std::runtime_error naming the file when it
  // cannot be opened.
  FontAtlas(std::string file, int pixels);
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  const Glyph& glyph(char32_t codepoint);
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }  // negative: below the baseline
  float lineHeight() const { return lineHeight_; }
  int pixels() const { return pixels_; }
  const std::string& file() const { return file_; }
  // The atlas's side in texels: size() * size() coverage bytes in bitmap().
  int size() const { return size_; }
  const std::vector<std::uint8_t>& bitmap() const { return bitmap_; }
  // Rows above this one are full shelves that no later glyph changes.
  int openShelfRow() const { return shelfY_; }
  // The rows that hold glyphs.
  int usedRows() const { return std::min(shelfY_ + shelfHeight_ + 1, size_); }
  // Bumped whenever glyphs were added, so the painter knows to upload again.
  unsigned version() const { return version_; }
  // The width in pixels of one line of TEXT.
  float measure(std::u32string_view text);

 private:
  Glyph rasterise(char32_t codepoint);
  // Finds room for a W x H glyph on the shelves, growing the atlas if need be; false
  // when even the largest atlas has none.
  bool makeRoom(int w, int h);
  void grow();
  std::string file_;
  int pixels_;
  TTF_Font* font_ = nullptr;
  float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
  int size_ = kStartSize;
  std::vector<std::uint8_t> bitmap_;
  // ASCII, which most texts are, by index: found at once, and a first use (a digit that
  // first shows mid-level) allocates nothing.
  static constexpr char32_t kAscii = 128;
  std::array<Glyph, kAscii> ascii_{};
  std::array<bool, kAscii> asciiMade_{};
  std::unordered_map<char32_t, Glyph> glyphs_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  unsigned version_ = 1;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
// The same into OUT, keeping its storage; carriage returns are left out.
void decodeUtf8(std::string_view text, std::u32string& out);

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

struct PlacedGlyph {
  float x = 0, y = 0;  // bottom-left corner of the quad, y upwards
  const Glyph* glyph = nullptr;
};

struct TextBox {
  float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner, y upwards
  HAlign horizontal = HAlign::Left;
  VAlign vertical = VAlign::Top;
  bool wrap = true;
  float lineSpacing = 1;
  // Glyphs drawn at this multiple of the atlas size (a font asked for at a size between
  // the atlas sizes).
  float scale = 1;
};

// A line of a laid-out text: code points [begin, end) of the decoded text.
struct LineSpan {
  std::size_t begin = 0, end = 0;
  float width = 0;
};

// The buffers of a text layout, reused from text to text so that laying out the frame's
// texts allocates nothing once they have grown.
struct TextLayout {
  std::u32string codepoints;
  std::vector<LineSpan> lines;
  std::vector<PlacedGlyph> glyphs;
};

// The glyphs of TEXT laid out in BOX: explicit and wrapped lines, aligned.
std::vector<PlacedGlyph> layoutText(FontAtlas& font, std::string_view text, const TextBox& box);
// The same into LAYOUT.glyphs.
void layoutText(FontAtlas& font, std::string_view text, const TextBox& box, TextLayout& layout);

// Fonts by name and size: a name is looked up as content/fonts/NAME.ttf, then among
// the DejaVu fonts of the system; an empty or unknown name uses "DejaVuSans".
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  // The atlas for NAME nearest to PIXELS (sizes come in steps, so a few atlases serve
  // every text); throws std::runtime_error naming the font when neither it nor the
  // fallback opens.
  FontAtlas& font(std::string_view name, float pixels);
  static int atlasPixels(float pixels);
  // The file a font name reads from, empty when none is found.
  static std::string fileFor(std::string_view name);
  std::size_t size() const { return count_; }

 private:
  // By name, then by atlas size: found every frame without building a key.
  core::StringMap<std::unordered_map<int, std::unique_ptr<FontAtlas>>> fonts_;
  std::size_t count_ = 0;
};

}  // namespace engine::desktop
