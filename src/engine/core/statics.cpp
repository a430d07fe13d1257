/*
 * Keeps the named fields in registration order and reaches each one through its stored get and set
 * functions, so callers need no field type.
 */
#include "engine/core/statics.hpp"

#include <cstdio>

namespace engine::core {

// The result points into the vector, so registering a new key can invalidate it.
const StaticField* StaticRegistry::find(std::string_view key) const {
  for (auto& e : entries_)
    if (e.key == key) return &e;
  return nullptr;
}

void StaticRegistry::put(StaticField field) {
  for (auto& e : entries_)
    if (e.key == field.key) {
      e = std::move(field);
      return;
    }
  entries_.push_back(std::move(field));
}

void StaticRegistry::resetAll() const {
  for (auto& e : entries_) e.set(e.start);
}

StaticRegistry& statics() {
  static StaticRegistry r;
  return r;
}

std::string staticToText(const StaticValue& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(*f));
    return buf;
  }
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  // Bool, int, float and string have returned above, which leaves the Component pointer.
  return std::get<Component*>(v) ? "(object)" : "null";
}

}  // namespace engine::core
