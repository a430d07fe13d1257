// The promise of the store: a write that returned survives a crash. A writer process
// is killed with SIGKILL at random moments, a thousand times over; after each kill
// every write it had reported as returned must be in the file, and the file must pass
// SQLite's full integrity check. docs/RELIABILITY.md keeps the figures of a run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings/sqlite_store.hpp"
#include "temp_dir.hpp"

using namespace engine::settings;
using settings_test::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr int kKills = 1000;
constexpr int kMaxDelayMicros = 6000;
constexpr int kCheckpointEvery = 32;

// What the writer reports besides the numbers of its returned writes.
constexpr int kOpened = -1;
constexpr int kCheckpointStarts = -2;
constexpr int kCheckpointEnds = -3;

void report(int fd, int message) {
  if (::write(fd, &message, sizeof message) != sizeof message) ::_exit(4);
}

// The child: writes key "n<i>" = i for i = first, first + 1, ... and reports each
// write after it returned, until it is killed.
[[noreturn]] void runWriter(const fs::path& file, int first, int fd) {
  try {
    SqliteStore store(file);
    report(fd, kOpened);
    for (int n = first;; ++n) {
      std::string key = "n";
      key += std::to_string(n);
      store.setInt(key, n);
      report(fd, n);
      if (n % kCheckpointEvery == kCheckpointEvery - 1) {
        report(fd, kCheckpointStarts);
        store.checkpoint();
        report(fd, kCheckpointEnds);
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "writer could not open the store: %s\n", e.what());
  }
  ::_exit(3);
}

std::vector<int> readReports(int fd) {
  std::vector<int> out;
  int message;
  while (::read(fd, &message, sizeof message) == sizeof message) out.push_back(message);
  return out;
}

struct Check {
  std::string integrity;
  long present = 0;     // keys n0 ... n<last> holding their own number
  long unreported = 0;  // writes that landed but were killed before they were reported
};

long countOf(sqlite3* db, const char* sql, int last) {
  sqlite3_stmt* q = nullptr;
  long n = -1;
  if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK) {
    sqlite3_bind_int(q, 1, last);
    if (sqlite3_step(q) == SQLITE_ROW) n = sqlite3_column_int64(q, 0);
  }
  sqlite3_finalize(q);
  return n;
}

// Reads the file as the next start of the game would find it. Every other round the
// log is left unfolded, so the next writer starts on a file with a live log.
Check checkFile(const fs::path& file, int last, bool leaveLog) {
  Check c;
  if (!fs::exists(file)) {
    c.integrity = "ok";  // killed before the file was made
    return c;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    c.integrity = std::string("cannot open: ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return c;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, leaveLog ? 1 : 0, nullptr);
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr) == SQLITE_OK) {
    while (sqlite3_step(q) == SQLITE_ROW) c.integrity += reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
  } else {
    c.integrity = sqlite3_errmsg(db);
  }
  sqlite3_finalize(q);
  if (countOf(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'settings' AND ?1 = ?1", last) == 0) {
    sqlite3_close(db);  // killed before the table was made
    return c;
  }
  c.present = countOf(
      db, "SELECT count(*) FROM settings WHERE type = 0 AND key = 'n' || value AND value BETWEEN 0 AND ?1", last);
  c.unreported = countOf(db, "SELECT count(*) FROM settings WHERE type = 0 AND value > ?1", last);
  sqlite3_close(db);
  return c;
}

struct Figures {
  int kills = 0;
  int duringOpen = 0;
  int duringCheckpoint = 0;
  long reported = 0;
  long unreported = 0;
};

}  // namespace

TEST(SettingsCrash, EveryReturnedWriteSurvivesAKill) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);
  Figures f;
  int last = -1;  // the highest write reported as returned, over every round
  const auto started = std::chrono::steady_clock::now();

  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      runWriter(file, last + 1, fds[1]);
    }
    ::close(fds[1]);
    // Every other kill waits for the store to be open, so writes are killed however
    // slowly a loaded machine starts the writer; the others land anywhere, start-up too.
    std::vector<int> reports;
    if (int message; round % 2 == 1 && ::read(fds[0], &message, sizeof message) == sizeof message)
      reports.push_back(message);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int m : readReports(fds[0])) reports.push_back(m);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer ended by itself with status " << status;

    ++f.kills;
    bool opened = false;
    for (int m : reports) {
      if (m == kOpened) opened = true;
      if (m >= 0) {
        ASSERT_EQ(m, last + 1) << "round " << round;
        last = m;
        ++f.reported;
      }
    }
    if (!opened) ++f.duringOpen;
    if (!reports.empty() && reports.back() == kCheckpointStarts) ++f.duringCheckpoint;

    const Check c = checkFile(file, last, round % 2 == 1);
    ASSERT_EQ(c.integrity, "ok") << "round " << round << ", seed " << seed;
    ASSERT_EQ(c.present, last + 1) << "round " << round << ", seed " << seed
                                   << ": a write that had returned is missing";
    f.unreported += c.unreported;
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "settings crash run: %d kills in %.1f s (seed %u); %ld writes returned and were reported, all present; "
      "%d kills during start-up, %d during a checkpoint; %ld writes landed before their report\n",
      f.kills, seconds, seed, f.reported, f.duringOpen, f.duringCheckpoint, f.unreported);
  RecordProperty("kills", f.kills);
  RecordProperty("reported_writes", static_cast<int>(f.reported));
  RecordProperty("kills_during_start", f.duringOpen);
  RecordProperty("kills_during_checkpoint", f.duringCheckpoint);
  EXPECT_GT(f.reported, kKills) << "most writers got some writes done before they were killed";
  EXPECT_GT(f.duringOpen, 0) << "some kills landed in the start-up";
}
