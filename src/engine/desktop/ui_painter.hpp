// Screen-space drawing for the UI pass, the advert placeholders and the frame-time
// overlay: textured, tinted quads in pixels (origin at the bottom-left corner),
// gathered into as few draw calls as their textures allow.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/desktop/font_atlas.hpp"
#include "engine/desktop/shader.hpp"
#include "engine/desktop/ui_image_array.hpp"

namespace engine::desktop {

struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Texture coordinates of a quad's corners: left, bottom, right, top.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// Corners in the order bottom-left, bottom-right, top-right, top-left.
using Corners = std::array<core::Vec2, 4>;

class UiPainter {
 public:
  UiPainter();
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  void begin(int screenWidth, int screenHeight);
  // Draws what is gathered and restores the state the 3D pass expects.
  void end();

  // A quad of TEXTURE (an image, or a glyph atlas when GLYPHS); a change of texture starts a
  // new draw call.
  void quad(const Corners& corners, const Corners& uvs, core::Color color, unsigned texture, bool glyphs = false);
  // A quad of the image array's LAYER (uvs within the layer): it joins whatever call is open.
  void arrayQuad(const Corners& corners, const Corners& uvs, core::Color color, int layer);
  // The image array's layer of library texture NAME; null when the image keeps its own texture.
  const UiImageArray::Slot* imageSlot(std::string_view name) { return images_.slot(name); }
  void rect(ScreenRect r, core::Color color);
  void image(unsigned texture, ScreenRect r, UvRect uv, core::Color color);
  void text(FontAtlas& font, std::string_view text, const TextBox& box, core::Color color);
  // A rectangle outline LINE pixels wide.
  void frame(ScreenRect r, float line, core::Color color);

  int drawCalls() const { return drawCalls_; }
  int quads() const { return quads_; }
  // Wall time since begin() spent in the driver's calls (uploads and draws).
  double glMs() const { return glMs_; }
  unsigned white() const { return white_; }
  // Deletes every GL object while the context still lives.
  void release();

 private:
  struct Vertex {
    float x, y, u, v;
    std::uint8_t rgba[4];
    float layer;
  };
  struct Run {
    unsigned texture;  // 0 while only array quads are in it
    std::size_t first, count;
  };
  void push(const Corners& corners, const Corners& uvs, core::Color color, float layer, unsigned texture);
  unsigned atlasTexture(FontAtlas& font);
  void flush();

  ShaderProgram program_;
  unsigned vao_ = 0, buffer_ = 0, white_ = 0;
  int width_ = 1, height_ = 1;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  struct Atlas {
    unsigned texture = 0;
    unsigned version = 0;
    int size = 0;     // the side uploaded, 0 before the first upload
    int fromRow = 0;  // the first row a later glyph may change
  };
  std::unordered_map<const FontAtlas*, Atlas> atlases_;
  TextLayout layout_;
  UiImageArray images_;
  int drawCalls_ = 0, quads_ = 0;
  double glMs_ = 0;
  bool released_ = false;
};

}  // namespace engine::desktop
