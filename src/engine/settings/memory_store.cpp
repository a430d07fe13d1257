/*
 * Keeps the settings in a SlotTable for the life of the object, so an absent key or an empty slot
 * simply reads as zero or as an empty string.
 */
#include "engine/settings/memory_store.hpp"

#include <cmath>
#include <utility>

namespace engine::settings {

MemoryStore::MemoryStore(SlotTable initial, std::string description)
    : slots_(std::move(initial)), description_(std::move(description)) {}

int MemoryStore::getInt(std::string_view key) {
  const Slots* s = slots_.find(key);
  return s ? s->intValue.value_or(0) : 0;
}

float MemoryStore::getFloat(std::string_view key) {
  const Slots* s = slots_.find(key);
  return s ? s->floatValue.value_or(0.0f) : 0.0f;
}

std::string MemoryStore::getString(std::string_view key) {
  const Slots* s = slots_.find(key);
  return s ? s->textValue.value_or(std::string()) : std::string();
}

// Only the int slot changes; a float or a text under the same key stays.
void MemoryStore::setInt(std::string_view key, int value) { slots_.at(key).intValue = value; }

void MemoryStore::setFloat(std::string_view key, float value) {
  slots_.at(key).floatValue = std::isnan(value) ? 0.0f : value;
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
  slots_.at(key).textValue = std::string(value);
}

}  // namespace engine::settings
