/*
 * Stores settings in a SQLite table and keeps the game running when a write fails. A read asks
 * pending_ (values set during a frame), then unsaved_ (values whose write failed), then known_
 * (what the file is known to hold), and the file last. A setter that would change nothing returns
 * early; otherwise it queues in pending_ between beginFrame and endFrame, or writes at once.
 * endFrame commits the queue in one transaction and retries unsaved_ at most once a second. The
 * code takes no lock of its own around these tables or the shared statements.
 */
#include "engine/settings/sqlite_store.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/settings/detail/sqlite_connection.hpp"

namespace engine::settings {

namespace {

// How long the game waits at quit for a file another program holds.
constexpr int kQuitWaitMs = 2000;

// Extended codes are on, so SQLITE_BUSY_SNAPSHOT arrives as 517; 517 & 0xff is 5, SQLITE_BUSY.
bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// The type column of a slot.
enum SlotType : int { kInt = 0, kFloat = 1, kText = 2 };

// SQLITE_STATIC makes no copy, so the bytes of KEY must live until the statement is reset.
void bindKey(sqlite3_stmt* stmt, std::string_view key) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* t = sqlite3_column_text(stmt, column);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
           : std::string();
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path file, core::Log& log)
    : file_(std::move(file)), log_(log), db_(std::make_unique<Connection>()) {
  detail::openChecked(file_, db_->db);
  sqlite3* db = db_->db.get();
  // During play a write never waits for another program: it is held and tried again.
  sqlite3_busy_timeout(db, 0);
  const std::string step = "preparing the statements";
  detail::prepare(db, db_->get, "SELECT value FROM settings WHERE key = ?1 AND type = ?2", step);
  detail::prepare(db, db_->put, "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)", step);
  detail::prepare(db, db_->exists, "SELECT 1 FROM settings WHERE key = ?1 LIMIT 1", step);
}

SqliteStore::~SqliteStore() { saveBeforeClosing(); }

void SqliteStore::saveBeforeClosing() {
  commitPending();
  if (unsaved_.size() == 0) return;
  sqlite3_busy_timeout(db_->db.get(), kQuitWaitMs);
  const std::size_t held = unsaved_.size();
  saveUnsaved();
  if (unsaved_.size() == 0) {
    log_.info(describe() + ": the " + std::to_string(held) + " values that waited were saved before the game closed");
  } else {
    log_.error(describe() + ": " + std::to_string(unsaved_.size()) +
               " values could not be saved before the game closed; they are lost");
  }
}

std::string SqliteStore::describe() const { return "settings file " + file_.string(); }

void SqliteStore::reportFailure(std::string_view what, std::string_view key, const std::string& fault) {
  // One message covers a run of failures; failing_ is cleared only by a later successful write.
  if (failing_) return;
  failing_ = true;
  const bool saving = what == "save";
  if (saving && busy_) {
    log_.warn(describe() + " is held by another program (" + fault + "); \"" + std::string(key) +
              "\" and the values after it wait and are saved once it is free");
    return;
  }
  log_.error("could not " + std::string(what) + " \"" + std::string(key) + "\" in " + describe() + " (" + fault +
             (saving ? "); values that cannot be saved hold until the game ends" : "); it reads as unset"));
}

void SqliteStore::reportSuccess() {
  if (!failing_) return;
  failing_ = false;
  log_.info(describe() + (busy_ ? " is free again; the values that waited are saved" : " is saving again"));
  busy_ = false;
}

// Returns true when the file could be asked, with or without a row; READ runs only for a row.
// QUIET leaves the fault unreported, for setters that write anyway.
template <class Read>
bool SqliteStore::readSlot(std::string_view key, int type, Read&& read, bool quiet) {
  detail::Statement& q = db_->get;
  bindKey(q.get(), key);
  sqlite3_bind_int(q.get(), 2, type);
  int rc = sqlite3_step(q.get());
  if (rc == SQLITE_ROW) read(q.get());
  const bool failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
  if (failed && !quiet) reportFailure("read", key, detail::faultText(db_->db.get(), rc));
  // The reset follows success and failure alike, as an unfinished SELECT would keep a read
  // transaction open and could hold back the checkpoint.
  q.reset();
  return !failed;
}

SqliteStore::Known* SqliteStore::known(std::string_view key) {
  auto it = known_.find(key);
  return it == known_.end() ? nullptr : &it->second;
}

SqliteStore::Known& SqliteStore::knownAt(std::string_view key) {
  if (Known* k = known(key)) return *k;
  return known_.emplace(std::string(key), Known{}).first->second;
}

void SqliteStore::remember(std::string_view key, const Slots& saved) {
  Known& k = knownAt(key);
  if (saved.intValue) {
    k.values.intValue = saved.intValue;
    k.intKnown = true;
  }
  if (saved.floatValue) {
    k.values.floatValue = saved.floatValue;
    k.floatKnown = true;
  }
  if (saved.textValue) {
    k.values.textValue = saved.textValue;
    k.textKnown = true;
  }
  k.anySlot = true;
}

// Returns the code of the step, SQLITE_DONE on success. The reset lets go of the bound texts
// before the caller's strings end.
template <class Bind>
int SqliteStore::putSlot(std::string_view key, int type, Bind&& bind) {
  detail::Statement& q = db_->put;
  bindKey(q.get(), key);
  sqlite3_bind_int(q.get(), 2, type);
  bind(q.get());
  int rc = sqlite3_step(q.get());
  q.reset();
  return rc;
}

template <class Bind>
bool SqliteStore::writeNow(std::string_view key, int type, Bind&& bind) {
  int rc = putSlot(key, type, bind);
  if (rc != SQLITE_DONE) {
    busy_ = isBusy(rc);
    reportFailure("save", key, detail::faultText(db_->db.get(), rc));
    return false;
  }
  ++commits_;
  reportSuccess();
  return true;
}

template <class T>
std::optional<T> SqliteStore::held(std::string_view key, std::optional<T> Slots::*slot) const {
  // pending_ comes first because it is newer: a value queued after a failed write hides the one
  // that waits.
  if (const Slots* s = pending_.find(key); s && s->*slot) return s->*slot;
  if (const Slots* s = unsaved_.find(key); s && s->*slot) return s->*slot;
  return std::nullopt;
}

std::optional<int> SqliteStore::intSlot(std::string_view key, bool quiet) {
  std::optional<int> value = held(key, &Slots::intValue);
  if (value) return value;
  // intKnown with an empty value means the file was asked and holds no int, so an absent slot is
  // not queried again either.
  if (const Known* k = known(key); k && k->intKnown) return k->values.intValue;
  if (readSlot(
          key, kInt, [&](sqlite3_stmt* q) { value = sqlite3_column_int(q, 0); }, quiet)) {
    // Reached only after a read that worked; a failed one is not cached and is tried again at the
    // next call.
    Known& k = knownAt(key);
    k.values.intValue = value;
    k.intKnown = true;
  }
  return value;
}

std::optional<float> SqliteStore::floatSlot(std::string_view key, bool quiet) {
  std::optional<float> value = held(key, &Slots::floatValue);
  if (value) return value;
  if (const Known* k = known(key); k && k->floatKnown) return k->values.floatValue;
  // The file holds a double, yet the float comes back unchanged: 0.1f is stored as
  // 0.10000000149011612 and narrows to 0.1f again.
  if (readSlot(
          key, kFloat, [&](sqlite3_stmt* q) { value = static_cast<float>(sqlite3_column_double(q, 0)); }, quiet)) {
    Known& k = knownAt(key);
    k.values.floatValue = value;
    k.floatKnown = true;
  }
  return value;
}

std::optional<std::string> SqliteStore::textSlot(std::string_view key, bool quiet) {
  std::optional<std::string> value = held(key, &Slots::textValue);
  if (value) return value;
  if (const Known* k = known(key); k && k->textKnown) return k->values.textValue;
  if (readSlot(
          key, kText, [&](sqlite3_stmt* q) { value = columnText(q, 0); }, quiet)) {
    Known& k = knownAt(key);
    k.values.textValue = value;
    k.textKnown = true;
  }
  return value;
}

// An unset slot and a stored 0 look the same here; hasKey tells whether the key has a slot of some
// type.
int SqliteStore::getInt(std::string_view key) { return intSlot(key).value_or(0); }
float SqliteStore::getFloat(std::string_view key) { return floatSlot(key).value_or(0.0f); }
std::string SqliteStore::getString(std::string_view key) { return textSlot(key).value_or(std::string()); }

// With 5 stored, setting 5 writes nothing. Setting 0 on an unset key does write, since an empty
// optional differs from 0, and the key then exists.
void SqliteStore::setInt(std::string_view key, int value) {
  // A slot that cannot be read is written anyway.
  if (intSlot(key, true) == value) return;
  if (batching_) {
    pending_.at(key).intValue = value;
    return;
  }
  bool saved = writeNow(key, kInt, [&](sqlite3_stmt* q) { sqlite3_bind_int(q, 3, value); });
  if (saved) remember(key, Slots{value, std::nullopt, std::nullopt});
  // A value that failed is held in unsaved_ for reads and later tries; a saved one clears an older
  // held int, which would otherwise overwrite it at the next retry.
  keepUnsaved(
      key, saved, [&](Slots& s) { s.intValue = value; }, [](Slots& s) { s.intValue.reset(); });
}

// NaN is replaced before the comparison, because NaN equals nothing, itself included, and would be
// written again at each call.
void SqliteStore::setFloat(std::string_view key, float value) {
  // SQLite keeps no NaN; every store reads it back as 0.0.
  const float stored = std::isnan(value) ? 0.0f : value;
  // A slot that cannot be read is written anyway.
  if (floatSlot(key, true) == stored) return;
  if (batching_) {
    pending_.at(key).floatValue = stored;
    return;
  }
  bool saved = writeNow(key, kFloat, [&](sqlite3_stmt* q) { sqlite3_bind_double(q, 3, static_cast<double>(stored)); });
  if (saved) remember(key, Slots{std::nullopt, stored, std::nullopt});
  keepUnsaved(
      key, saved, [&](Slots& s) { s.floatValue = stored; }, [](Slots& s) { s.floatValue.reset(); });
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
  // A slot that cannot be read is written anyway.
  if (textSlot(key, true) == value) return;
  if (batching_) {
    pending_.at(key).textValue = std::string(value);
    return;
  }
  bool saved = writeNow(key, kText, [&](sqlite3_stmt* q) {
    sqlite3_bind_text(q, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  });
  if (saved) remember(key, Slots{std::nullopt, std::nullopt, std::string(value)});
  keepUnsaved(
      key, saved, [&](Slots& s) { s.textValue = std::string(value); }, [](Slots& s) { s.textValue.reset(); });
}

template <class Keep, class Drop>
void SqliteStore::keepUnsaved(std::string_view key, bool saved, Keep&& keep, Drop&& drop) {
  if (!saved) return keep(unsaved_.at(key));
  if (unsaved_.contains(key)) drop(unsaved_.at(key));
}

bool SqliteStore::hasKey(std::string_view key) {
  if (pending_.contains(key) || unsaved_.contains(key)) return true;
  if (const Known* k = known(key); k && k->anySlot) return *k->anySlot;
  detail::Statement& q = db_->exists;
  bindKey(q.get(), key);
  int rc = sqlite3_step(q.get());
  q.reset();
  // A fault answers false but is not remembered, so the next call asks the file again.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    reportFailure("read", key, detail::faultText(db_->db.get(), rc));
    return false;
  }
  knownAt(key).anySlot = rc == SQLITE_ROW;
  return rc == SQLITE_ROW;
}

void SqliteStore::beginFrame() { batching_ = true; }

void SqliteStore::endFrame() {
  batching_ = false;
  // This empties pending_ whether the commit works or not; retryUnsaved relies on that, as it
  // assigns the waiting values over pending_.
  commitPending();
  retryUnsaved();
}

void SqliteStore::retryUnsaved() {
  if (unsaved_.size() == 0) return;
  const auto now = std::chrono::steady_clock::now();
  if (now < nextRetry_) return;
  // The time is set before the try, so a failure at 10.0 s is not repeated by frames that end
  // before 11.0 s.
  nextRetry_ = now + std::chrono::seconds(1);
  pending_ = std::move(unsaved_);
  unsaved_.clear();
  commitPending();
}

int SqliteStore::putAll(const SlotTable& batch) {
  for (const auto& entry : batch) {
    // Named references, not a structured binding: the lambdas below capture them.
    const auto& key = entry.first;
    const Slots& s = entry.second;
    int rc = SQLITE_DONE;
    if (s.intValue) rc = putSlot(key, kInt, [&](sqlite3_stmt* q) { sqlite3_bind_int(q, 3, *s.intValue); });
    if (rc == SQLITE_DONE && s.floatValue)
      rc =
          putSlot(key, kFloat, [&](sqlite3_stmt* q) { sqlite3_bind_double(q, 3, static_cast<double>(*s.floatValue)); });
    if (rc == SQLITE_DONE && s.textValue) {
      const std::string& t = *s.textValue;
      rc = putSlot(key, kText, [&](sqlite3_stmt* q) {
        sqlite3_bind_text(q, 3, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
      });
    }
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_DONE;
}

void SqliteStore::commitPending() {
  if (pending_.size() == 0) return;
  SlotTable batch = std::move(pending_);
  pending_.clear();
  sqlite3* db = db_->db.get();
  // IMMEDIATE takes the write lock here, so a file locked by another writer is found before a row
  // is put.
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) {
    rc = putAll(batch);
    if (rc == SQLITE_DONE) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) {
    ++commits_;
    reportSuccess();
    for (const auto& [key, s] : batch) {
      remember(key, s);
      // The batch is newer than what waited, so the waiting slots of the same types are dropped.
      if (unsaved_.contains(key)) dropSlots(unsaved_.at(key), s);
    }
    return;
  }
  // The text is taken before ROLLBACK, which replaces the connection's message.
  const std::string fault = detail::faultText(db, rc);
  busy_ = isBusy(rc);
  // Some faults, such as a full disk, can end the transaction on their own, and a failed BEGIN
  // never started one.
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  reportFailure("save", batch.begin()->first, fault);
  // No row of the batch stayed in the file, so all of it is held, over older values of the same
  // slots.
  for (const auto& [key, s] : batch) holdSlots(unsaved_.at(key), s);
}

void SqliteStore::checkpoint() {
  commitPending();
  saveUnsaved();
  // TRUNCATE copies the log into the file and then cuts the log to zero bytes; another connection
  // in the middle of a read or write can make it fail.
  int rc = sqlite3_wal_checkpoint_v2(db_->db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    log_.warn("could not fold the write-ahead log of " + describe() + " (" + detail::faultText(db_->db.get(), rc) +
              "); the saved values are safe in the log");
  }
}

void SqliteStore::holdSlots(Slots& into, const Slots& s) {
  if (s.intValue) into.intValue = s.intValue;
  if (s.floatValue) into.floatValue = s.floatValue;
  if (s.textValue) into.textValue = s.textValue;
}

void SqliteStore::dropSlots(Slots& from, const Slots& s) {
  if (s.intValue) from.intValue.reset();
  if (s.floatValue) from.floatValue.reset();
  if (s.textValue) from.textValue.reset();
}

void SqliteStore::saveUnsaved() {
  if (unsaved_.size() == 0) return;
  // The table is emptied first: a value still in unsaved_ would be found by the setter as the
  // current one and the write skipped. A write that fails again puts the value back.
  SlotTable pending = std::move(unsaved_);
  unsaved_.clear();
  for (const auto& [key, slots] : pending) {
    if (slots.intValue) setInt(key, *slots.intValue);
    if (slots.floatValue) setFloat(key, *slots.floatValue);
    if (slots.textValue) setString(key, *slots.textValue);
  }
}

}  // namespace engine::settings
