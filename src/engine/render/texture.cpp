/*
 * Holds the process-wide tables of textures and sprites, both keyed by name. A texture is stored
 * ready made or as a generator that find() runs on first need, and whatever enters the table
 * passes validateTexture first. Sprites refer to textures by name and are checked against the
 * texture's size, so a texture has to be registered before its sprites. The add methods return a
 * fault as text, while find() and spriteFromTexture log it.
 */
#include "engine/render/texture.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/log.hpp"
#include "engine/core/startup_clock.hpp"

namespace engine::render {

namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Texture::Texture(int w, int h, core::Color fill) : width(w), height(h) {
  // A negative side counts as zero here, which avoids a huge allocation, while width and height
  // keep the given values for validateTexture to reject. A 3x2 texture gets 24 bytes.
  pixels.resize(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = toByte(fill.r);
    pixels[i + 1] = toByte(fill.g);
    pixels[i + 2] = toByte(fill.b);
    pixels[i + 3] = toByte(fill.a);
  }
}

core::Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Rows are packed without padding: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1)
  // * 4 = 36.
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, core::Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4];
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

std::string validateTexture(const Texture& t) {
  if (t.width <= 0 || t.height <= 0) return "has the size " + std::to_string(t.width) + "x" + std::to_string(t.height);
  const std::size_t want = static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4;
  if (t.pixels.size() != want)
    return "holds " + std::to_string(t.pixels.size()) + " bytes where " + std::to_string(t.width) + "x" +
           std::to_string(t.height) + " RGBA needs " + std::to_string(want);
  return {};
}

std::string TextureLibrary::add(std::string name, Texture texture) {
  if (std::string fault = validateTexture(texture); !fault.empty()) return "texture \"" + name + "\" " + fault;
  Entry& e = entries_[std::move(name)];
  // Dropping an earlier generator marks the entry as ready made, so releasePixels will leave its
  // pixels alone.
  e.generator = nullptr;
  e.failed = false;
  e.size = {texture.width, texture.height};
  e.texture = std::make_shared<const Texture>(std::move(texture));
  return {};
}

void TextureLibrary::addGenerator(std::string name, Generator generator, TextureSize size) {
  Entry& e = entries_[std::move(name)];
  e.generator = std::move(generator);
  // Pixels made under an earlier registration go, so the next find() runs the new generator.
  // Callers still holding the old texture keep it alive.
  e.texture.reset();
  e.size = size;
  e.failed = false;
}

bool TextureLibrary::has(std::string_view name) const { return entries_.contains(name); }

std::shared_ptr<const Texture> TextureLibrary::find(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& e = it->second;
  // A failed entry returns null here without running its generator again, so its error is logged
  // once rather than on every lookup.
  if (e.texture || e.failed || !e.generator) return e.texture;
  std::string fault;
  try {
    const core::startup::Spent spent("art");
    Texture t = e.generator();
    fault = validateTexture(t);
    const TextureSize made{t.width, t.height};
    // A zero size means none was declared and any valid size passes. With 64x64 declared, a 64x32
    // result is a fault, because sprites may already have been measured against the declared size.
    if (fault.empty() && e.size != TextureSize{} && made != e.size)
      fault = "was made " + std::to_string(made.width) + "x" + std::to_string(made.height) + " where " +
              std::to_string(e.size.width) + "x" + std::to_string(e.size.height) + " was declared";
    if (fault.empty()) {
      e.size = made;
      e.texture = std::make_shared<const Texture>(std::move(t));
    }
  } catch (const std::exception& ex) {
    fault = std::string("failed to build: ") + ex.what();
  }
  if (!fault.empty()) {
    // The failure lasts until add() or addGenerator() registers the name again.
    e.failed = true;
    core::log().error("texture \"" + it->first + "\" " + fault);
  }
  return e.texture;
}

std::optional<TextureSize> TextureLibrary::size(std::string_view name) {
  auto it = entries_.find(name);
  // The failed flag is tested before the size, since a broken entry still carries its declared
  // size.
  if (it == entries_.end() || it->second.failed) return std::nullopt;
  if (it->second.size != TextureSize{}) return it->second.size;
  // With no declared size the texture has to be made; find() then fills in the size returned
  // below.
  if (!find(name)) return std::nullopt;
  return it->second.size;
}

void TextureLibrary::releasePixels(std::string_view name) {
  auto it = entries_.find(name);
  // Only a texture with a generator can be made again, so a ready-made one keeps its pixels.
  if (it != entries_.end() && it->second.generator) it->second.texture.reset();
}

std::vector<std::string> TextureLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, e] : entries_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

TextureLibrary& textures() {
  static TextureLibrary library;
  return library;
}

PixelRect Sprite::uvRect(int textureWidth, int textureHeight) const {
  if (textureWidth <= 0 || textureHeight <= 0) return {};
  const auto w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  // In a 64x64 texture, a 16x16 rectangle at (32, 0) becomes x 0.5, y 0, width 0.25, height 0.25.
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::string SpriteLibrary::add(Sprite sprite) {
  const std::string where = "sprite \"" + sprite.name + "\"";
  if (sprite.name.empty()) return "a sprite needs a name";
  // Asking for the size rather than the texture leaves a generator with a declared size unrun.
  const std::optional<TextureSize> tex = textures().size(sprite.texture);
  if (!tex) return where + " uses the unknown texture \"" + sprite.texture + "\"";
  const PixelRect& r = sprite.rect;
  // Touching the far edge is allowed: in a texture 64 wide, a rectangle 16 wide fits at x 48 but
  // not at x 49.
  if (r.width <= 0 || r.height <= 0 || r.x < 0 || r.y < 0 || r.x + r.width > static_cast<float>(tex->width) ||
      r.y + r.height > static_cast<float>(tex->height))
    return where + " has a rectangle outside its " + std::to_string(tex->width) + "x" + std::to_string(tex->height) +
           " texture";
  if (sprite.pixelsPerUnit <= 0) return where + " needs a positive number of pixels per unit";
  // The key is a separate copy because the sprite, its name included, is moved into the entry.
  std::string name = sprite.name;
  sprites_[std::move(name)] = std::move(sprite);
  return {};
}

const Sprite* SpriteLibrary::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, s] : sprites_) out.push_back(name);
  std::sort(out.begin(), out.end());
  return out;
}

SpriteLibrary& sprites() {
  static SpriteLibrary library;
  return library;
}

std::string spriteFromTexture(std::string_view texture, core::Vec2 pivot, float pixelsPerUnit) {
  const std::optional<TextureSize> tex = textures().size(texture);
  if (!tex) {
    core::log().error("cannot make a sprite of the unknown texture \"" + std::string(texture) + "\"");
    return {};
  }
  Sprite s;
  s.name = std::string(texture);
  s.texture = std::string(texture);
  s.rect = {0, 0, static_cast<float>(tex->width), static_cast<float>(tex->height)};
  s.pivot = pivot;
  s.pixelsPerUnit = pixelsPerUnit;
  // A sprite already stored under the texture's name is replaced, and its border goes back to
  // zero.
  if (std::string fault = sprites().add(s); !fault.empty()) {
    core::log().error(fault);
    return {};
  }
  return s.name;
}

}  // namespace engine::render
