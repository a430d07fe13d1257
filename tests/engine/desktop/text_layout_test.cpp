/*
 * Follows text from bytes to placed glyphs: decoding UTF-8, drawing glyphs into an atlas that
 * grows, wrapping and aligning lines in a box, and reusing layout buffers. A FontLibrary hands out
 * atlases by name and size, glyph() returns an entry of one, and layoutText returns positions with
 * pointers to such glyphs. Here y grows upwards, so the first line of a text has the greatest y.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/desktop/font_atlas.hpp"
#include "engine/ui/gui.hpp"

namespace {

using namespace engine::desktop;

class TextLayout : public ::testing::Test {
 protected:
  FontLibrary fonts;
  // A reference obtained from fonts. Members are initialised in the order they are declared, so
  // fonts has to stay above it.
  FontAtlas& font = fonts.font("DejaVuSans", 24);
};

TEST_F(TextLayout, GlyphsAreRasterisedIntoTheAtlas) {
  const Glyph& a = font.glyph(U'A');
  EXPECT_GT(a.width, 4);
  EXPECT_GT(a.advance, 4);
  int inked = 0;
  // A glyph occupies width by height texels from (u, v), and size() is the length of a bitmap row.
  // Texels above 128, about half coverage, count as ink.
  for (int y = a.v; y < a.v + a.height; ++y)
    for (int x = a.u; x < a.u + a.width; ++x)
      inked += font.bitmap()[static_cast<std::size_t>(y * font.size() + x)] > 128;
  EXPECT_GT(inked, 20);
  // A space has nothing to draw but still moves the pen on.
  EXPECT_EQ(font.glyph(U' ').width, 0);
  EXPECT_GT(font.glyph(U' ').advance, 0);
  EXPECT_GT(font.measure(U"WWWW"), font.measure(U"iiii"));
}

TEST_F(TextLayout, LongTextsWrapAtSpacesInsideTheirBox) {
  TextBox box{0, 0, 120, 400};
  const auto placed = layoutText(font, "the bus leaves the stop at nine", box);
  // The starting values lie beyond any real position, so the first glyph replaces them.
  float top = -1e9f, bottom = 1e9f, right = 0;
  for (const PlacedGlyph& g : placed) {
    top = std::max(top, g.y);
    bottom = std::min(bottom, g.y);
    right = std::max(right, g.x + static_cast<float>(g.glyph->width));
  }
  EXPECT_GT(top - bottom, font.lineHeight() * 1.5f) << "wrapped onto three lines or more";
  EXPECT_LE(right, 124.0f);
  // Spaces place no glyph, so the count is that of the letters alone.
  EXPECT_EQ(placed.size(), std::string("thebusleavesthestopatnine").size());
}

// Immediate-mode labels get small rects (the focus-loss label's is 50 x 30): at the labels'
// default size each word of "Game paused" fits a line whole, so only the two words start a
// line (at 24 pixels "Game" alone was wider than the rect and broke in two).
TEST_F(TextLayout, TheFocusLossLabelKeepsItsWordsWholeAtTheLabelsSize) {
  FontAtlas& labels = fonts.font("DejaVuSans", engine::ui::gui::LabelStyle{}.fontSize);
  const auto placed = layoutText(labels, "Game paused", TextBox{0, 0, 50, 30});
  ASSERT_EQ(placed.size(), std::string("Gamepaused").size());
  std::string lineStarts;
  // A glyph within 3 pixels of the box's left edge starts a line. With no glyphs for spaces, index
  // i matches the letters run together; a word broken in two would add a third letter to the
  // result.
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (placed[i].x < 3.0f) lineStarts += "Gamepaused"[i];
  EXPECT_EQ(lineStarts, "Gp");
}

TEST_F(TextLayout, AlignmentPlacesTheLineInItsBox) {
  auto leftmost = [&](HAlign h) {
    TextBox box{100, 0, 300, 50, h, VAlign::Middle, false};
    return layoutText(font, "Play", box).front().x;
  };
  const float width = font.measure(U"Play");
  EXPECT_NEAR(leftmost(HAlign::Left), 100, 3);
  // Centring puts half of the free 300 - width on the left, while right alignment ends the line at
  // 100 + 300 = 400. The tolerance of 3 leaves room for the gap between the pen position and a
  // glyph's ink.
  EXPECT_NEAR(leftmost(HAlign::Centre), 100 + (300 - width) / 2, 3);
  EXPECT_NEAR(leftmost(HAlign::Right), 400 - width, 3);
  TextBox top{0, 0, 300, 200, HAlign::Left, VAlign::Top}, bottom{0, 0, 300, 200, HAlign::Left, VAlign::Bottom};
  EXPECT_GT(layoutText(font, "Play", top).front().y, layoutText(font, "Play", bottom).front().y + 100);
}

TEST_F(TextLayout, ScaledTextGrowsWithItsScale) {
  // Copied from the first box, so the two differ in scale alone.
  TextBox small{0, 0, 1000, 100, HAlign::Left, VAlign::Top, false, 1, 1}, big = small;
  big.scale = 2;
  const auto a = layoutText(font, "ab", small), b = layoutText(font, "ab", big);
  // Comparing the distance between two glyphs cancels any offset of the first one.
  EXPECT_NEAR(b[1].x - b[0].x, 2 * (a[1].x - a[0].x), 0.01);
}

TEST(Utf8, DecodesMultiByteTextAndReplacesBrokenBytes) {
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // final "e" would be read as part of \x9F. The same goes for the "b" after \xFF.
  EXPECT_EQ(decodeUtf8("Gr\xC3\xBC\xC3\x9F"
                       "e"),
            U"Grüße");
  EXPECT_EQ(decodeUtf8("\xE2\x82\xAC"), U"€");
  EXPECT_EQ(decodeUtf8("a\xFF"
                       "b"),
            U"a\uFFFDb");
  // A three-byte character cut short gives one replacement for each of its two bytes, not one for
  // the whole.
  EXPECT_EQ(decodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");
}

TEST(FontLibrary, SizesComeInStepsAndUnknownNamesFallBack) {
  FontLibrary fonts;
  // Equal addresses show that size 23 is served by the 24 pixel atlas and not by one of its own.
  EXPECT_EQ(&fonts.font("DejaVuSans", 23), &fonts.font("DejaVuSans", 24));
  EXPECT_EQ(FontLibrary::atlasPixels(200), 96);
  EXPECT_NE(FontLibrary::fileFor("DejaVuSans-Bold").find("DejaVuSans-Bold.ttf"), std::string::npos);
  // An unknown name has no file of its own, whereas font() still returns an atlas, made from
  // DejaVuSans.
  EXPECT_EQ(FontLibrary::fileFor("NoSuchFont"), "");
  EXPECT_NE(fonts.font("NoSuchFont", 20).file().find("DejaVuSans.ttf"), std::string::npos);
}

// The glyph's coverage as it sits in the atlas now.
std::vector<std::uint8_t> inkOf(const FontAtlas& atlas, const Glyph& g) {
  // Collects a copy, so ink taken before the atlas grows can be compared with ink taken after.
  std::vector<std::uint8_t> out;
  for (int y = g.v; y < g.v + g.height; ++y)
    for (int x = g.u; x < g.u + g.width; ++x)
      out.push_back(atlas.bitmap()[static_cast<std::size_t>(y * atlas.size() + x)]);
  return out;
}

TEST(FontAtlas, StartsSmallAndGrowsKeepingEveryGlyphWhereItWas) {
  FontLibrary fonts;
  FontAtlas& small = fonts.font("DejaVuSans", 16);
  for (char32_t c = U'!'; c <= U'~'; ++c) small.glyph(c);
  EXPECT_EQ(small.size(), FontAtlas::kStartSize) << "printable ASCII at 16 px fits the smallest atlas";

  FontAtlas& big = fonts.font("DejaVuSans", 96);
  // A copy of the glyph, so the later comparison looks at the u and v it had before the atlas
  // grew.
  const Glyph first = big.glyph(U'W');
  const std::vector<std::uint8_t> ink = inkOf(big, first);
  const unsigned version = big.version();
  for (char32_t c = U'!'; c <= U'~'; ++c) big.glyph(c);
  EXPECT_GT(big.size(), FontAtlas::kStartSize);
  EXPECT_LE(big.size(), FontAtlas::kMaxSize);
  EXPECT_GT(big.version(), version);
  EXPECT_EQ(big.bitmap().size(), static_cast<std::size_t>(big.size() * big.size()));
  // The old u and v are now read with the new row length, so the ink matches only if growing
  // carried each row over to its place in the wider bitmap.
  EXPECT_EQ(inkOf(big, first), ink) << "the first glyph moved or lost its ink when the atlas grew";
  const Glyph& last = big.glyph(U'~');
  EXPECT_GT(last.width, 0);
  EXPECT_LE(last.v + last.height, big.usedRows());
  const std::vector<std::uint8_t> lastInk = inkOf(big, last);
  EXPECT_GT(std::count_if(lastInk.begin(), lastInk.end(), [](std::uint8_t v) { return v > 128; }), 20);
}

TEST(FontAtlas, AFontFileThatDoesNotOpenIsNamed) {
  try {
    FontAtlas broken("/nonexistent/broken.ttf", 20);
    // Reached only if the constructor returns instead of throwing.
    FAIL() << "a missing font opened";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/broken.ttf"), std::string::npos) << e.what();
  }
}

// Laying out into buffers that held a longer, wrapped text before gives what a fresh layout
// gives: no line or glyph of the earlier text is left behind.
TEST_F(TextLayout, AReusedLayoutGivesWhatAFreshOneGives) {
  // Inside the fixture the plain name TextLayout means the fixture class, so the layout type is
  // written out in full.
  engine::desktop::TextLayout reused;
  const TextBox narrow{0, 0, 120, 200, HAlign::Centre, VAlign::Middle, true, 1, 1};
  layoutText(font, "a long line that wraps\nacross many narrow lines of text", narrow, reused);
  // Makes sure there are several old lines that a shorter text could leave behind.
  ASSERT_GT(reused.lines.size(), 3u);
  // A short line, a CRLF break, an empty text and one that may wrap again, all laid out into the
  // same buffers in turn.
  for (std::string_view text : {"Play", "two\r\nlines", "", "wrap at the space here"}) {
    layoutText(font, text, narrow, reused);
    const std::vector<PlacedGlyph> fresh = layoutText(font, text, narrow);
    ASSERT_EQ(reused.glyphs.size(), fresh.size()) << text;
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      // Both layouts use the same atlas, so equal glyphs are compared by address.
      EXPECT_EQ(reused.glyphs[i].glyph, fresh[i].glyph) << text;
      EXPECT_FLOAT_EQ(reused.glyphs[i].x, fresh[i].x) << text;
      EXPECT_FLOAT_EQ(reused.glyphs[i].y, fresh[i].y) << text;
    }
  }
}

}  // namespace
