// The scenario runner: plays scenario files headless against a content folder and
// reports, exactly as the scenario contract says: one line per failed expectation,
// "FILE:LINE: expected ..., got ...", and a closing "N passed, N failed". A presenter
// can show the frames it plays (the desktop window of `--scenario FILE --window`).
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine::core {
class Runtime;
}

namespace engine::scenario {

// Shows the frames a run plays. Headless runs have none.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // A file's fresh runtime, after the options' set-up and before the areas' own: the
  // place to install a drawing back end.
  virtual void begin(core::Runtime& rt) = 0;
  // Runs one frame of DT seconds on RT and shows it.
  virtual void frame(core::Runtime& rt, double dt) = 0;
  // The file is over (played through or stopped); RT ends next.
  virtual void end(core::Runtime& rt) = 0;
  // Writes the last frame shown to PATH as a PNG; the fault, empty when written.
  virtual std::string screenshot(const std::string& path) = 0;
};

struct RunOptions {
  // Stored settings kept in this folder; empty gives every file a fresh in-memory store.
  std::filesystem::path dataDir;
  // Where build.json and scenes/ are, unless a file says `content DIR` first.
  std::filesystem::path contentDir = "content";
  // Start-up of each file's fresh runtime before the areas' own (the back ends the
  // game installs).
  std::function<void(core::Runtime&)> setUp;
  // Shows every frame played; null plays headless.
  Presenter* presenter = nullptr;
  // A file that would play more frames than this stops (exit 2); 0 sets no limit. The
  // fuzzer bounds each input's run this way.
  long maxFrames = 0;
};

struct RunResult {
  int passed = 0;
  int failed = 0;
  bool stopped = false;  // a file could not be run
  // 0 when everything held, 1 when an expectation failed, 2 when a file could not run.
  int exitCode() const { return stopped ? 2 : failed > 0 ? 1 : 0; }
};

// Plays every file in order, each in a fresh run of the game. Failures and the summary
// go to OUT, the reasons a file could not be run to ERR.
RunResult runFiles(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out,
                   std::ostream& err);

// Scenario files are small; a larger one is refused before it is read whole.
inline constexpr std::size_t kMaxScenarioBytes = 4u * 1024u * 1024u;

// Reads FILE into TEXT; the fault when it is a folder, a device, too big or unreadable.
std::string readScenarioFile(const std::string& file, std::string& text);

// Plays one file's text; NAME is how reports name it.
RunResult runText(std::string_view text, const std::string& name, const RunOptions& options, std::ostream& out,
                  std::ostream& err);

// Splits a line into words: blanks separate, `#` starts a comment, "..." holds blanks
// with \" and \\ inside. Returns false with ERROR for an unclosed quote or a bad escape.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error);

}  // namespace engine::scenario
