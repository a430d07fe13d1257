// The typed slots of every key, held in memory: the in-memory store, the values a
// failed write keeps for the rest of the run, and a settings file read back.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::settings {

struct Slots {
  std::optional<int> intValue;
  std::optional<float> floatValue;
  std::optional<std::string> textValue;
};

class SlotTable {
 public:
  const Slots* find(std::string_view key) const;
  Slots& at(std::string_view key);
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  void clear() { slots_.clear(); }
  std::size_t size() const { return slots_.size(); }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }

 private:
  std::map<std::string, Slots, std::less<>> slots_;
};

}  // namespace engine::settings
