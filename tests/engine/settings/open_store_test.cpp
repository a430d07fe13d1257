// Start-up of the stored settings: where they live, damaged and unreadable files kept
// aside, and folders that cannot be written.
#include "engine/settings/open_store.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings/memory_store.hpp"
#include "engine/settings/sqlite_store.hpp"
#include "temp_dir.hpp"

using namespace engine::settings;
using settings_test::readBytes;
using settings_test::TempDir;
using settings_test::writeBytes;
namespace fs = std::filesystem;

namespace {

// What one start produced. The lines are copied when openStore returns, so anything logged by
// later writes through the store does not appear in them.
struct Opened {
  std::unique_ptr<Store> store;
  std::vector<std::string> lines;
  // Tells the two outcomes apart by type: a file that cannot be used gives a MemoryStore behind
  // the same interface.
  bool onFile() const { return dynamic_cast<SqliteStore*>(store.get()) != nullptr; }
  std::string allLines() const {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  }
};

Opened open(const fs::path& dataDir) {
  engine::core::Log log;
  log.setEcho(false);
  Opened o;
  o.store = openStore(dataDir, log);
  o.lines = log.lines();
  return o;
}

// A settings file of several pages, closed cleanly, so all of it is in the main file.
std::string goodFileBytes(const fs::path& file) {
  {
    SqliteStore s(file);
    // The values alone take 300 * 40 = 12000 bytes and the keys nearly 2900 more. That passes 3 *
    // 4096 = 12288, so the file has the fourth page that other tests damage or cut.
    for (int i = 0; i < 300; ++i) s.setString("ButtonX" + std::to_string(i), std::string(40, 'a' + i % 26));
    s.setInt("TotalCash", 1200);
  }
  // Read after the block has closed the store, because an open store may still hold its latest
  // writes in the log beside the file.
  return readBytes(file);
}

std::vector<fs::path> asideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    // The prefix also matches a log that was moved aside, so a damaged file with a live log counts
    // as two. Directory order is unspecified, and callers tell the two apart by the "-wal" ending.
    if (e.path().filename().string().starts_with("settings.db.damaged-")) out.push_back(e.path());
  }
  return out;
}

// Returns void because ASSERT_EQ leaves the function with a plain return.
void sqlExec(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// One way to spoil a settings file. Both functions receive the good bytes because some cuts and
// messages depend on the file's length, which is known only at run time.
struct Malformed {
  const char* name;
  std::function<std::string(const std::string& good)> bytes;
  // What the log line says is wrong and where, for a good file of the given bytes.
  std::function<std::string(const std::string& good)> says;
};

std::string overwritten(std::string bytes, size_t at, size_t count, char with) {
  // Stops at the end of the bytes, so the result keeps its length. With at = 12288 and count = 64
  // it changes bytes 12288 to 12351, the start of page 4.
  for (size_t i = at; i < at + count && i < bytes.size(); ++i) bytes[i] = with;
  return bytes;
}

// DIR/SUB/settings.db as a crash leaves it, its last write only in the log ("zz" = 1),
// with an early page that write did not touch gone bad.
fs::path damagedWithLiveLog(const fs::path& dir, const char* sub) {
  const fs::path file = dir / "settings.db";
  const fs::path crashed = dir / sub / "settings.db";
  fs::create_directory(dir / sub);
  // Called for the file it leaves behind; the returned bytes are not needed here.
  goodFileBytes(file);
  {
    SqliteStore s(file);
    s.setInt("zz", 1);
    // Both copies are made while the store is open. Closing it would fold the log into the main
    // file, and there would be no live log to copy.
    fs::copy_file(file, crashed);
    fs::copy_file(file.string() + "-wal", crashed.string() + "-wal");
  }
  // Only the main file is spoiled. Had the log held its own copy of page 4, SQLite would read that
  // one and miss the damage.
  writeBytes(crashed, overwritten(readBytes(crashed), 4096 * 3, 64, '\xff'));
  return crashed;
}

}  // namespace

TEST(OpenStore, AFreshFolderGetsAFreshFileThatKeepsItsValues) {
  TempDir dir;
  // Neither of the two folders exists yet, so opening has to create the whole path.
  const fs::path data = dir / "deep" / "kerbside";
  {
    // The block closes the first store before the second start, so the value read later comes from
    // the file and not from shared memory.
    Opened first = open(data);
    ASSERT_TRUE(first.onFile());
    EXPECT_TRUE(first.lines.empty()) << first.allLines();
    first.store->setInt("permission", 1);
  }
  Opened second = open(data);
  ASSERT_TRUE(second.onFile());
  EXPECT_EQ(second.store->getInt("permission"), 1);
  EXPECT_EQ(second.store->describe(), "settings file " + (data / "settings.db").string());
  EXPECT_TRUE(asideFiles(data).empty());
}

TEST(OpenStore, AMalformedFileIsKeptAsideAndAFreshOneMade) {
  // Makes a message that ignores the good bytes. Capturing the bare pointer works because the
  // arguments are string literals, which live as long as the program.
  auto fixed = [](const char* text) { return [text](const std::string&) { return std::string(text); }; };
  // Makes the message for a file cut at a given byte; the length promised by the header is that of
  // the uncut file.
  auto endsAt = [](size_t at) {
    return [at](const std::string& good) {
      return "database disk image is malformed: the file ends at byte " + std::to_string(at) + ", its header gives " +
             std::to_string(good.size()) + ", while reading the header";
    };
  };
  // The offsets follow SQLite's layout. The first 100 bytes are the database header, so
  // overwriting from byte 100 hits the table list on page 1. Pages count from 1, so offset 3 *
  // 4096 starts page 4, and the mid-page cut at 12388 leaves 100 bytes of it.
  const Malformed cases[] = {
      {"not a database", [](const std::string&) { return std::string("Sound=1\nMusic=0.5\n"); },
       fixed("file is not a database, while reading the header")},
      {"zero-filled", [](const std::string& good) { return std::string(good.size(), '\0'); },
       fixed("file is not a database, while reading the header")},
      {"header only", [](const std::string& good) { return good.substr(0, 100); }, endsAt(100)},
      {"truncated mid-page", [](const std::string& good) { return good.substr(0, 3 * 4096 + 100); },
       endsAt(3 * 4096 + 100)},
      {"damaged page", [](const std::string& good) { return overwritten(good, 4096 * 3, 64, '\xff'); },
       fixed("database disk image is malformed: Page 4: btreeInitPage() returns error code 11, while checking the "
             "pages")},
      {"damaged table list", [](const std::string& good) { return overwritten(good, 100, 24, '\x07'); },
       fixed("database disk image is malformed: page 1 (the table list), while reading the header")},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so that exactly one kept file can be expected below.
    TempDir dir;
    const fs::path file = dir / "settings.db";
    const std::string good = goodFileBytes(file);
    const std::string bad = c.bytes(good);
    writeBytes(file, bad);

    Opened o = open(dir.path());
    ASSERT_TRUE(o.onFile()) << o.allLines();
    ASSERT_EQ(o.lines.size(), 1u) << o.allLines();
    const std::string& line = o.lines[0];
    // The check stops at ".damaged-" because the rest of the name is chosen at run time; the full
    // path is compared further down, once the folder has been listed.
    EXPECT_TRUE(line.starts_with("settings file " + file.string() + " is damaged (" + c.says(good) + "); kept as " +
                                 file.string() + ".damaged-"))
        << line;
    EXPECT_TRUE(line.ends_with(", starting with fresh settings")) << line;

    std::vector<fs::path> aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps whole binary files out of the failure output.
    EXPECT_TRUE(readBytes(aside[0]) == bad) << "the damaged file is kept as it was";
    EXPECT_NE(line.find(aside[0].string()), std::string::npos) << line;

    // The good file held 1200, so 0 shows that nothing was carried over from the damaged one.
    EXPECT_EQ(o.store->getInt("TotalCash"), 0);
    o.store->setInt("TotalCash", 200);
    // Closes the fresh file before the next start opens it. That start must log nothing, which
    // shows that the damage is reported once and not at each start.
    o.store.reset();
    Opened again = open(dir.path());
    EXPECT_TRUE(again.lines.empty()) << again.allLines();
    EXPECT_EQ(again.store->getInt("TotalCash"), 200);
  }
}

TEST(OpenStore, AFileOfAnotherProgramIsKeptAside) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  // A sound database with a foreign table: it passes the checks for damage and is turned down for
  // its schema.
  sqlExec(file, "CREATE TABLE people(name TEXT); INSERT INTO people VALUES('Ann')");
  const std::string before = readBytes(file);
  Opened o = open(dir.path());
  ASSERT_TRUE(o.onFile());
  ASSERT_EQ(o.lines.size(), 1u);
  EXPECT_TRUE(o.lines[0].starts_with("settings file " + file.string() +
                                     " is damaged (it is not a settings file (it holds the tables people), while "
                                     "reading the schema); kept as "))
      << o.lines[0];
  ASSERT_EQ(asideFiles(dir.path()).size(), 1u);
  EXPECT_TRUE(readBytes(asideFiles(dir.path())[0]) == before);
}

// Faults that may pass leave every file as it was; the values still come from the file
// where it can be read, and the next start tries the file again.
TEST(OpenStore, AFolderWhereAFileShouldBeLeavesEveryFileAsItWas) {
  // The first round puts a folder in place of the settings file, the second in place of its log
  // beside a good file.
  for (const char* where : {"settings.db", "settings.db-wal"}) {
    SCOPED_TRACE(where);
    TempDir dir;
    const fs::path file = dir / "settings.db";
    if (std::string(where) != "settings.db") {
      // Closing this store removes its log, which frees the name for the folder created below.
      SqliteStore s(file);
      s.setInt("coins", 640);
    }
    fs::create_directory(dir / where);
    // The file inside shows later that the folder was neither emptied nor replaced.
    writeBytes(dir / where / "keep.txt", "kept");
    // An empty string stands for the round with no settings file, where there are no bytes to
    // compare afterwards.
    const std::string before = std::string(where) == "settings.db" ? "" : readBytes(file);
    Opened o = open(dir.path());
    ASSERT_NE(dynamic_cast<MemoryStore*>(o.store.get()), nullptr) << o.allLines();
    ASSERT_EQ(o.lines.size(), 1u) << o.allLines();
    EXPECT_NE(o.lines[0].find("the game runs on in-memory settings"), std::string::npos) << o.lines[0];
    EXPECT_TRUE(asideFiles(dir.path()).empty());
    EXPECT_EQ(readBytes(dir / where / "keep.txt"), "kept");
    if (!before.empty()) {
      EXPECT_TRUE(readBytes(file) == before);
    }
    // With the obstacle gone the same folder must open on file again, so the fallback to memory
    // lasts for one run and leaves no lasting mark.
    fs::remove_all(dir / where);
    EXPECT_TRUE(open(dir.path()).onFile()) << "the next start uses the file again";
  }
}

TEST(OpenStore, TheWriteAheadLogGoesAsideWithADamagedFile) {
  TempDir dir;
  const fs::path crashed = damagedWithLiveLog(dir.path(), "crashed");
  // Taken before the start, since opening may move, change or remove the log.
  const std::string log = readBytes(crashed.string() + "-wal");
  ASSERT_FALSE(log.empty());
  Opened o = open(dir / "crashed");
  ASSERT_TRUE(o.onFile()) << o.allLines();
  ASSERT_EQ(o.lines.size(), 1u);
  EXPECT_NE(o.lines[0].find(" is damaged ("), std::string::npos) << o.lines[0];
  // The value existed only in the log. Reading 1 here would mean the old log had been applied to
  // the new file.
  EXPECT_EQ(o.store->getInt("zz"), 0) << "the old log is not replayed into the fresh file";
  std::vector<fs::path> aside = asideFiles(dir / "crashed");
  ASSERT_EQ(aside.size(), 2u) << o.allLines();
  const fs::path asideLog = aside[0].string().ends_with("-wal") ? aside[0] : aside[1];
  const fs::path asideFile = aside[0].string().ends_with("-wal") ? aside[1] : aside[0];
  // The kept log must carry the kept file's name plus "-wal", because SQLite finds a log by that
  // name. Otherwise the pair could not be opened together later.
  EXPECT_EQ(asideLog.string(), asideFile.string() + "-wal");
  EXPECT_TRUE(readBytes(asideLog) == log);
}

TEST(OpenStore, AnEmptyFileIsSaidAndUsed) {
  TempDir dir;
  // SQLite takes a file of zero bytes for a new database, so this one opens without error and has
  // to be noticed by its size.
  writeBytes(dir / "settings.db", "");
  Opened o = open(dir.path());
  ASSERT_TRUE(o.onFile());
  ASSERT_EQ(o.lines.size(), 1u);
  EXPECT_EQ(o.lines[0], "settings file " + (dir / "settings.db").string() + " was empty; starting with fresh settings");
  o.store->setInt("whatsnew", 1);
  EXPECT_EQ(o.store->getInt("whatsnew"), 1);
  EXPECT_TRUE(asideFiles(dir.path()).empty()) << "an empty file holds nothing to keep";
}

TEST(OpenStore, AFileOfANewerGameIsLeftUntouched) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  goodFileBytes(file);
  // Raises the version above the 1 this game knows while the contents stay sound, so the version
  // is the only reason to turn the file down.
  sqlExec(file, "PRAGMA user_version = 7");
  const std::string before = readBytes(file);
  Opened o = open(dir.path());
  EXPECT_FALSE(o.onFile());
  ASSERT_EQ(o.lines.size(), 1u);
  EXPECT_TRUE(o.lines[0].starts_with(
      "settings file " + file.string() +
      " cannot be used (its schema version is 7, this game knows up to 1, while "
      "reading the schema); it is left as it is and tried again at the next start; the game runs "
      "on in-memory settings"))
      << o.lines[0];
  // The write goes to memory. The byte comparison below then shows that neither opening nor
  // writing touched the newer file.
  o.store->setInt("TotalCash", 5);
  EXPECT_EQ(o.store->getInt("TotalCash"), 5);
  EXPECT_TRUE(readBytes(file) == before);
  EXPECT_TRUE(asideFiles(dir.path()).empty());
}

TEST(OpenStore, AFolderThatCannotBeMadeLeavesTheGameOnMemory) {
  TempDir dir;
  // A regular file in the parent's place makes creating the folder fail for every user. A test
  // based on permissions would not hold when run as root.
  writeBytes(dir / "file", "x");
  Opened o = open(dir / "file" / "kerbside");
  ASSERT_NE(dynamic_cast<MemoryStore*>(o.store.get()), nullptr);
  ASSERT_EQ(o.lines.size(), 1u);
  EXPECT_TRUE(o.lines[0].starts_with("settings folder " + (dir / "file" / "kerbside").string() + " cannot be made ("))
      << o.lines[0];
  EXPECT_NE(o.lines[0].find("changes will not be saved"), std::string::npos);
  o.store->setInt("coins", 1000);
  EXPECT_EQ(o.store->getInt("coins"), 1000);
}

// Runs WORK in a child process and returns what it reports through a pipe, with a note
// when the child does not end normally.
std::string inChild(const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string out = work();
    // A short write counts as a failure, so a truncated report is not mistaken for a full one.
    // Leaving through _exit skips the test runner's own exit handlers and buffered output
    // inherited by the fork.
    if (::write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) ::_exit(4);
    ::_exit(0);
  }
  ::close(fds[1]);
  // The read loop below ends once every write end is closed, which is why the parent has just
  // closed its own copy.
  std::string out;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  ::close(fds[0]);
  // Waiting comes after reading: a child with more output than the pipe holds would block in its
  // write while the parent waited for it to exit.
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The note holds the raw status, not the exit code. On Linux a child that leaves with 3 shows as
  // 3 * 256 = 768.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "child failed with " + std::to_string(status);
  return out;
}

// openStore on a folder its process cannot write: a child that gives up its root
// rights when it has them reports the store and the log.
std::string openAsUnprivileged(const fs::path& data) {
  return inChild([&] {
    // Root ignores permission bits, so the test would prove nothing with root rights. The group is
    // changed first, because after setuid the process may no longer do so.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    engine::core::Log log;
    log.setEcho(false);
    auto s = openStore(data, log);
    std::string out = s->describe() + "\n" + std::to_string(s->getInt("coins")) + "\n";
    // The write must succeed in memory even though the folder refuses it, so the report holds the
    // stored value first and then 1.
    s->setInt("coins", 1);
    out += std::to_string(s->getInt("coins")) + "\n";
    for (const auto& l : log.lines()) out += l + "\n";
    return out;
  });
}

TEST(OpenStore, RunningShortOfFileDescriptorsLeavesAHealthyFileAlone) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' runtime opens descriptors of its own to check memory; the release build runs this";
#endif
  TempDir dir;
  const fs::path file = dir / "settings.db";
  {
    SqliteStore s(file);
    s.setInt("TotalCash", 900);
  }
  const std::string before = readBytes(file);
  const std::string out = inChild([&] {
    rlimit few{};
    ::getrlimit(RLIMIT_NOFILE, &few);
    // Only the soft limit is lowered, and only in the child. A small limit keeps the loop that
    // uses up the descriptors short.
    few.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &few);
    std::vector<int> held;
    // Opens until the limit refuses another one, so openStore starts with no descriptor left. The
    // failed result of -1 ends the loop and is not stored.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) held.push_back(fd);
    engine::core::Log log;
    log.setEcho(false);
    auto s = openStore(dir.path(), log);
    // Released only after openStore has returned, so the whole opening runs short of descriptors.
    for (int fd : held) ::close(fd);
    std::string text = dynamic_cast<MemoryStore*>(s.get()) ? "memory\n" : "file\n";
    for (const auto& l : log.lines()) text += l + "\n";
    return text;
  });
  EXPECT_TRUE(out.starts_with("memory\n")) << out;
  EXPECT_NE(out.find("the game runs on in-memory settings"), std::string::npos) << out;
  // Failing to open a file says nothing about its contents, so a healthy file must not be treated
  // as damaged.
  EXPECT_TRUE(asideFiles(dir.path()).empty()) << out;
  EXPECT_TRUE(readBytes(file) == before);
  // The parent kept its own limit, so this start shows that the file is still usable and holds
  // 900.
  Opened again = open(dir.path());
  ASSERT_TRUE(again.onFile()) << again.allLines();
  EXPECT_EQ(again.store->getInt("TotalCash"), 900);
}

// A kill at any step of a keep-aside: the next start finishes the move, so the damaged
// file and its log end up aside together and nothing of the log is replayed or lost.
TEST(OpenStore, AKillAtAnyStepOfAKeepAsideLeavesTheFileAndItsLogTogether) {
  for (int step = 0; step <= 3; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    TempDir dir;
    const fs::path crashed = damagedWithLiveLog(dir.path(), "c");
    // Both are read before the child runs, as the reference for what must be found aside whichever
    // step was reached.
    const std::string damaged = readBytes(crashed), log = readBytes(crashed.string() + "-wal");
    inChild([&] {
      // Static so that the hook's lambda can read it without a capture.
      static int stopAt;
      stopAt = step;
      // Set in the child's memory only; the start in the parent below runs without a hook and is
      // free to finish the move.
      keepAsideStepHook = [](int at) {
        // Exits on the spot without running destructors, so the files stay as that step left them.
        if (at == stopAt) ::_exit(0);
      };
      engine::core::Log quiet;
      quiet.setEcho(false);
      openStore(dir / "c", quiet);
      return std::string();
    });
    Opened o = open(dir / "c");
    ASSERT_TRUE(o.onFile()) << o.allLines();
    EXPECT_EQ(o.store->getInt("zz"), 0) << o.allLines();
    std::vector<fs::path> aside = asideFiles(dir / "c");
    ASSERT_EQ(aside.size(), 2u) << o.allLines();
    const fs::path asideLog = aside[0].string().ends_with("-wal") ? aside[0] : aside[1];
    const fs::path asideFile = aside[0].string().ends_with("-wal") ? aside[1] : aside[0];
    EXPECT_EQ(asideLog.string(), asideFile.string() + "-wal");
    EXPECT_TRUE(readBytes(asideFile) == damaged);
    EXPECT_TRUE(readBytes(asideLog) == log);
    // The marker must be gone once the move is finished, or a later start would find a move still
    // pending.
    EXPECT_FALSE(fs::exists(dir / "c" / "settings.db.keep-aside"));
  }
}

TEST(OpenStore, AFolderThatCannotBeWrittenRunsOnMemoryWithTheStoredValues) {
  TempDir dir;
  const fs::path data = dir / "kerbside";
  fs::create_directory(data);
  {
    SqliteStore s(data / "settings.db");
    s.setInt("coins", 750);
  }
  const std::string before = readBytes(data / "settings.db");
  // Other users may pass through the temporary folder but not list it. Without this the
  // unprivileged child might not reach the data folder at all.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // No one has write permission here, so SQLite cannot create its log or shared-memory files
  // beside the database.
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  fs::permissions(data / "settings.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const std::string out = openAsUnprivileged(data);
  // Gives the owner write permission back, which is needed to delete the folder's contents during
  // clean-up.
  fs::permissions(data, fs::perms::owner_all);
  // The parts in order are the store's description, the stored 750, the 1 written in memory and
  // the single log line. An exact comparison also rules out extra lines and a failure note from
  // the child.
  EXPECT_EQ(out, "in-memory settings (" + (data / "settings.db").string() + " is not used)\n750\n1\nsettings folder " +
                     data.string() +
                     " cannot be written (Permission denied); the game runs on in-memory settings and changes will "
                     "not be saved; 1 stored keys were read from it\n");
  EXPECT_TRUE(readBytes(data / "settings.db") == before);
}

TEST(DefaultDataDir, FollowsXdgDataHomeThenHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset, so those rows expect the same path under
  // HOME as the null one.
  const Case cases[] = {
      {"/data/user", "/home/ann", "/data/user/kerbside"},
      {nullptr, "/home/ann", "/home/ann/.local/share/kerbside"},
      {"", "/home/ann", "/home/ann/.local/share/kerbside"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/kerbside"},
  };
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // Copied because setenv may invalidate the pointers that getenv returned. The optional keeps a
  // variable that was unset apart from one that was set but empty.
  const std::optional<std::string> keepXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
  const std::optional<std::string> keepHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
  for (const Case& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    ::setenv("HOME", c.home, 1);
    // An EXPECT rather than an ASSERT, so a failed case still reaches the lines that restore the
    // environment.
    EXPECT_EQ(defaultDataDir("kerbside"), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
  }
  // Puts the environment back for later tests in this process, removing the variable again if it
  // was not set before.
  keepXdg ? ::setenv("XDG_DATA_HOME", keepXdg->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  keepHome ? ::setenv("HOME", keepHome->c_str(), 1) : ::unsetenv("HOME");
}
