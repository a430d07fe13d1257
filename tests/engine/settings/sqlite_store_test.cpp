// The settings file itself: what survives a reopen or a crash, how the file is set up,
// and what happens when a write cannot be saved.
#include "engine/settings/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "temp_dir.hpp"

using namespace engine::settings;
using settings_test::TempDir;
namespace fs = std::filesystem;

namespace {

// A second connection, as another program would have it.
class RawDb {
 public:
  explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;
  std::string text(const char* sql) {
    sqlite3_stmt* q = nullptr;
    std::string out = "(error)";
    if (sqlite3_prepare_v2(db_, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(q, 0);
      out = t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(q);
    return out;
  }
  void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

 private:
  sqlite3* db_ = nullptr;
};

std::uintmax_t logSize(const fs::path& file) {
  std::error_code ec;
  auto size = fs::file_size(file.string() + "-wal", ec);
  return ec ? 0 : size;
}

void writeSample(Store& s) {
  s.setInt("Sound", 1);
  s.setFloat("Sound", 0.25f);
  s.setString("SavedDate", "02.01.2026 13:05:09");
  s.setInt("LevelOpens10", 1);
}

void expectSample(Store& s) {
  EXPECT_EQ(s.getInt("Sound"), 1);
  EXPECT_EQ(s.getFloat("Sound"), 0.25f);
  EXPECT_EQ(s.getString("SavedDate"), "02.01.2026 13:05:09");
  EXPECT_EQ(s.getInt("LevelOpens10"), 1);
  EXPECT_TRUE(s.hasKey("SavedDate"));
  EXPECT_FALSE(s.hasKey("LevelOpens1"));
}

}  // namespace

TEST(SqliteStore, ValuesSurviveAReopen) {
  TempDir dir;
  {
    SqliteStore s(dir / "settings.db");
    writeSample(s);
  }
  SqliteStore again(dir / "settings.db");
  expectSample(again);
}

TEST(SqliteStore, ValuesSurviveTheFilesOfAProcessThatNeverClosed) {
  TempDir dir;
  fs::create_directory(dir / "copy");
  SqliteStore open(dir / "settings.db");
  writeSample(open);
  ASSERT_GT(logSize(dir / "settings.db"), 0u) << "the writes sit in the write-ahead log";
  // The files as a crash leaves them: main file and log, no orderly close.
  fs::copy_file(dir / "settings.db", dir / "copy" / "settings.db");
  fs::copy_file(dir / "settings.db-wal", dir / "copy" / "settings.db-wal");
  SqliteStore recovered(dir / "copy" / "settings.db");
  expectSample(recovered);
}

TEST(SqliteStore, TheFileIsInWalModeWithItsSchemaVersion) {
  TempDir dir;
  SqliteStore s(dir / "settings.db");
  s.setInt("coins", 1);
  RawDb raw(dir / "settings.db");
  EXPECT_EQ(raw.text("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.text("PRAGMA user_version"), std::to_string(kSchemaVersion));
  EXPECT_EQ(raw.text("SELECT count(*) FROM settings"), "1");
  EXPECT_EQ(s.describe(), "settings file " + (dir / "settings.db").string());
}

TEST(SqliteStore, PauseAndQuitFoldTheLogIntoTheFile) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Runtime rt;
  rt.provide<Store>(std::make_unique<SqliteStore>(file));
  writeSample(store());
  ASSERT_GT(logSize(file), 0u);
  rt.applicationPause(false);
  EXPECT_GT(logSize(file), 0u) << "resuming does not checkpoint";
  rt.applicationPause(true);
  EXPECT_EQ(logSize(file), 0u);
  store().setInt("coins", 5);
  ASSERT_GT(logSize(file), 0u);
  rt.shutdown();
  EXPECT_EQ(logSize(file), 0u);
  EXPECT_EQ(RawDb(file).text("SELECT value FROM settings WHERE key = 'coins'"), "5");
}

TEST(SqliteStore, AWriteThatCannotBeSavedHoldsForTheRunAndIsSavedLater) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Log log;
  log.setEcho(false);
  SqliteStore s(file, log);
  s.setInt("coins", 1);
  RawDb other(file);
  // Another program takes the table away, so every statement of the store fails.
  other.exec("ALTER TABLE settings RENAME TO kept");
  s.setInt("coins", 2);
  s.setFloat("Music", 0.5f);
  s.setString("player", "Ace");
  EXPECT_EQ(s.getInt("coins"), 2);
  EXPECT_EQ(s.getFloat("Music"), 0.5f);
  EXPECT_EQ(s.getString("player"), "Ace");
  EXPECT_TRUE(s.hasKey("Music"));
  ASSERT_EQ(log.lines().size(), 1u) << "one line when saving starts to fail, not one per write";
  EXPECT_NE(log.lines()[0].find("could not save \"coins\" in settings file " + file.string() + " (no such table"),
            std::string::npos)
      << log.lines()[0];
  other.exec("ALTER TABLE kept RENAME TO settings");
  s.checkpoint();
  EXPECT_EQ(log.lines().back(), "settings file " + file.string() + " is saving again");
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'coins'"), "2");
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'Music'"), "0.5");
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'player'"), "Ace");
}

TEST(ReadSettingsFile, ReadsEverySlotWithoutTheStoreOpen) {
  TempDir dir;
  SqliteStore s(dir / "settings.db");
  writeSample(s);
  SlotTable table = readSettingsFile(dir / "settings.db");
  ASSERT_EQ(table.size(), 3u);
  const Slots* sound = table.find("Sound");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->intValue, 1);
  EXPECT_EQ(sound->floatValue, 0.25f);
  EXPECT_FALSE(sound->textValue.has_value());
  ASSERT_NE(table.find("SavedDate"), nullptr);
  EXPECT_EQ(table.find("SavedDate")->textValue, "02.01.2026 13:05:09");
}

TEST(ReadSettingsFile, AFileThatIsNoDatabaseIsAnError) {
  TempDir dir;
  settings_test::writeBytes(dir / "settings.db", "name=value\n");
  try {
    readSettingsFile(dir / "settings.db");
    FAIL() << "no error";
  } catch (const OpenError& e) {
    EXPECT_EQ(e.kind(), OpenFault::Damaged);
    EXPECT_EQ(e.fault(), "file is not a database");
  }
}
