// Textures (named RGBA images made by code) and sprites (a rectangle of a texture with a
// pivot and a scale). Row 0 of a texture is its bottom row and sprite rectangles count
// pixels from the bottom-left corner, as OpenGL samples them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/string_map.hpp"

namespace engine::render {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, RGBA
  // Repeats when sampled past its edge (roads, kerbs), else clamps.
  bool repeat = false;
  // Sampled smoothly, or nearest texel (pixel-art icons).
  bool smooth = true;

  Texture() = default;
  Texture(int w, int h, core::Color fill = {0, 0, 0, 0});
  core::Color pixel(int x, int y) const;
  void setPixel(int x, int y, core::Color c);
};

// What is wrong with a texture (size, pixel count), empty when it is sound.
std::string validateTexture(const Texture& texture);

struct TextureSize {
  int width = 0;
  int height = 0;
  bool operator==(const TextureSize&) const = default;
};

class TextureLibrary {
 public:
  using Generator = std::function<Texture()>;

  std::string add(std::string name, Texture texture);
  // A texture made on first use. With a SIZE, sprites and layouts measure it without
  // making it; a generator that then makes another size fails as a broken one does.
  void addGenerator(std::string name, Generator generator, TextureSize size = {});
  bool has(std::string_view name) const;
  // The texture, made now if needed; null (and a logged error naming it) when unknown
  // or when its generator fails.
  std::shared_ptr<const Texture> find(std::string_view name);
  // The texture's size, made now only when no size was given; none when unknown or broken.
  std::optional<TextureSize> size(std::string_view name);
  // Lets go of the pixels of a made texture once the GPU holds its copy; the size stays
  // known, and a later find() makes it again.
  void releasePixels(std::string_view name);
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Generator generator;
    std::shared_ptr<const Texture> texture;
    TextureSize size;  // given, or the made texture's; zero while unknown
    bool failed = false;
  };
  core::StringMap<Entry> entries_;
};

TextureLibrary& textures();

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
};

// Border widths in texture pixels kept unstretched when a sliced image draws the sprite.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct Sprite {
  std::string name;
  std::string texture;
  PixelRect rect;
  core::Vec2 pivot{0.5f, 0.5f};  // within the rectangle, 0..1
  float pixelsPerUnit = 100;
  SpriteBorder border;
  // The rectangle as texture coordinates (0..1) for a texture of that size.
  PixelRect uvRect(int textureWidth, int textureHeight) const;
};

class SpriteLibrary {
 public:
  // Adds or replaces a sprite; an error text when its texture is unknown or the
  // rectangle leaves the texture (the sprite is then not added).
  std::string add(Sprite sprite);
  const Sprite* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  std::vector<std::string> names() const;

 private:
  core::StringMap<Sprite> sprites_;
};

SpriteLibrary& sprites();

// Makes a sprite of the whole texture (pivot at the centre, 100 pixels per unit) under
// the name "<texture>" and returns its name; empty (and a logged error) when the
// texture is unknown.
std::string spriteFromTexture(std::string_view texture, core::Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

}  // namespace engine::render
