/*
 * Reads the stored values of a settings file into a SlotTable over read-only connections.
 * readSettingsFile opens the file and reads its rows; when that fails and the log holds nothing,
 * it opens the file again as immutable and reads from the start. A fault in the last attempt
 * leaves as an OpenError.
 */
#include <cstdio>
#include <string>
#include <system_error>

#include "engine/settings/detail/sqlite_connection.hpp"

namespace engine::settings {

namespace {

// A file: address for SQLite, so that any character of the path stays literal.
std::string fileUri(const std::filesystem::path& file, const char* query) {
  // With the query mode=ro, /my games/a?b becomes file:/my%20games/a%3Fb?mode=ro; a bare question
  // mark would start the query early.
  std::string uri = "file:";
  // The bytes are unsigned so that one above 7F prints as two digits and fits HEX.
  for (unsigned char c : file.string()) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    }
  }
  return uri + "?" + query;
}

bool hasLogContent(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file.string() + "-wal", ec);
  return !ec && size > 0;
}

void openReadOnly(const std::filesystem::path& file, detail::Database& db, const char* query) {
  int rc = sqlite3_open_v2(fileUri(file, query).c_str(), db.out(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc != SQLITE_OK) detail::fail(db.get(), rc, "opening the file");
  sqlite3_extended_result_codes(db.get(), 1);
}

void checkVersion(sqlite3* db) {
  detail::Statement v;
  detail::prepare(db, v, "PRAGMA user_version", "reading the schema");
  int rc = sqlite3_step(v.get());
  if (rc != SQLITE_ROW) detail::fail(db, rc, "reading the schema");
  int version = sqlite3_column_int(v.get(), 0);
  if (version > kSchemaVersion) {
    throw OpenError(OpenFault::Newer, "its schema version is " + std::to_string(version), "reading the schema");
  }
}

void readRows(sqlite3* db, SlotTable& out) {
  checkVersion(db);
  const std::string step = "reading the values";
  detail::Statement q;
  detail::prepare(db, q, "SELECT key, type, value FROM settings", step);
  int rc;
  while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) {
    const unsigned char* k = sqlite3_column_text(q.get(), 0);
    // The length comes from SQLite, so a key with a zero byte inside stays whole; a NULL key has
    // length 0.
    std::string key(k ? reinterpret_cast<const char*>(k) : "", static_cast<size_t>(sqlite3_column_bytes(q.get(), 0)));
    // Rows of the same key with different types are gathered in one Slots.
    Slots& slots = out.at(key);
    switch (sqlite3_column_int(q.get(), 1)) {
      case 0:
        slots.intValue = sqlite3_column_int(q.get(), 2);
        break;
      case 1:
        slots.floatValue = static_cast<float>(sqlite3_column_double(q.get(), 2));
        break;
      default: {
        const unsigned char* t = sqlite3_column_text(q.get(), 2);
        slots.textValue = std::string(t ? reinterpret_cast<const char*>(t) : "",
                                      static_cast<size_t>(sqlite3_column_bytes(q.get(), 2)));
      }
    }
  }
  if (rc != SQLITE_DONE) detail::fail(db, rc, step);
}

}  // namespace

SlotTable readSettingsFile(const std::filesystem::path& file) {
  detail::Database db;
  try {
    openReadOnly(file, db, "mode=ro");
    // OUT is local to the attempt, so rows from a failed first read are dropped.
    SlotTable out;
    readRows(db.get(), out);
    return out;
  } catch (const OpenError&) {
    // A folder that cannot be written has no room for the lock file; with nothing in
    // the write-ahead log the main file alone holds every value.
    if (hasLogContent(file)) throw;
  }
  detail::Database still;
  // immutable makes SQLite skip locks and ignore the log, which is why a log with content rethrows
  // above.
  openReadOnly(file, still, "immutable=1");
  SlotTable out;
  readRows(still.get(), out);
  return out;
}

}  // namespace engine::settings
