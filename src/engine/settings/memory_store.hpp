// The store kept in memory only: tests, tools, and the game when its data folder
// cannot be written (nothing is saved then). Same rules as every store.
#pragma once

#include <string>

#include "engine/settings/slot_table.hpp"
#include "engine/settings/store.hpp"

namespace engine::settings {

class MemoryStore final : public Store {
 public:
  MemoryStore() = default;
  // Starts with the given values (a settings file read back when it cannot be written).
  explicit MemoryStore(SlotTable initial, std::string description = "in-memory settings");

  int getInt(std::string_view key) override;
  float getFloat(std::string_view key) override;
  std::string getString(std::string_view key) override;
  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  bool hasKey(std::string_view key) override { return slots_.contains(key); }
  void checkpoint() override {}
  std::string describe() const override { return description_; }

 private:
  SlotTable slots_;
  std::string description_ = "in-memory settings";
};

}  // namespace engine::settings
