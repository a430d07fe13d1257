// The UI's images in one array texture, one image a layer, so that a screen of buttons,
// icons and panels draws in one call instead of one per texture change. An image joins
// when it is sampled smoothly and clamped and its sides are powers of two up to kSide: it
// sits in its layer's corner, with its edge pixels carried on to the layer's far sides, so
// that filtering at its edges and its mipmaps read as its own texture would. Layer 0 is
// white, for plain rectangles. Other images keep their own textures.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_map.hpp"
#include "engine/render/texture.hpp"

namespace engine::desktop {

class UiImageArray {
 public:
  static constexpr int kSide = 128;
  static constexpr int kWhite = 0;

  struct Slot {
    int layer = kWhite;
    // Texture coordinates of the image scale by these into its layer.
    float uScale = 1, vScale = 1;
  };

  UiImageArray() = default;
  ~UiImageArray();
  UiImageArray(const UiImageArray&) = delete;
  UiImageArray& operator=(const UiImageArray&) = delete;

  // The layer of library texture NAME, uploaded on first use; null when it does not fit.
  const Slot* slot(std::string_view name);
  // Whether an image of that kind fits.
  static bool fits(const render::Texture& texture);
  // The array's GL name, made on first use.
  unsigned prepare();
  int layers() const { return static_cast<int>(names_.size()) + 1; }
  // Deletes the GL texture while the context still lives.
  void release();

 private:
  void allocate(int capacity);
  void upload(int layer, const render::Texture& texture);
  // Uploads library texture NAME into LAYER and lets the library drop its pixels, as the
  // GPU cache does; false when the texture cannot be made.
  bool uploadNamed(int layer, std::string_view name);

  unsigned texture_ = 0;
  int capacity_ = 0;
  core::StringMap<std::optional<Slot>> slots_;
  std::vector<std::string> names_;   // of layers 1, 2, ...
  std::vector<std::uint8_t> layer_;  // one layer's pixels, reused
};

}  // namespace engine::desktop
