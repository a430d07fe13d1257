/*
 * Looks slots up by key: find gives null for an unknown key, while at adds empty slots for it.
 */
#include "engine/settings/slot_table.hpp"

namespace engine::settings {

const Slots* SlotTable::find(std::string_view key) const {
  auto it = slots_.find(key);
  return it == slots_.end() ? nullptr : &it->second;
}

Slots& SlotTable::at(std::string_view key) {
  auto it = slots_.find(key);
  if (it == slots_.end()) it = slots_.emplace(std::string(key), Slots{}).first;
  return it->second;
}

}  // namespace engine::settings
