/*
 * Chooses the store the game runs with, whatever state the disk is in. openStore makes the folder,
 * probes that it can be written, finishes a move that an earlier run left half done, and only then
 * opens the file. A replaceable fault goes to replaceDamaged, which moves the file and its log
 * aside and opens a fresh one; other faults end in inMemory. The move is written down in a note
 * first, so its steps can be taken up again after a stop.
 */
#include "engine/settings/open_store.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "engine/settings/memory_store.hpp"
#include "engine/settings/sqlite_store.hpp"

namespace engine::settings {

namespace fs = std::filesystem;

void (*keepAsideStepHook)(int step) = nullptr;

namespace {

void keepAsideStep(int step) {
  if (keepAsideStepHook) keepAsideStepHook(step);
}

std::string dateStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path withSuffix(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

// A missing note, or one of more than 255 bytes, gives an empty text, which finishKeepAside takes
// as naming no file.
std::string readNoteText(const fs::path& note) {
  std::ifstream in(note, std::ios::binary);
  std::string text;
  std::getline(in, text, '\0');
  return text.size() > 255 ? std::string{} : text;
}

// Why files cannot be made in DIR, or nothing when they can.
std::optional<std::string> folderWriteFault(const fs::path& dir) {
  fs::path probe = dir / (".settings-probe-" + std::to_string(::getpid()));
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // A probe left by an earlier process with the same id is no fault: it is removed below and the
  // folder counts as writable.
  if (fd < 0 && errno != EEXIST) return std::string(std::strerror(errno));
  if (fd >= 0) ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

// A file of zero bytes counts as empty only when its log is missing or empty too, since the log
// may still hold committed values.
bool isEmptyFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != 0 || ec) return false;
  auto logSize = fs::file_size(withSuffix(file, "-wal"), ec);
  return ec || logSize == 0;
}

// The keep-aside is two renames; a note beside the file names the dated name while
// they run, so a start after a kill between them finishes the move instead of leaving
// the log behind (it would be replayed into the fresh file, or lost).
fs::path asideNote(const fs::path& file) { return withSuffix(file, ".keep-aside"); }

void syncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The text goes to a .part file that is synced and then renamed, so a stop midway leaves no note
// with half a name. The folder is synced after that, to make the rename itself last before the
// files are moved.
void writeNote(const fs::path& file, const fs::path& aside, std::error_code& ec) {
  const fs::path note = asideNote(file), part = withSuffix(note, ".part");
  int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    ec.assign(errno, std::generic_category());
    return;
  }
  const std::string text = aside.filename().string();
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    ec.assign(EIO, std::generic_category());
    return;
  }
  fs::rename(part, note, ec);
  syncFolder(file.parent_path());
}

// Moves the log (when it holds anything) and then the file to ASIDE; the log's index
// holds no values and is rebuilt from the log, so it goes.
void moveAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
  const fs::path log = withSuffix(file, "-wal");
  std::error_code probe;
  // symlink_status sees a dangling link too. A move is skipped when its source is gone, which lets
  // finishKeepAside run this again after a stop.
  if (fs::exists(fs::symlink_status(log))) {
    // A log whose size cannot be read is moved, not deleted, as it may hold values.
    if (fs::file_size(log, probe) > 0 || probe)
      fs::rename(log, withSuffix(aside, "-wal"), ec);
    else
      fs::remove(log, ec);
    if (ec) return;
  }
  keepAsideStep(1);
  if (fs::exists(fs::symlink_status(file))) fs::rename(file, aside, ec);
  if (ec) return;
  keepAsideStep(2);
  fs::remove(withSuffix(file, "-shm"), ec);
  syncFolder(file.parent_path());
}

// Returns the dated path, or an empty path with EC set. A failure after writeNote leaves the note
// in place, so the next start tries the move again.
fs::path keepAside(const fs::path& file, std::error_code& ec) {
  const std::string base = file.string() + ".damaged-" + dateStamp();
  fs::path aside = base;
  // The name must be free for the file and for its log; a second move within the same second gets
  // the same stamp with -2 behind it.
  for (int n = 2; fs::exists(fs::symlink_status(aside)) || fs::exists(withSuffix(aside, "-wal")); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  writeNote(file, aside, ec);
  if (ec) return {};
  keepAsideStep(0);
  moveAside(file, aside, ec);
  if (ec) return {};
  keepAsideStep(3);
  // The note goes last; if it went earlier, a stop would leave a half-finished move that the next
  // start knows nothing of.
  fs::remove(asideNote(file), ec);
  if (ec) return {};
  return aside;
}

// A note left by a kill during a keep-aside: the move is finished first.
void finishKeepAside(const fs::path& file, core::Log& log) {
  const fs::path note = asideNote(file);
  std::error_code ec;
  fs::remove(withSuffix(note, ".part"), ec);
  if (!fs::exists(fs::symlink_status(note))) return;
  const std::string name = readNoteText(note);
  // The name must be a sibling with this file's own prefix: for settings.db, settings.db.damaged-1
  // passes, while a name with a slash or another prefix is dropped.
  if (name.empty() || name.find('/') != std::string::npos ||
      !name.starts_with(file.filename().string() + ".damaged-")) {
    log.warn("settings keep-aside note " + note.string() + " names no kept-aside file; it is removed");
    fs::remove(note, ec);
    return;
  }
  const fs::path aside = file.parent_path() / name;
  moveAside(file, aside, ec);
  if (ec) {
    log.warn("settings file " + file.string() + " could not be moved on to " + aside.string() + " (" + ec.message() +
             ")");
    return;
  }
  fs::remove(note, ec);
  log.warn("settings file " + file.string() + " was being kept aside when the game stopped; the move to " +
           aside.string() + " is finished");
}

// READFILE is false when the file was just found damaged or moved away. Otherwise its values are
// the starting point, and a failure to read them only changes the warning.
std::unique_ptr<Store> inMemory(const fs::path& file, const std::string& why, core::Log& log, bool readFile) {
  SlotTable values;
  std::string note;
  std::error_code ec;
  if (readFile && fs::is_regular_file(file, ec)) {
    try {
      values = readSettingsFile(file);
      note = "; " + std::to_string(values.size()) + " stored keys were read from it";
    } catch (const OpenError& e) {
      note = std::string("; its values could not be read (") + e.what() + ")";
    }
  }
  log.warn(why + "; the game runs on in-memory settings and changes will not be saved" + note);
  return std::make_unique<MemoryStore>(std::move(values), "in-memory settings (" + file.string() + " is not used)");
}

std::unique_ptr<Store> replaceDamaged(const fs::path& file, const OpenError& e, core::Log& log) {
  const std::string what = "settings file " + file.string() +
                           (e.kind() == OpenFault::Damaged ? " is damaged (" : " cannot be read (") + e.what() + ")";
  std::error_code ec;
  fs::path aside = keepAside(file, ec);
  if (ec) return inMemory(file, what + "; it could not be kept aside (" + ec.message() + ")", log, false);
  try {
    auto fresh = std::make_unique<SqliteStore>(file, log);
    log.warn(what + "; kept as " + aside.string() + ", starting with fresh settings");
    return fresh;
  } catch (const OpenError& again) {
    log.warn(what + "; kept as " + aside.string());
    return inMemory(file, std::string("a fresh settings file cannot be made (") + again.what() + ")", log, false);
  }
}

}  // namespace

fs::path defaultDataDir(std::string_view app) {
  // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / app;
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, and the home folder is then taken from the user database.
  if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / app;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0') {
    return fs::path(pw->pw_dir) / ".local" / "share" / app;
  }
  return {};
}

std::unique_ptr<Store> openStore(const fs::path& dataDir, core::Log& log) {
  if (dataDir.empty()) {
    log.warn(
        "no data folder is known (neither XDG_DATA_HOME nor HOME is set); the game runs on in-memory "
        "settings and changes will not be saved");
    return std::make_unique<MemoryStore>();
  }
  const fs::path file = dataDir / kSettingsFileName;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec)
    return inMemory(file, "settings folder " + dataDir.string() + " cannot be made (" + ec.message() + ")", log, true);
  if (auto fault = folderWriteFault(dataDir)) {
    return inMemory(file, "settings folder " + dataDir.string() + " cannot be written (" + *fault + ")", log, true);
  }
  // This must come before the file is looked at or opened: after a stop between the two renames
  // the file stands here without its log.
  finishKeepAside(file, log);
  // Taken before the open, which writes the schema and so makes the file non-empty.
  const bool wasEmpty = isEmptyFile(file);
  try {
    auto opened = std::make_unique<SqliteStore>(file, log);
    if (wasEmpty) log.warn("settings file " + file.string() + " was empty; starting with fresh settings");
    return opened;
  } catch (const OpenError& e) {
    if (e.replaceable()) return replaceDamaged(file, e, log);
    return inMemory(file,
                    "settings file " + file.string() + " cannot be used (" + e.what() +
                        "); it is left as it is and tried again at the next start",
                    log, true);
  }
}

}  // namespace engine::settings
