/*
 * Packs small UI images into the layers of one array texture, so that quads with different images
 * can share a single binding. slot() decides at the first request whether an image qualifies,
 * gives it the next layer and remembers the answer, refusals included. The image names_[i] lives
 * in layer i + 1, and that order must hold, because allocate() refills a larger array from the
 * names. Growing replaces the GL texture, so prepare() should be called after the last slot() of a
 * frame.
 */
#include "engine/desktop/ui_image_array.hpp"

#include <algorithm>
#include <cstring>

#include "engine/desktop/gl.hpp"
#include "engine/render/mip_chain.hpp"

namespace engine::desktop {

namespace {

// v & (v - 1) clears the lowest set bit: 64 gives 0, 48 gives 32. Zero would pass that test, hence
// v > 0.
bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Counts the full size and each halving down to 1: a side of 4 would give 3 levels.
int mipLevels() {
  int levels = 1;
  for (int side = UiImageArray::kSide; side > 1; side /= 2) ++levels;
  return levels;
}

}  // namespace

UiImageArray::~UiImageArray() { release(); }

void UiImageArray::release() {
  if (texture_) glDeleteTextures(1, &texture_);
  texture_ = 0;
  capacity_ = 0;
  slots_.clear();
  names_.clear();
}

// All layers share one set of sampler parameters, smooth and clamped, so images wanting anything
// else are refused. Power-of-two sides keep the image's edge on a texel boundary as the mip levels
// halve it. The size test also turns away a texture without its full RGBA pixels.
bool UiImageArray::fits(const render::Texture& t) {
  return t.smooth && !t.repeat && powerOfTwo(t.width) && powerOfTwo(t.height) && t.width <= kSide &&
         t.height <= kSide && t.pixels.size() == static_cast<std::size_t>(t.width) * t.height * 4;
}

const UiImageArray::Slot* UiImageArray::slot(std::string_view name) {
  // An empty entry is a remembered refusal, so an image not found at its first request stays
  // refused until release().
  if (auto it = slots_.find(name); it != slots_.end()) return it->second ? &*it->second : nullptr;
  std::shared_ptr<const render::Texture> source = render::textures().find(name);
  std::optional<Slot> made;
  if (source && fits(*source)) {
    if (!texture_) allocate(16);
    // Grows before the new name is added, so allocate() uploads the earlier images and the new one
    // is uploaded once, below.
    if (layers() == capacity_) allocate(capacity_ * 2);
    names_.emplace_back(name);
    // The share of the layer the image fills: if kSide were 256, an image 64 wide would get 0.25.
    made = Slot{layers() - 1, static_cast<float>(source->width) / kSide, static_cast<float>(source->height) / kSide};
    source.reset();
    uploadNamed(made->layer, name);
  }
  auto& kept = slots_.emplace(std::string(name), made).first->second;
  return kept ? &*kept : nullptr;
}

void UiImageArray::allocate(int capacity) {
  if (texture_) glDeleteTextures(1, &texture_);
  glGenTextures(1, &texture_);
  capacity_ = capacity;
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  for (int level = 0; level < mipLevels(); ++level)
    glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, kSide >> level, kSide >> level, capacity_, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, mipLevels() - 1);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  render::Texture white(1, 1, {1, 1, 1, 1});
  upload(kWhite, white);
  // The new storage starts without contents, so each image is fetched again by name. This relies
  // on find() providing the pixels again after releasePixels().
  for (std::size_t i = 0; i < names_.size(); ++i) uploadNamed(static_cast<int>(i) + 1, names_[i]);
}

bool UiImageArray::uploadNamed(int layer, std::string_view name) {
  std::shared_ptr<const render::Texture> source = render::textures().find(name);
  if (!source) return false;
  upload(layer, *source);
  // Our own reference is dropped before the store is asked to release the pixels.
  source.reset();
  render::textures().releasePixels(name);
  return true;
}

void UiImageArray::upload(int layer, const render::Texture& t) {
  // The image in the corner, its last column and row carried on to the layer's edges.
  layer_.resize(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // For an image 2 wide, x = 0, 1, 2, 3 read columns 0, 1, 1, 1. Filtering and the smaller mip
      // levels then blend the image's border with its own colours, not with leftovers in the
      // unused part.
      const std::size_t from =
          (static_cast<std::size_t>(std::min(y, t.height - 1)) * t.width + std::min(x, t.width - 1)) * 4;
      std::memcpy(&layer_[(static_cast<std::size_t>(y) * kSide + x) * 4], &t.pixels[from], 4);
    }
  glBindTexture(GL_TEXTURE_2D_ARRAY, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, kSide, kSide, 1, GL_RGBA, GL_UNSIGNED_BYTE, layer_.data());
  // The mipmaps made on the CPU, as the GPU cache makes them for a texture of its own.
  const std::vector<render::MipLevel> chain = render::mipChain(kSide, kSide, layer_.data());
  // The chain starts below full size, which went up as level 0 above, so chain[0] belongs to level
  // 1.
  for (std::size_t i = 0; i < chain.size(); ++i)
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, static_cast<GLint>(i) + 1, 0, 0, layer, chain[i].width, chain[i].height, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, chain[i].pixels.data());
}

unsigned UiImageArray::prepare() {
  // Even before any image has a slot there is a texture to bind, with its white layer filled.
  if (!texture_) allocate(16);
  return texture_;
}

}  // namespace engine::desktop
