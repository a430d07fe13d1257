/*
 * Gathers tinted quads as triangles in one CPU-side vertex list, cut into runs that each need at
 * most one texture of their own, and sends the list to OpenGL in a flush. The drawing calls all
 * end in push(), which decides whether a quad extends the last run or opens a new one. A frame
 * goes begin(), drawing calls, end(); a flush can also come in mid-frame, when a font's atlas
 * changes size. Quads keep the order they were queued in, so later ones cover earlier ones.
 */
#include "engine/desktop/ui_painter.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/desktop/cpu_timer.hpp"
#include "engine/desktop/gl.hpp"
#include "engine/desktop/shaders.hpp"

namespace engine::desktop {

namespace {

// Adding 0.5 before the cast rounds to nearest instead of down: 0.5 gives 128, and 1 gives 255.5,
// cut to 255.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

UiPainter::UiPainter() : program_("ui", shaders::kUiVertex, shaders::kUiFragment) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE makes the shader read bytes 0-255 as 0-1.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, layer)));
  glBindVertexArray(0);
  const std::uint8_t pixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  program_.use();
  // Uniforms go to the program in use, hence use() first. These units must match the ones flush()
  // binds to: the array on 0, a run's own texture on 1.
  glUniform1i(program_.uniform("uImages"), 0);
  glUniform1i(program_.uniform("uTexture"), 1);
}

UiPainter::~UiPainter() { release(); }

void UiPainter::release() {
  // The destructor calls this again after an explicit release, so the second call must not reach
  // GL.
  if (released_) return;
  released_ = true;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &buffer_);
  glDeleteTextures(1, &white_);
  for (auto& [font, atlas] : atlases_) glDeleteTextures(1, &atlas.texture);
  atlases_.clear();
  images_.release();
  program_ = ShaderProgram();
}

void UiPainter::begin(int screenWidth, int screenHeight) {
  // At least 1, so that a window of zero size still gives the shader a non-zero screen size.
  width_ = std::max(screenWidth, 1);
  height_ = std::max(screenHeight, 1);
  vertices_.clear();
  runs_.clear();
  drawCalls_ = 0;
  quads_ = 0;
  glMs_ = 0;
}

void UiPainter::quad(const Corners& c, const Corners& uv, core::Color color, unsigned texture, bool glyphs) {
  // A negative layer marks a quad that reads its run's texture: -2 for glyphs, -1 for images.
  // Layers from 0 up read the array.
  push(c, uv, color, glyphs ? -2.0f : -1.0f, texture);
}

void UiPainter::arrayQuad(const Corners& c, const Corners& uv, core::Color color, int layer) {
  push(c, uv, color, static_cast<float>(layer), 0);
}

void UiPainter::push(const Corners& c, const Corners& uv, core::Color color, float layer, unsigned texture) {
  // Invisible quads are dropped here, before they can split a run or count in quads().
  if (color.a <= 0) return;
  // Only two different non-zero textures split a run; an array quad passes 0 and fits anywhere. A
  // run opened by array quads adopts the first real texture that follows. For textures 0, 5, 0, 7
  // the runs are 5 with 18 vertices, then 7 with 6.
  if (runs_.empty() || (texture && runs_.back().texture && runs_.back().texture != texture))
    runs_.push_back({texture, vertices_.size(), 0});
  else if (texture)
    runs_.back().texture = texture;
  const std::uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  for (int i : {0, 1, 2, 0, 2, 3}) {
    Vertex v{c[static_cast<std::size_t>(i)].x,  c[static_cast<std::size_t>(i)].y,     uv[static_cast<std::size_t>(i)].x,
             uv[static_cast<std::size_t>(i)].y, {rgba[0], rgba[1], rgba[2], rgba[3]}, layer};
    vertices_.push_back(v);
  }
  runs_.back().count += 6;
  ++quads_;
}

void UiPainter::image(unsigned texture, ScreenRect r, UvRect uv, core::Color color) {
  const Corners corners = {core::Vec2{r.x, r.y}, core::Vec2{r.x + r.width, r.y},
                           core::Vec2{r.x + r.width, r.y + r.height}, core::Vec2{r.x, r.y + r.height}};
  const Corners uvs = {core::Vec2{uv.u0, uv.v0}, core::Vec2{uv.u1, uv.v0}, core::Vec2{uv.u1, uv.v1},
                       core::Vec2{uv.u0, uv.v1}};
  // Plain rectangles take the array's white layer, so they never break up a run of textured quads.
  if (!texture || texture == white_)
    arrayQuad(corners, uvs, color, UiImageArray::kWhite);
  else
    quad(corners, uvs, color, texture);
}

void UiPainter::rect(ScreenRect r, core::Color color) { image(white_, r, {}, color); }

void UiPainter::frame(ScreenRect r, float line, core::Color color) {
  rect({r.x, r.y, r.width, line}, color);
  rect({r.x, r.y + r.height - line, r.width, line}, color);
  // The sides stop short of the top and bottom bars, so a translucent colour does not blend twice
  // in the corners. With a height of 40 and a line of 2 they are 36 high.
  rect({r.x, r.y + line, line, r.height - 2 * line}, color);
  rect({r.x + r.width - line, r.y + line, line, r.height - 2 * line}, color);
}

unsigned UiPainter::atlasTexture(FontAtlas& font) {
  Atlas& atlas = atlases_[&font];
  if (!atlas.texture) {
    glGenTextures(1, &atlas.texture);
    glBindTexture(GL_TEXTURE_2D, atlas.texture);
    // The default minifying filter wants mipmaps, and the atlas has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  if (atlas.version == font.version()) return atlas.texture;
  // Quads queued earlier measured their texels against the old size: they draw first.
  if (atlas.size && atlas.size != font.size()) flush();
  // Started after the flush above, which times itself, so that its time is not counted twice.
  const ScopeTimer timer(glMs_);
  glBindTexture(GL_TEXTURE_2D, atlas.texture);
  // Atlas rows are one byte a pixel without padding; the default alignment of 4 would misread
  // sizes that are not multiples of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new size needs new storage and a full upload; otherwise only the changed rows go up. With
  // size 512, fromRow 100 and 140 used rows, that is 40 rows starting at byte 51200.
  if (atlas.size != font.size()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.size(), font.size(), 0, GL_RED, GL_UNSIGNED_BYTE, font.bitmap().data());
    atlas.size = font.size();
  } else if (font.usedRows() > atlas.fromRow) {
    // New glyphs only fill the open shelf and the rows below it.
    glTexSubImage2D(
        GL_TEXTURE_2D, 0, 0, atlas.fromRow, font.size(), font.usedRows() - atlas.fromRow, GL_RED, GL_UNSIGNED_BYTE,
        font.bitmap().data() + static_cast<std::size_t>(atlas.fromRow) * static_cast<std::size_t>(font.size()));
  }
  atlas.fromRow = font.openShelfRow();
  atlas.version = font.version();
  return atlas.texture;
}

void UiPainter::text(FontAtlas& font, std::string_view content, const TextBox& box, core::Color color) {
  // Layout comes before the atlas is fetched, so any glyphs it adds to the font are in the upload
  // and size() below matches the texture.
  layoutText(font, content, box, layout_);
  const unsigned texture = atlasTexture(font);
  const float scale = box.scale > 0 ? box.scale : 1;
  const float inv = 1.0f / static_cast<float>(font.size());
  for (const PlacedGlyph& p : layout_.glyphs) {
    const Glyph& g = *p.glyph;
    const float w = static_cast<float>(g.width) * scale, h = static_cast<float>(g.height) * scale;
    const float u0 = static_cast<float>(g.u) * inv, u1 = static_cast<float>(g.u + g.width) * inv;
    // Atlas row 0 is its top row; the texture is uploaded as is, so v grows downwards.
    const float vTop = static_cast<float>(g.v) * inv, vBottom = static_cast<float>(g.v + g.height) * inv;
    const Corners corners = {core::Vec2{p.x, p.y}, core::Vec2{p.x + w, p.y}, core::Vec2{p.x + w, p.y + h},
                             core::Vec2{p.x, p.y + h}};
    const Corners uvs = {core::Vec2{u0, vBottom}, core::Vec2{u1, vBottom}, core::Vec2{u1, vTop}, core::Vec2{u0, vTop}};
    quad(corners, uvs, color, texture, true);
  }
}

void UiPainter::end() { flush(); }

void UiPainter::flush() {
  // With nothing queued, no GL state is touched.
  if (vertices_.empty()) return;
  const ScopeTimer timer(glMs_);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage builds up: 0.5 drawn over 0.5 gives 0.75, where the
  // colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width_, height_);
  program_.use();
  glUniform2f(program_.uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_ARRAY, images_.prepare());
  glActiveTexture(GL_TEXTURE1);
  for (const Run& run : runs_) {
    // A run of array quads alone has texture 0 and gets the white texture on unit 1.
    glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : white_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    ++drawCalls_;
  }
  // Back to unit 0, where atlasTexture() binds without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Emptied so that quads queued after a mid-frame flush start again at vertex 0; the draw call
  // and quad counts carry on until begin().
  vertices_.clear();
  runs_.clear();
}

}  // namespace engine::desktop
