// The promise of the store: a kill loses at most the writes of the frame in progress.
// A writer process plays frames of a few writes each and is killed with SIGKILL at
// random moments, a thousand times over; after each kill every frame it had reported
// as ended must be in the file whole, the frame in progress either whole or not at
// all, and the file must pass SQLite's full integrity check. docs/RELIABILITY.md keeps
// the figures of a run.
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
// Keys each frame writes; the frame also writes one value that is already stored.
constexpr int kKeysPerFrame = 3;

// What the writer reports besides the numbers of its returned writes.
constexpr int kOpened = -1;
constexpr int kCheckpointStarts = -2;
constexpr int kCheckpointEnds = -3;

void report(int fd, int message) {
  if (::write(fd, &message, sizeof message) != sizeof message) ::_exit(4);
}

// The child: frame n writes keys "n<n>a", "n<n>b", "n<n>c" = n and "steady" = 1, for
// n = first, first + 1, ..., and reports each frame after it ended, until it is killed.
[[noreturn]] void runWriter(const fs::path& file, int first, int fd) {
  try {
    SqliteStore store(file);
    report(fd, kOpened);
    for (int n = first;; ++n) {
      store.beginFrame();
      for (int k = 0; k < kKeysPerFrame; ++k) {
        std::string key = "n";
        key += std::to_string(n);
        key += static_cast<char>('a' + k);
        store.setInt(key, n);
      }
      store.setInt("steady", 1);
      store.endFrame();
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
  long present = 0;     // keys of frames 0 ... last holding their frame's number
  long inProgress = 0;  // keys of the frame after the last reported one
  long beyond = 0;      // keys of any later frame (there must be none)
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
  c.present = countOf(db,
                      "SELECT count(*) FROM settings WHERE type = 0 AND key IN ('n' || value || 'a', 'n' || value || "
                      "'b', 'n' || value || 'c') AND value BETWEEN 0 AND ?1",
                      last);
  c.inProgress = countOf(db, "SELECT count(*) FROM settings WHERE type = 0 AND key LIKE 'n%' AND value = ?1 + 1", last);
  c.beyond = countOf(db, "SELECT count(*) FROM settings WHERE type = 0 AND key LIKE 'n%' AND value > ?1 + 1", last);
  sqlite3_close(db);
  return c;
}

struct Figures {
  int kills = 0;
  int duringOpen = 0;
  int duringCheckpoint = 0;
  long reported = 0;
  long unreported = 0;  // frames that were committed but killed before they were reported
};

}  // namespace

TEST(SettingsCrash, AKillLosesAtMostTheFrameInProgress) {
  TempDir dir;
  const fs::path file = dir / "settings.db";
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);
  Figures f;
  int last = -1;  // the highest frame reported as ended, over every round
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
    // Every other kill waits for the writer's first ended frame, so frames are killed
    // however slowly a loaded machine opens the store and syncs; the others land
    // anywhere, start-up too.
    std::vector<int> reports;
    for (int message; round % 2 == 1 && ::read(fds[0], &message, sizeof message) == sizeof message;) {
      reports.push_back(message);
      if (message >= 0) break;
    }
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
    ASSERT_EQ(c.present, kKeysPerFrame * (last + 1))
        << "round " << round << ", seed " << seed << ": a write of an ended frame is missing";
    ASSERT_TRUE(c.inProgress == 0 || c.inProgress == kKeysPerFrame)
        << "round " << round << ", seed " << seed << ": the frame in progress is in the file in part";
    ASSERT_EQ(c.beyond, 0) << "round " << round;
    // A committed frame that was not reported is the first of the next round.
    if (c.inProgress == kKeysPerFrame) {
      ++last;
      ++f.unreported;
    }
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "settings crash run: %d kills in %.1f s (seed %u); %ld frames ended and were reported, all present whole; "
      "%d kills during start-up, %d during a checkpoint; %ld frames landed before their report\n",
      f.kills, seconds, seed, f.reported, f.duringOpen, f.duringCheckpoint, f.unreported);
  RecordProperty("kills", f.kills);
  RecordProperty("reported_frames", static_cast<int>(f.reported));
  RecordProperty("kills_during_start", f.duringOpen);
  RecordProperty("kills_during_checkpoint", f.duringCheckpoint);
  // A frame costs a sync; on a loaded machine many writers die before their first one,
  // but the run must still have killed writers in the middle of their frames.
  EXPECT_GT(f.reported, kKills / 10) << "writers got frames done before they were killed";
  EXPECT_GT(f.duringOpen, 0) << "some kills landed in the start-up";
}
