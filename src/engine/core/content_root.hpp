// The folder the game reads its content from: the build list, scenes, settings and
// fonts. The application chooses it once at start (see app/content_location); until
// then it is the source tree's content folder, which is what tests read.
#pragma once

#include <filesystem>

namespace engine::core {

const std::filesystem::path& contentRoot();
void setContentRoot(std::filesystem::path folder);

}  // namespace engine::core
