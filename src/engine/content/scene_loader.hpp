// Scene files: one JSON file per scene (docs/SCENE_FORMAT.md). A file is checked whole
// before any of it starts: a malformed file gives no scene and an error naming the
// file, the JSON path and the fault.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/limits.hpp"
#include "engine/core/scene.hpp"

namespace engine::content {

// Builds scene NAME with build index INDEX from TEXT; FILE names it in messages. On
// any fault returns null and sets ERROR ("FILE: /objects/3/components/1/mass: expected
// a number, got the text \"heavy\""). The scene is returned unstarted.
std::unique_ptr<core::Scene> loadSceneText(std::string_view text, const std::string& file, const std::string& name,
                                           int index, std::string& error, const Limits& limits = {});

// The same from a file on disk.
std::unique_ptr<core::Scene> loadSceneFile(const std::filesystem::path& file, const std::string& name, int index,
                                           std::string& error, const Limits& limits = {});

}  // namespace engine::content
