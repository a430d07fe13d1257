// Run-wide fields: static members of the game's component classes, listed by
// "Class.field" with their type and start value, so tools, tests and scenarios read
// and write them by name. Every new Runtime puts them back to their start values.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::core {

class Component;

using StaticValue = std::variant<bool, int, float, std::string, Component*>;

struct StaticField {
  std::string key;  // "Class.field"
  std::function<StaticValue()> get;
  std::function<void(const StaticValue&)> set;
  StaticValue start;
};

// Registering a key again replaces its entry, so a second register call in one
// process (tests register the game more than once) leaves one entry per field.
class StaticRegistry {
 public:
  template <class V>
  void add(std::string key, V* field, V start) {
    put({std::move(key), [field] { return StaticValue{*field}; },
         [field](const StaticValue& v) { *field = std::get<V>(v); }, StaticValue{start}});
  }
  template <class C>
  void addReference(std::string key, C** field) {
    put({std::move(key), [field] { return StaticValue{static_cast<Component*>(*field)}; },
         [field](const StaticValue& v) { *field = dynamic_cast<C*>(std::get<Component*>(v)); },
         StaticValue{static_cast<Component*>(nullptr)}});
  }
  const StaticField* find(std::string_view key) const;
  const std::vector<StaticField>& all() const { return entries_; }
  // Every field back to its start value: a fresh run of the game.
  void resetAll() const;

 private:
  void put(StaticField field);
  std::vector<StaticField> entries_;
};

StaticRegistry& statics();

// The value as text: "True"/"False" for bools, as the game's log lines print them.
std::string staticToText(const StaticValue& v);

}  // namespace engine::core
