// Scene files parsed once per run. A scene loaded again (a restart, the next level, a
// menu opening its level) is built from the document kept from its first load; the
// file is read and parsed again only when its size or time on disk changed since.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/content/limits.hpp"
#include "engine/core/scene.hpp"

namespace engine::content {

class SceneDocuments {
 public:
  SceneDocuments();
  ~SceneDocuments();
  SceneDocuments(const SceneDocuments&) = delete;
  SceneDocuments& operator=(const SceneDocuments&) = delete;

  // As loadSceneFile; a malformed file is never kept, so it is reported each time.
  std::unique_ptr<core::Scene> load(const std::filesystem::path& file, const std::string& name, int index,
                                    std::string& error, const Limits& limits);
  // How many times a file was read and parsed.
  int parses() const { return parses_; }

 private:
  struct Entry;
  std::unordered_map<std::string, std::unique_ptr<Entry>> byFile_;
  int parses_ = 0;
};

}  // namespace engine::content
