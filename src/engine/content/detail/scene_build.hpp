// Building a scene from a scene file's parsed document.
#pragma once

#include <memory>
#include <string>

#include "engine/content/detail/json_source.hpp"
#include "engine/core/scene.hpp"

namespace engine::content::detail {

// Scene NAME (build index INDEX) from ROOT, unstarted; null with ERROR naming FILE, the
// JSON path and the fault when the document is not a valid scene.
std::unique_ptr<core::Scene> buildScene(const Json& root, const std::string& file, const std::string& name, int index,
                                        std::string& error);

}  // namespace engine::content::detail
