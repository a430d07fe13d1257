// Internal to the settings library: the SQLite connection of a SqliteStore and the
// helpers that open and check a settings file. Nothing outside src/engine/settings
// includes this.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/settings/sqlite_store.hpp"

namespace engine::settings::detail {

class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt** out() { return &stmt_; }
  sqlite3_stmt* get() const { return stmt_; }
  // Ready for the next use: the previous run ended and its bound texts are let go.
  void reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

class Database {
 public:
  Database() = default;
  ~Database() { sqlite3_close_v2(db_); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  sqlite3** out() { return &db_; }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// The last fault of DB in words, with the system's reason when there is one.
std::string faultText(sqlite3* db, int code);
// Throws OpenError for result CODE of DB at STEP.
[[noreturn]] void fail(sqlite3* db, int code, const std::string& step, bool fileExisted = true);
void prepare(sqlite3* db, Statement& stmt, const char* sql, const std::string& step);
// Where the damage of FILE lies, as ": <place>", or nothing when it cannot be told.
std::string damageDetail(sqlite3* db, const std::filesystem::path& file);
// Opens FILE for reading and writing, in WAL mode, checked; throws OpenError.
void openChecked(const std::filesystem::path& file, Database& db);

}  // namespace engine::settings::detail

namespace engine::settings {

// Members go in reverse order, so the statements are finalised before the connection closes.
struct SqliteStore::Connection {
  detail::Database db;
  detail::Statement get;
  detail::Statement put;
  detail::Statement exists;
};

}  // namespace engine::settings
