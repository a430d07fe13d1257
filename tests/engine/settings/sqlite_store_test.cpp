// The settings file itself: what survives a reopen or a crash, how the file is set up,
// and what happens when a write cannot be saved.
#include "engine/settings/sqlite_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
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

// A slot read or saved once is answered from memory: with the table taken away by another
// program, what the store already knows still reads true and its own writes read back,
// while a key it never read reports the failure and reads as unset.
TEST(SqliteStore, ASlotReadOrSavedOnceIsReadFromMemoryAndFollowsTheStoresOwnWrites) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Log log;
  log.setEcho(false);
  SqliteStore s(file, log);
  s.setInt("coins", 3);
  EXPECT_EQ(s.getFloat("Music"), 0.0f);
  EXPECT_FALSE(s.hasKey("player"));
  s.beginFrame();
  s.setString("player", "Ace");
  s.setInt("coins", 4);
  s.endFrame();

  RawDb other(file);
  other.exec("ALTER TABLE settings RENAME TO kept");
  EXPECT_EQ(s.getInt("coins"), 4);
  EXPECT_EQ(s.getFloat("Music"), 0.0f);
  EXPECT_EQ(s.getString("player"), "Ace");
  EXPECT_TRUE(s.hasKey("player"));
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  EXPECT_EQ(s.getInt("level"), 0);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("could not read \"level\""), std::string::npos) << log.lines()[0];

  other.exec("ALTER TABLE kept RENAME TO settings");
  other.exec("INSERT INTO settings(key, type, value) VALUES('level', 0, 7)");
  EXPECT_EQ(s.getInt("level"), 7) << "a read that failed is not kept";
}

// Writes outside a frame fail one by one; a frame's writes fail as one commit.
class UnsavedWrites : public ::testing::TestWithParam<bool> {};

TEST_P(UnsavedWrites, HoldForTheRunAndAreSavedLater) {
  const bool inFrame = GetParam();
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Log log;
  log.setEcho(false);
  SqliteStore s(file, log);
  s.setInt("coins", 1);
  RawDb other(file);
  // Another program takes the table away, so every statement of the store fails.
  other.exec("ALTER TABLE settings RENAME TO kept");
  if (inFrame) s.beginFrame();
  s.setInt("coins", 2);
  s.setFloat("Music", 0.5f);
  s.setString("player", "Ace");
  if (inFrame) s.endFrame();
  EXPECT_EQ(s.getInt("coins"), 2);
  EXPECT_EQ(s.getFloat("Music"), 0.5f);
  EXPECT_EQ(s.getString("player"), "Ace");
  EXPECT_TRUE(s.hasKey("Music"));
  ASSERT_EQ(log.lines().size(), 1u) << "one line when saving starts to fail, not one per write";
  // A frame's commit names the first of its keys.
  const std::string key = inFrame ? "Music" : "coins";
  EXPECT_NE(log.lines()[0].find("could not save \"" + key + "\" in settings file " + file.string() + " (no such table"),
            std::string::npos)
      << log.lines()[0];
  other.exec("ALTER TABLE kept RENAME TO settings");
  s.checkpoint();
  EXPECT_EQ(log.lines().back(), "settings file " + file.string() + " is saving again");
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'coins'"), "2");
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'Music'"), "0.5");
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'player'"), "Ace");
}

INSTANTIATE_TEST_SUITE_P(SqliteStore, UnsavedWrites, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "InAFrame" : "OutsideAFrame"; });

// Another program holding the file: a frame's writes wait without stalling the frame,
// read back at once, and land at a later frame's end with one line each way.
TEST(SqliteStore, AFileHeldByAnotherProgramDelaysItsWritesNotTheFrame) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Log log;
  log.setEcho(false);
  SqliteStore s(file, log);
  RawDb other(file);
  other.exec("BEGIN IMMEDIATE");
  for (int coins = 1; coins <= 3; ++coins) {
    s.beginFrame();
    s.setInt("coins", coins);
    s.endFrame();
  }
  EXPECT_EQ(s.getInt("coins"), 3);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], "settings file " + file.string() +
                                " is held by another program (database is locked); \"coins\" and the values after it "
                                "wait and are saved once it is free");
  other.exec("COMMIT");
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));  // held values are tried once a second
  s.beginFrame();
  s.endFrame();
  EXPECT_EQ(log.lines().back(), "settings file " + file.string() + " is free again; the values that waited are saved");
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'coins'"), "3");
}

TEST(SqliteStore, ValuesStillWaitingAtQuitGetABoundedWaitAndAreSaid) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Log log;
  log.setEcho(false);
  {
    RawDb other(file);
    auto s = std::make_unique<SqliteStore>(file, log);
    other.exec("BEGIN IMMEDIATE");
    s->beginFrame();
    s->setInt("TotalCash", 700);
    s->endFrame();
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      other.exec("COMMIT");
    });
    s.reset();
    release.join();
  }
  EXPECT_EQ(log.lines().back(),
            "settings file " + file.string() + ": the 1 values that waited were saved before the game closed");
  EXPECT_EQ(RawDb(file).text("SELECT value FROM settings WHERE key = 'TotalCash'"), "700");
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

namespace {
// Writes KEYS floats every frame, each the frame's number, and "steady" = 1.
struct FrameWriter : engine::core::Component {
  int keys = 25;
  int frame = 0;
  void update() override {
    ++frame;
    for (int k = 0; k < keys; ++k) {
      std::string key = "k";  // built in steps: GCC 12 warns falsely on a literal plus a temporary
      key += std::to_string(k);
      store().setFloat(key, static_cast<float>(frame));
    }
    store().setFloat("steady", 1);
    if (keys > 0) {
      EXPECT_EQ(store().getFloat("k0"), static_cast<float>(frame)) << "a read sees the write at once";
    }
  }
};
}  // namespace

TEST(SqliteStore, AFramesWritesAreOneCommitAtItsEnd) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Runtime rt;
  auto& s = rt.provide<Store>(std::make_unique<SqliteStore>(file));
  auto scene = std::make_unique<engine::core::Scene>("s", 0);
  auto& writer = scene->createObject("Writer").addComponent<FrameWriter>();
  rt.scenes().setActive(std::move(scene));
  RawDb other(file);
  rt.frame(1.0 / 60);
  EXPECT_EQ(s.commits(), 1u);
  EXPECT_EQ(other.text("SELECT count(*) FROM settings"), "26");
  rt.frame(1.0 / 60);
  rt.frame(1.0 / 60);
  EXPECT_EQ(s.commits(), 3u) << "one sync per frame";
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'k24'"), "3.0");

  // A frame that writes only what is stored commits nothing.
  writer.keys = 0;
  rt.frame(1.0 / 60);
  EXPECT_EQ(s.commits(), 3u);
  // Outside a frame a write commits before it returns, and an equal one not at all.
  s.setInt("coins", 4);
  EXPECT_EQ(s.commits(), 4u);
  EXPECT_EQ(other.text("SELECT value FROM settings WHERE key = 'coins'"), "4");
  s.setInt("coins", 4);
  EXPECT_EQ(s.commits(), 4u);
}
