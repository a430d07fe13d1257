/*
 * Opens a settings file through SQLite and turns faults into an OpenError with a kind, a text and
 * the step they happened in. openChecked drives the rest: it opens the file, reads the header,
 * checks the pages and the schema version, and only then switches to WAL mode and makes the table
 * in a fresh file. A fault at one of these steps leaves openChecked as an exception, and the
 * caller's Database closes the connection.
 */
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/settings/detail/sqlite_connection.hpp"

namespace engine::settings {

// The base is built first, while both strings are still whole; the moves into the members come
// after it. A message reads like: disk I/O error, while reading the header.
OpenError::OpenError(OpenFault kind, std::string fault, std::string step)
    : std::runtime_error(fault + ", while " + step), kind_(kind), fault_(std::move(fault)), step_(std::move(step)) {}

namespace detail {

namespace {

// Another instance of the game may hold the file for a moment.
constexpr int kBusyTimeoutMs = 5000;

OpenFault faultKind(int code, bool fileExisted) {
  // The low byte is the primary code: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11,
  // SQLITE_CORRUPT.
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return OpenFault::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      // A file that was there but does not open is unreadable; one that could not be created
      // points to the folder.
      return fileExisted ? OpenFault::Unreadable : OpenFault::Unwritable;
    case SQLITE_READONLY:
      return OpenFault::Unwritable;
    default:
      return OpenFault::Unavailable;
  }
}

std::vector<std::string> texts(sqlite3* db, const char* sql, const std::string& step) {
  Statement stmt;
  prepare(db, stmt, sql, step);
  std::vector<std::string> rows;
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(stmt.get(), 0);
    rows.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
  }
  if (rc != SQLITE_DONE) fail(db, rc, step);
  return rows;
}

int integer(sqlite3* db, const char* sql, const std::string& step) {
  Statement stmt;
  prepare(db, stmt, sql, step);
  int rc = sqlite3_step(stmt.get());
  if (rc != SQLITE_ROW) fail(db, rc, step);
  return sqlite3_column_int(stmt.get(), 0);
}

void exec(sqlite3* db, const char* sql, const std::string& step) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(db, rc, step);
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += "; ";
    out += p;
  }
  return out;
}

// sqlite3_open_v2 need not read the file yet; this query makes SQLite read page 1 and the table
// list, so a foreign file shows here.
void readHeader(sqlite3* db) { integer(db, "SELECT count(*) FROM sqlite_schema", "reading the header"); }

void switchToWal(sqlite3* db) {
  std::vector<std::string> mode = texts(db, "PRAGMA journal_mode=WAL", "switching to WAL mode");
  // SQLite answers with the mode now in force and may keep the old one without an error code, so
  // the answer is compared.
  if (mode.empty() || mode.front() != "wal") {
    throw OpenError(OpenFault::Unavailable,
                    "the file stays in " + (mode.empty() ? std::string("an unknown") : mode.front()) +
                        " journal mode instead of WAL",
                    "switching to WAL mode");
  }
  exec(db, "PRAGMA synchronous=FULL; PRAGMA cell_size_check=ON", "setting up the connection");
}

void quickCheck(sqlite3* db) {
  // At most 8 problems are listed; a sound file gives the single row ok.
  std::vector<std::string> rows = texts(db, "PRAGMA quick_check(8)", "checking the pages");
  if (rows.size() != 1 || rows.front() != "ok") {
    throw OpenError(OpenFault::Damaged, "database disk image is malformed", "checking the pages");
  }
}

// Reads the header and checks every page; a damaged file is reported with the place
// of the damage.
void checkPages(sqlite3* db, const std::filesystem::path& file) {
  try {
    readHeader(db);
    quickCheck(db);
  } catch (const OpenError& e) {
    if (e.kind() != OpenFault::Damaged) throw;
    std::string detail = damageDetail(db, file);
    // Reading the header reads the table list, which starts on page 1.
    if (detail.empty() && e.step() == "reading the header" && e.fault() != "file is not a database") {
      detail = ": page 1 (the table list)";
    }
    throw OpenError(OpenFault::Damaged, e.fault() + detail, e.step());
  }
}

void checkSettingsTable(sqlite3* db) {
  const std::string step = "reading the schema";
  std::vector<std::string> columns = texts(db, "SELECT name FROM pragma_table_info('settings')", step);
  if (columns != std::vector<std::string>{"key", "type", "value"}) {
    throw OpenError(
        OpenFault::Damaged,
        columns.empty() ? "the settings table is missing" : "the settings table has the columns " + joined(columns),
        step);
  }
}

// One transaction covers the table and the version, so a stop midway leaves neither. The primary
// key is key and type together, which lets one key hold an int, a float and a text side by side.
void makeSchema(sqlite3* db) {
  exec(db,
       "BEGIN IMMEDIATE;"
       "CREATE TABLE settings(key TEXT NOT NULL, type INTEGER NOT NULL, value,"
       " PRIMARY KEY(key, type)) WITHOUT ROWID;"
       "PRAGMA user_version=1;"
       "COMMIT;",
       "making the schema");
}

// Whether the file is fresh and still needs its table; a file that is no settings file
// of this game is refused before anything in it is changed.
bool needsSchema(sqlite3* db) {
  const std::string step = "reading the schema";
  int version = integer(db, "PRAGMA user_version", step);
  if (version > kSchemaVersion) {
    throw OpenError(OpenFault::Newer,
                    "its schema version is " + std::to_string(version) + ", this game knows up to " +
                        std::to_string(kSchemaVersion),
                    step);
  }
  if (version < 0) throw OpenError(OpenFault::Damaged, "its schema version is " + std::to_string(version), step);
  if (version == kSchemaVersion) {
    checkSettingsTable(db);
    return false;
  }
  // The escape makes the underscore literal, so only SQLite's own sqlite_ tables are left out; a
  // table named sqliteold would still count and the file would be refused.
  std::vector<std::string> tables =
      texts(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", step);
  if (!tables.empty()) {
    throw OpenError(OpenFault::Damaged, "it is not a settings file (it holds the tables " + joined(tables) + ")", step);
  }
  return true;
}

}  // namespace

// A null DB has no message of its own, so the text then comes from CODE alone.
std::string faultText(sqlite3* db, int code) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  int sys = db ? sqlite3_system_errno(db) : 0;
  if (sys != 0) text += std::string(": ") + std::strerror(sys);
  return text;
}

void fail(sqlite3* db, int code, const std::string& step, bool fileExisted) {
  throw OpenError(faultKind(code, fileExisted), faultText(db, code), step);
}

// STMT must be empty, since SQLite writes the new pointer over the old one, which would then not
// be finalised.
void prepare(sqlite3* db, Statement& stmt, const char* sql, const std::string& step) {
  int rc = sqlite3_prepare_v2(db, sql, -1, stmt.out(), nullptr);
  if (rc != SQLITE_OK) fail(db, rc, step);
}

void openChecked(const std::filesystem::path& file, Database& db) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file, ec);
  if (std::filesystem::is_directory(file, ec)) {
    throw OpenError(OpenFault::Unreadable, "it is a folder, not a file", "opening the file");
  }
  int rc = sqlite3_open_v2(file.c_str(), db.out(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Even a failed open mostly leaves a handle, which carries the message and is closed by DB.
  if (rc != SQLITE_OK) fail(db.get(), rc, "opening the file", existed);
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  // Until the file passes its checks, closing must not fold the log into it nor delete
  // the log: a refused file and its log are kept as they were.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite can fall back to read-only when it may not write, without failing the open.
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    throw OpenError(OpenFault::Unwritable, "the file is read-only", "opening the file");
  }
  // Everything is checked before the first change to the file, so a file that is
  // refused is kept exactly as it was found.
  checkPages(db.get(), file);
  const bool fresh = needsSchema(db.get());
  switchToWal(db.get());
  if (fresh) makeSchema(db.get());
  // From here on, closing the last connection folds the log into the file again.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

}  // namespace detail

}  // namespace engine::settings
