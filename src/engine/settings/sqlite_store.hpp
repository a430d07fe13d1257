// The settings file: SQLite in WAL mode with synchronous=FULL, one connection owned
// by the store. A write that changes nothing (the value is what the slot holds) does
// nothing. The writes of one frame are committed together, as one transaction and one
// sync, at the frame's end; a write outside a frame is committed before it returns.
// Reads see every write at once.
// Opening checks the file (header, a quick check, the schema version in
// user_version) and throws OpenError when it cannot be used; openStore decides what
// to do about it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/settings/slot_table.hpp"
#include "engine/settings/store.hpp"

namespace engine::settings {

// The schema this build writes; a file of a newer schema is left untouched.
inline constexpr int kSchemaVersion = 1;

enum class OpenFault {
  Damaged,      // not a settings database, or its pages fail the check
  Unreadable,   // the file exists but cannot be opened
  Unwritable,   // the file or its folder refuses writes
  Newer,        // written by a newer build of the game
  Unavailable,  // locked by another program, a disk error, out of memory or space
};

class OpenError : public std::runtime_error {
 public:
  // FAULT is the reason ("file is not a database"), STEP the place it showed up
  // ("reading the header").
  OpenError(OpenFault kind, std::string fault, std::string step);
  OpenFault kind() const { return kind_; }
  const std::string& fault() const { return fault_; }
  const std::string& step() const { return step_; }
  // Damaged and unreadable files are kept aside and replaced by a fresh one.
  // Only a file that SQLite reads and finds damaged or foreign is replaced; any other
  // fault may pass (too many open files, a lock, a disk error) and leaves it alone.
  bool replaceable() const { return kind_ == OpenFault::Damaged; }

 private:
  OpenFault kind_;
  std::string fault_;
  std::string step_;
};

class SqliteStore final : public Store {
 public:
  // Opens FILE, making it when missing; throws OpenError. Faults during play go to LOG.
  explicit SqliteStore(std::filesystem::path file, core::Log& log = core::log());
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int getInt(std::string_view key) override;
  float getFloat(std::string_view key) override;
  std::string getString(std::string_view key) override;
  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  bool hasKey(std::string_view key) override;
  void checkpoint() override;
  std::string describe() const override;
  std::uint64_t commits() const override { return commits_; }

  void beginFrame() override;
  void endFrame() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Connection;
  // A read from the file; false when it failed (it is reported unless QUIET).
  template <class Read>
  bool readSlot(std::string_view key, int type, Read&& read, bool quiet = false);
  // The file's slots as this store last read or saved them, so that a key read every
  // frame reaches SQLite (and its file locks) once. This store is the file's only writer
  // during play, so the copy stays true; values waiting to be saved are not in it.
  struct Known {
    Slots values;
    bool intKnown = false, floatKnown = false, textKnown = false;
    std::optional<bool> anySlot;
  };
  Known* known(std::string_view key);
  Known& knownAt(std::string_view key);
  // The slots of KEY that SAVED holds are now in the file.
  void remember(std::string_view key, const Slots& saved);
  template <class T>
  std::optional<T> held(std::string_view key, std::optional<T> Slots::*slot) const;
  // QUIET: a read that fails is not reported (the write that asked reports its own).
  std::optional<int> intSlot(std::string_view key, bool quiet = false);
  std::optional<float> floatSlot(std::string_view key, bool quiet = false);
  std::optional<std::string> textSlot(std::string_view key, bool quiet = false);
  // One slot's statement; returns SQLite's result code.
  template <class Bind>
  int putSlot(std::string_view key, int type, Bind&& bind);
  // A write outside a frame: its own transaction.
  template <class Bind>
  bool writeNow(std::string_view key, int type, Bind&& bind);
  int putAll(const SlotTable& batch);
  // Commits the frame's writes as one transaction; on a failure they are held.
  void commitPending();
  static void holdSlots(Slots& into, const Slots& s);
  static void dropSlots(Slots& from, const Slots& s);
  template <class Keep, class Drop>
  void keepUnsaved(std::string_view key, bool saved, Keep&& keep, Drop&& drop);
  void saveUnsaved();
  // One error line when saving or reading starts failing, one line when it works again.
  void reportFailure(std::string_view what, std::string_view key, const std::string& fault);
  void reportSuccess();
  // Values held after a failed save are tried again at a frame's end, at most once a
  // second, so a file that another program holds for a while never stalls a frame.
  void retryUnsaved();
  // At quit: the values still held get a bounded wait of their own, and what cannot be
  // saved is said.
  void saveBeforeClosing();

  std::filesystem::path file_;
  core::Log& log_;
  std::unique_ptr<Connection> db_;
  // Values whose write failed (disk full, disk error): they hold until the game ends.
  SlotTable unsaved_;
  // The writes of the frame in progress.
  SlotTable pending_;
  std::map<std::string, Known, std::less<>> known_;
  bool batching_ = false;
  std::uint64_t commits_ = 0;
  bool failing_ = false;
  bool busy_ = false;  // the last failure was another program holding the file
  std::chrono::steady_clock::time_point nextRetry_{};
};

// Reads every stored value of FILE without writing anything (not even its lock or log
// files); throws OpenError when it cannot.
SlotTable readSettingsFile(const std::filesystem::path& file);

}  // namespace engine::settings
