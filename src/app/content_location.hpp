// Where the game finds its content when --content does not say: a "content" folder
// next to the binary (the build tree links one there), the install layout's
// ../share/kerbside beside the binary's folder, then "content" in the working folder.
// A folder counts when it holds the build list.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The places looked at, in order, for a binary in BINARY_FOLDER run from WORKING.
std::vector<std::filesystem::path> contentCandidates(const std::filesystem::path& binaryFolder,
                                                     const std::filesystem::path& working);
// The first candidate holding a build list; none sets ERROR to the places tried.
std::optional<std::filesystem::path> findContent(const std::vector<std::filesystem::path>& candidates,
                                                 std::string& error);
// The folder of the running binary, empty when it cannot be told.
std::filesystem::path binaryFolder();

}  // namespace app
