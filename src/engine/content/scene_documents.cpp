/*
 * Builds scenes from documents kept by path, parsing a file when no kept document matches its
 * present time and size. A document is stored once a scene was built from it, so a later load can
 * go straight to buildScene.
 */
#include "engine/content/scene_documents.hpp"

#include <system_error>

#include "engine/content/detail/json_source.hpp"
#include "engine/content/detail/scene_build.hpp"

namespace engine::content {

namespace fs = std::filesystem;

struct SceneDocuments::Entry {
  fs::file_time_type time;
  std::uintmax_t size = 0;
  detail::Json root;
};

// Defined here, where Entry is complete, as the map's unique_ptr needs to delete it.
SceneDocuments::SceneDocuments() = default;
SceneDocuments::~SceneDocuments() = default;

std::unique_ptr<core::Scene> SceneDocuments::load(const fs::path& file, const std::string& name, int index,
                                                  std::string& error, const Limits& limits) {
  const std::string key = file.string();
  // Time and size are taken before the text is read: a file rewritten in between is kept under the
  // older pair and, if that differs, parsed again next time.
  std::error_code timeError, sizeError;
  const fs::file_time_type time = fs::last_write_time(file, timeError);
  const std::uintmax_t size = fs::file_size(file, sizeError);
  auto kept = byFile_.find(key);
  if (kept != byFile_.end() && !timeError && !sizeError && kept->second->time == time && kept->second->size == size)
    return detail::buildScene(kept->second->root, key, name, index, error);
  // Dropped first, since emplace below would leave an existing entry in place.
  if (kept != byFile_.end()) byFile_.erase(kept);

  auto entry = std::make_unique<Entry>();
  try {
    ++parses_;
    entry->root = detail::parseBounded(detail::readBounded(file, limits), limits);
  } catch (const detail::ContentFault& fault) {
    error = detail::faultText(key, fault);
    return nullptr;
  }
  std::unique_ptr<core::Scene> scene = detail::buildScene(entry->root, key, name, index, error);
  // Without both time and size a later load could not tell whether the file changed.
  if (scene && !timeError && !sizeError) {
    entry->time = time;
    entry->size = size;
    byFile_.emplace(key, std::move(entry));
  }
  return scene;
}

}  // namespace engine::content
