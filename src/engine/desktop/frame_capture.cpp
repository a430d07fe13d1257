/*
 * Copies the back buffer into an image and, for a screenshot, writes it out as a PNG.
 */
#include "engine/desktop/frame_capture.hpp"

#include <filesystem>
#include <system_error>

#include "engine/desktop/gl.hpp"

namespace engine::desktop {

Image readBackBuffer(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL_BACK belongs to the window's default framebuffer, so that one must be bound here.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // The window's alpha is whatever blending left there; a screenshot is opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  // GL returns the bottom row first, while the image wants the top row first.
  flipRows(image);
  return image;
}

std::string saveBackBuffer(const std::string& path, int width, int height) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  // A bare file name has no parent folder, so there is nothing to create.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) return "screenshot " + path + ": cannot make the folder " + folder.string() + " (" + ec.message() + ")";
  return writePng(path, readBackBuffer(width, height));
}

}  // namespace engine::desktop
