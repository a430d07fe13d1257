/*
 * Keeps the content folder in one function-local static, built on first use and shared by getter
 * and setter.
 */
#include "engine/core/content_root.hpp"

namespace engine::core {

namespace {
std::filesystem::path& root() {
  static std::filesystem::path folder = std::filesystem::path(KERB_SOURCE_DIR) / "content";
  return folder;
}
}  // namespace

const std::filesystem::path& contentRoot() { return root(); }

// Assigns to the same object, so references already taken from contentRoot() see the new folder.
void setContentRoot(std::filesystem::path folder) { root() = std::move(folder); }

}  // namespace engine::core
