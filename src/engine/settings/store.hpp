// The stored settings: the game's one persistent key-value store (progress, coins,
// ownership, sound switches, the control layout). The writes of a frame are committed
// together at the frame's end (a write outside a frame before it returns), so a crash
// or a power cut loses at most the writes of the frame in progress; reads see every
// write at once.
//
// Typed slots: each key has one slot per type (int, float, text). A read returns its
// own type's slot only, or the type's zero (0, 0.0, "") when that slot was never
// written, even if another type's slot of the key exists. So "Sound" as the int
// switch and "Sound" as the float volume live side by side and never disturb each
// other. hasKey is true when any slot of the key exists. A float that is not a
// number is kept as 0.0. Keys are case-sensitive and used exactly as given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/service.hpp"

namespace engine::settings {

class Store : public core::Service {
 public:
  virtual int getInt(std::string_view key) = 0;
  virtual float getFloat(std::string_view key) = 0;
  virtual std::string getString(std::string_view key) = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual bool hasKey(std::string_view key) = 0;

  // Folds the write-ahead log into the main file; writes are durable without it.
  virtual void checkpoint() = 0;
  // Where the settings live, for messages ("settings file /x/settings.db").
  virtual std::string describe() const = 0;
  // Transactions committed to the disk so far (each one a sync); 0 for a store in memory.
  virtual std::uint64_t commits() const { return 0; }

  // A paused game may be killed by the system without warning: fold the log first.
  void applicationPause(bool paused) override {
    if (paused) checkpoint();
  }
  void applicationQuit() override { checkpoint(); }
};

// The runtime's store; a run that was given none gets an in-memory one, so tests and
// tools always have a store.
Store& store();

}  // namespace engine::settings
