// Start-up of the stored settings: where they live and how the game gets a store that
// works whatever state the disk is in.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/settings/store.hpp"

namespace engine::settings {

inline constexpr const char* kSettingsFileName = "settings.db";

// $XDG_DATA_HOME/APP, else ~/.local/share/APP, for the application named APP; empty
// when neither is known.
std::filesystem::path defaultDataDir(std::string_view app);

// Makes DATA_DIR and opens DATA_DIR/settings.db, checked. A file that SQLite finds
// damaged or foreign is kept aside under a dated name ("settings.db.damaged-20261223-101500",
// with its write-ahead log beside it) and a fresh one is made. Any other fault (the
// folder cannot be written, too many open files, a lock, a folder where a file should
// be) leaves every file as it is: the game runs on an in-memory store that starts with
// whatever the file still gives, and tries the file again at the next start. Every such
// case is said in LOG.
std::unique_ptr<Store> openStore(const std::filesystem::path& dataDir, core::Log& log);

// Called between the steps of a keep-aside (0: noted, 1: log moved, 2: file moved,
// 3: done), so a test can stop the process at each one.
extern void (*keepAsideStepHook)(int step);

}  // namespace engine::settings
