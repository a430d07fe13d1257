#include "engine/settings/open_store.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>

#include "engine/settings/memory_store.hpp"
#include "engine/settings/sqlite_store.hpp"

namespace engine::settings {

namespace fs = std::filesystem;

namespace {

std::string dateStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path withSuffix(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

// Why files cannot be made in DIR, or nothing when they can.
std::optional<std::string> folderWriteFault(const fs::path& dir) {
  fs::path probe = dir / (".settings-probe-" + std::to_string(::getpid()));
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno != EEXIST) return std::string(std::strerror(errno));
  if (fd >= 0) ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

bool isEmptyFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) != 0 || ec) return false;
  auto logSize = fs::file_size(withSuffix(file, "-wal"), ec);
  return ec || logSize == 0;
}

// Renames FILE, and its write-ahead log when that holds anything, to a dated name
// beside them. The log must go with it: left behind, it would be replayed into the
// fresh file. The log's index holds no values and is rebuilt from the log, so it goes.
fs::path keepAside(const fs::path& file, std::error_code& ec) {
  const std::string base = file.string() + ".damaged-" + dateStamp();
  fs::path aside = base;
  for (int n = 2; fs::exists(fs::symlink_status(aside)) || fs::exists(withSuffix(aside, "-wal")); ++n) {
    aside = base + "-" + std::to_string(n);
  }
  fs::rename(file, aside, ec);
  if (ec) return {};
  const fs::path log = withSuffix(file, "-wal");
  std::error_code sizeError;
  if (fs::exists(fs::symlink_status(log))) {
    if (fs::file_size(log, sizeError) > 0 || sizeError) {
      fs::rename(log, withSuffix(aside, "-wal"), ec);
    } else {
      fs::remove(log, ec);
    }
    if (ec) return {};
  }
  fs::remove(withSuffix(file, "-shm"), ec);
  if (ec) return {};
  return aside;
}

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

fs::path defaultDataDir() {
  // Relative values of XDG_DATA_HOME are invalid and ignored, as the XDG rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return fs::path(xdg) / "kerbside";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return fs::path(home) / ".local" / "share" / "kerbside";
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0') {
    return fs::path(pw->pw_dir) / ".local" / "share" / "kerbside";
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
  const bool wasEmpty = isEmptyFile(file);
  try {
    auto opened = std::make_unique<SqliteStore>(file, log);
    if (wasEmpty) log.warn("settings file " + file.string() + " was empty; starting with fresh settings");
    return opened;
  } catch (const OpenError& e) {
    if (e.replaceable()) return replaceDamaged(file, e, log);
    return inMemory(file, "settings file " + file.string() + " cannot be used (" + e.what() + ")", log, true);
  }
}

}  // namespace engine::settings
