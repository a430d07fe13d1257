/*
 * Reads a folder's build list and loads scenes by the names in it. open() parses build.json first,
 * and load() then accepts only listed names, turning each into a file path and an index for the
 * shared scene documents. Readers inside report trouble by throwing ContentFault; the public build
 * list functions catch it and return an empty result with the error text filled in.
 */
#include "engine/content/content.hpp"

#include "engine/content/detail/field_reader.hpp"
#include "engine/content/detail/json_source.hpp"
#include "engine/content/scene_loader.hpp"
#include "engine/core/runtime.hpp"

namespace engine::content {

namespace {

using detail::childPath;
using detail::ContentFault;
using detail::Json;

// A scene's name becomes a file name: letters, digits, '_', '-', ' ' and '.' only.
bool safeSceneName(const std::string& name) {
  // With no slash among the allowed characters and no leading dot, a name like "../x" is refused
  // and the file stays directly inside the scenes folder.
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == ' ' || c == '.';
    if (!ok) return false;
  }
  return true;
}

core::BuildList readBuildList(const Json& root) {
  if (!root.is_object()) throw ContentFault{"", "expected a build list { \"scenes\": [...], \"start\": ... }"};
  // Unknown keys are refused before missing ones are looked for, so a misspelt "scenes" is
  // reported by the name that was written.
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != "scenes" && it.key() != "start")
      throw ContentFault{childPath("", it.key()), "unknown key in a build list (it takes scenes, start)"};
  if (!root.contains("scenes")) throw ContentFault{"", "a build list needs \"scenes\": [ ... ]"};
  const Json& scenes = root["scenes"];
  if (!scenes.is_array() || scenes.empty())
    throw ContentFault{"/scenes", "expected a list of scene names, got " + detail::describe(scenes)};
  core::BuildList out;
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    // The path carries the list index, so a fault in the third name is reported at /scenes/2.
    std::string at = childPath("/scenes", i);
    std::string name = detail::readText(scenes[i], at);
    if (!safeSceneName(name))
      throw ContentFault{at, "\"" + name + "\" cannot name a scene file (letters, digits, _ - . and blanks)"};
    out.scenes.push_back(name);
  }
  if (!root.contains("start")) throw ContentFault{"", "a build list needs a \"start\" scene"};
  out.start = detail::readText(root["start"], "/start");
  // Checked last because it needs the complete list; a build list that gets through has a start
  // scene that can be looked up by index.
  if (out.indexOf(out.start) < 0) throw ContentFault{"/start", "\"" + out.start + "\" is not in the scene list"};
  return out;
}

}  // namespace

std::optional<core::BuildList> parseBuildList(std::string_view text, const std::string& file, std::string& error) {
  try {
    return readBuildList(detail::parseBounded(text, Limits{}));
  } catch (const ContentFault& fault) {
    error = detail::faultText(file, fault);
    return std::nullopt;
  }
}

std::optional<ContentFolder> ContentFolder::open(const std::filesystem::path& dir, std::string& error) {
  std::filesystem::path file = dir / "build.json";
  std::string text;
  try {
    text = detail::readBounded(file, Limits{});
  } catch (const ContentFault& fault) {
    error = detail::faultText(file.string(), fault);
    return std::nullopt;
  }
  // On failure the error has already been filled in, with the file's name, by the callee.
  std::optional<core::BuildList> list = parseBuildList(text, file.string(), error);
  if (!list) return std::nullopt;
  ContentFolder folder;
  folder.dir_ = dir;
  folder.build_ = std::move(*list);
  return folder;
}

std::filesystem::path ContentFolder::sceneFile(const std::string& name) const {
  return dir_ / "scenes" / (name + ".json");
}

std::unique_ptr<core::Scene> ContentFolder::load(const std::string& name, std::string& error) const {
  // The position in the build list becomes the scene's index, so reordering the list changes the
  // indices.
  int index = build_.indexOf(name);
  if (index < 0) {
    error = "scene \"" + name + "\" is not in the build list " + (dir_ / "build.json").string();
    return nullptr;
  }
  return documents_->load(sceneFile(name), name, index, error, limits_);
}

core::SceneFactory ContentFolder::factory() const {
  // The factory holds its own copy, so it stays usable after this folder is gone. Copies share the
  // scene documents through a shared pointer, so a file parsed through one serves the others. The
  // index argument is ignored because load() looks it up by name.
  ContentFolder self = *this;
  return [self](const std::string& name, int, std::string& error) { return self.load(name, error); };
}

void install(core::Runtime& rt, const ContentFolder& folder) {
  // The list and the factory come from the same folder, so the names the manager knows are those
  // the factory accepts.
  rt.scenes().setBuildList(folder.buildList());
  rt.scenes().setFactory(folder.factory());
}

}  // namespace engine::content
