// A content folder: DIR/build.json (the build list and the start scene) and one scene
// file per scene, DIR/scenes/<name>.json.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/limits.hpp"
#include "engine/content/scene_documents.hpp"
#include "engine/core/scene_manager.hpp"

namespace engine::core {
class Runtime;
}

namespace engine::content {

// Reads a build list from TEXT: {"scenes": ["MainMenu", ...], "start": "MainMenu"}.
// Null with ERROR ("FILE: /scenes/2: ...") when malformed.
std::optional<core::BuildList> parseBuildList(std::string_view text, const std::string& file, std::string& error);

class ContentFolder {
 public:
  // Reads DIR/build.json; null with ERROR when it is missing or malformed.
  static std::optional<ContentFolder> open(const std::filesystem::path& dir, std::string& error);

  const std::filesystem::path& dir() const { return dir_; }
  const core::BuildList& buildList() const { return build_; }
  std::filesystem::path sceneFile(const std::string& name) const;
  // Builds scene NAME from its file, parsed once for this folder and its copies; null
  // with ERROR when the build list lacks it or the file is malformed.
  std::unique_ptr<core::Scene> load(const std::string& name, std::string& error) const;
  // How many times this folder and its copies read and parsed a scene file.
  int sceneParses() const { return documents_->parses(); }
  // The scene manager's factory over this folder.
  core::SceneFactory factory() const;

 private:
  std::filesystem::path dir_;
  core::BuildList build_;
  Limits limits_;
  std::shared_ptr<SceneDocuments> documents_ = std::make_shared<SceneDocuments>();
};

// Gives RT's scene manager the folder's build list and its scene factory.
void install(core::Runtime& rt, const ContentFolder& folder);

}  // namespace engine::content
