/*
 * Lists possible content folders in order and picks the first that holds build.json as a regular
 * file. An empty binary folder, which binaryFolder() returns on failure, leaves only the working
 * folder's candidate.
 */
#include "app/content_location.hpp"

namespace app {

namespace fs = std::filesystem;

std::vector<fs::path> contentCandidates(const fs::path& binary, const fs::path& working) {
  std::vector<fs::path> out;
  if (!binary.empty()) {
    out.push_back(binary / "content");
    // A binary in /usr/bin gives /usr/share/kerbside.
    out.push_back(binary.parent_path() / "share" / "kerbside");
  }
  out.push_back(working / "content");
  return out;
}

std::optional<fs::path> findContent(const std::vector<fs::path>& candidates, std::string& error) {
  // With an error code, a folder that cannot be read counts as no match instead of throwing.
  std::error_code ec;
  for (const fs::path& c : candidates)
    if (fs::is_regular_file(c / "build.json", ec)) return c.lexically_normal();
  error = "no content folder found (looked for build.json in";
  for (size_t i = 0; i < candidates.size(); ++i) error += (i ? ", " : " ") + candidates[i].string();
  error += "); name one with --content DIR";
  return std::nullopt;
}

fs::path binaryFolder() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path{} : self.parent_path();
}

}  // namespace app
