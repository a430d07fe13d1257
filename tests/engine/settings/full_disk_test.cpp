// A disk that fills up during play: the writes that cannot be saved are said once, the
// game goes on with them in memory, and nothing saved before is lost. The disk is an
// SQLite file system that refuses to grow the file while "full" is set.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/core/log.hpp"
#include "engine/settings/sqlite_store.hpp"
#include "temp_dir.hpp"

using namespace engine::settings;
using settings_test::TempDir;
namespace fs = std::filesystem;

namespace {

// File-scope, because SQLite calls the file methods through plain function pointers that have no
// room for a test's own state. SetUp and TearDown both clear it, so a full disk does not carry
// over into another test.
bool full = false;
sqlite3_vfs fullDisk;
// The default file system as it was before fullDisk took its place; openShim opens the inner files
// through it.
sqlite3_vfs* real = nullptr;
sqlite3_io_methods fullMethods;
// Null until the first successful open. openShim uses it to tell whether fullMethods still has to
// be filled.
const sqlite3_io_methods* realMethods = nullptr;

// Each open file is the real file with our methods in front; the real one follows it.
struct Shim {
  // Must stay the first member: SQLite hands back a pointer to the start of its allocation, and
  // shim() casts that same address to a Shim.
  sqlite3_file base;
  // The inner file starts right behind this struct. With an 8-byte Shim it lies at offset 8, in
  // the space that SetUp reserves through szOsFile.
  sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

Shim* shim(sqlite3_file* f) { return reinterpret_cast<Shim*>(f); }

int refuseWhenFull(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Every write is refused while the flag is set, even one that overwrites bytes already in the
  // file. Reads, locks, syncs and truncation still go through.
  if (full) return SQLITE_FULL;
  return shim(f)->inner()->pMethods->xWrite(shim(f)->inner(), data, amount, offset);
}

int openShim(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  Shim* s = shim(f);
  int rc = real->xOpen(real, name, s->inner(), flags, outFlags);
  if (rc != SQLITE_OK) {
    // A null method table tells SQLite that there is nothing to close after a failed open.
    s->base.pMethods = nullptr;
    return rc;
  }
  if (realMethods == nullptr) {
    realMethods = s->inner()->pMethods;
    // Starting from a copy keeps the version number, by which SQLite decides whether the
    // shared-memory and fetch members exist. Each forwarder looks up its own inner file's table,
    // so one shared table serves all open files.
    fullMethods = *realMethods;
    // Every method but the write passes the inner file on.
    fullMethods.xClose = [](sqlite3_file* g) { return shim(g)->inner()->pMethods->xClose(shim(g)->inner()); };
    fullMethods.xRead = [](sqlite3_file* g, void* d, int n, sqlite3_int64 o) {
      return shim(g)->inner()->pMethods->xRead(shim(g)->inner(), d, n, o);
    };
    // The one method that changes behaviour; the rest only swap the outer file pointer for the
    // inner one.
    fullMethods.xWrite = refuseWhenFull;
    fullMethods.xTruncate = [](sqlite3_file* g, sqlite3_int64 n) {
      return shim(g)->inner()->pMethods->xTruncate(shim(g)->inner(), n);
    };
    fullMethods.xSync = [](sqlite3_file* g, int fl) { return shim(g)->inner()->pMethods->xSync(shim(g)->inner(), fl); };
    fullMethods.xFileSize = [](sqlite3_file* g, sqlite3_int64* n) {
      return shim(g)->inner()->pMethods->xFileSize(shim(g)->inner(), n);
    };
    fullMethods.xLock = [](sqlite3_file* g, int l) { return shim(g)->inner()->pMethods->xLock(shim(g)->inner(), l); };
    fullMethods.xUnlock = [](sqlite3_file* g, int l) {
      return shim(g)->inner()->pMethods->xUnlock(shim(g)->inner(), l);
    };
    fullMethods.xCheckReservedLock = [](sqlite3_file* g, int* r) {
      return shim(g)->inner()->pMethods->xCheckReservedLock(shim(g)->inner(), r);
    };
    fullMethods.xFileControl = [](sqlite3_file* g, int op, void* a) {
      return shim(g)->inner()->pMethods->xFileControl(shim(g)->inner(), op, a);
    };
    fullMethods.xSectorSize = [](sqlite3_file* g) { return shim(g)->inner()->pMethods->xSectorSize(shim(g)->inner()); };
    fullMethods.xDeviceCharacteristics = [](sqlite3_file* g) {
      return shim(g)->inner()->pMethods->xDeviceCharacteristics(shim(g)->inner());
    };
    // The write-ahead log's index uses these shared-memory calls. They do not look at the full
    // flag, so what fails is writing to files, not coordination between connections.
    fullMethods.xShmMap = [](sqlite3_file* g, int p, int sz, int e, void volatile** m) {
      return shim(g)->inner()->pMethods->xShmMap(shim(g)->inner(), p, sz, e, m);
    };
    fullMethods.xShmLock = [](sqlite3_file* g, int o, int n, int fl) {
      return shim(g)->inner()->pMethods->xShmLock(shim(g)->inner(), o, n, fl);
    };
    fullMethods.xShmBarrier = [](sqlite3_file* g) { shim(g)->inner()->pMethods->xShmBarrier(shim(g)->inner()); };
    fullMethods.xShmUnmap = [](sqlite3_file* g, int d) {
      return shim(g)->inner()->pMethods->xShmUnmap(shim(g)->inner(), d);
    };
    fullMethods.xFetch = [](sqlite3_file* g, sqlite3_int64 o, int n, void** p) {
      return shim(g)->inner()->pMethods->xFetch(shim(g)->inner(), o, n, p);
    };
    fullMethods.xUnfetch = [](sqlite3_file* g, sqlite3_int64 o, void* p) {
      return shim(g)->inner()->pMethods->xUnfetch(shim(g)->inner(), o, p);
    };
  }
  // Set last, once the inner file is open and the table is filled, since SQLite may call these
  // methods as soon as this function returns.
  s->base.pMethods = &fullMethods;
  return SQLITE_OK;
}

// Installs the full-disk file system as the default for the test's lifetime.
class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the registration below. Afterwards the default would be fullDisk itself,
    // and openShim would call itself without end.
    real = sqlite3_vfs_find(nullptr);
    fullDisk = *real;
    fullDisk.zName = "kerbside-full-disk";
    // SQLite allocates this many bytes per open file: the shim first, then whatever the real file
    // system needs. Leaving out either part would let the inner file run past the allocation.
    fullDisk.szOsFile = static_cast<int>(sizeof(Shim)) + real->szOsFile;
    fullDisk.xOpen = openShim;
    ASSERT_EQ(sqlite3_vfs_register(&fullDisk, 1), SQLITE_OK);
    full = false;
  }
  void TearDown() override {
    full = false;
    // Also lets the next SetUp find the real file system as the default again.
    sqlite3_vfs_unregister(&fullDisk);
  }
};

}  // namespace

TEST_F(FullDisk, AWriteThatCannotBeSavedIsSaidOnceAndNothingSavedBeforeIsLost) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  engine::core::Log log;
  log.setEcho(false);
  {
    // The store is destroyed at the end of this block while the disk is still full, which produces
    // the closing log line checked below.
    SqliteStore s(file, log);
    s.setInt("TotalCash", 1200);
    s.setString("player", "Ann");
    full = true;
    for (int frame = 0; frame < 5; ++frame) {
      s.beginFrame();
      // The frames write 1400 to 1404, so each one has a new value to save and a new chance to
      // fail.
      s.setInt("TotalCash", 1400 + frame);
      s.setInt("LevelOpens", frame);
      s.endFrame();
    }
    EXPECT_EQ(s.getInt("TotalCash"), 1404) << "the game goes on with what it could not save";
    EXPECT_EQ(s.getString("player"), "Ann");
  }
  ASSERT_GE(log.lines().size(), 1u);
  // The line names LevelOpens although TotalCash was set first in the frame; the name matches key
  // order, not call order.
  EXPECT_NE(log.lines()[0].find("could not save \"LevelOpens\" in settings file " + file.string()), std::string::npos)
      << log.lines()[0];
  int saveFailures = 0;
  for (const std::string& l : log.lines()) saveFailures += l.starts_with("could not save") ? 1 : 0;
  EXPECT_EQ(saveFailures, 1) << "one line when saving starts to fail, not one per frame";
  EXPECT_NE(log.lines().back().find("could not be saved before the game closed"), std::string::npos)
      << log.lines().back();

  // Space is back before the reopen, so the values read below show what reached the file: 1200
  // from before the disk filled, not the 1404 held in memory.
  full = false;
  SqliteStore again(file, log);
  EXPECT_EQ(again.getInt("TotalCash"), 1200);
  EXPECT_EQ(again.getString("player"), "Ann");
}
