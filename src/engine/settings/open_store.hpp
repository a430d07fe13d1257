// Start-up of the stored settings: where they live and how the game gets a store that
// works whatever state the disk is in.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/log.hpp"
#include "engine/settings/store.hpp"

namespace engine::settings {

inline constexpr const char* kSettingsFileName = "settings.db";

// $XDG_DATA_HOME/kerbside, else ~/.local/share/kerbside; empty when neither is known.
std::filesystem::path defaultDataDir();

// Makes DATA_DIR and opens DATA_DIR/settings.db, checked. A damaged or unreadable file
// is kept aside under a dated name ("settings.db.damaged-20261223-101500", with its
// write-ahead log beside it) and a fresh one is made. When the folder cannot be written
// (or the file cannot be used for another reason) the game runs on an in-memory store
// that starts with whatever the file still gives. Every such case is said in LOG.
std::unique_ptr<Store> openStore(const std::filesystem::path& dataDir, core::Log& log);

}  // namespace engine::settings
