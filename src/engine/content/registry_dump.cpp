/*
 * Writes the registered classes, the static fields and the named constants as one JSON text. Small
 * pieces are dumped through the JSON library, which takes care of quoting, and lines() joins them
 * by hand, one entry to a line. The three groups are sorted by name or key, so the order of
 * registration does not show there; fields, operations and routines keep the order of their type.
 */
#include "engine/content/registry_dump.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"

namespace engine::content {

namespace {

using Json = nlohmann::ordered_json;

// ITEMS one to a line, indented by INDENT, between OPEN and CLOSE.
std::string lines(const std::vector<std::string>& items, const std::string& indent, const char* open,
                  const char* close) {
  // An empty list stays on one line, as "[]".
  if (items.empty()) return std::string(open) + close;
  std::string out = std::string(open) + "\n";
  for (std::size_t i = 0; i < items.size(); ++i) out += indent + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
  // The closing bracket stands one space left of the items, so INDENT must hold at least one
  // character: substr(1) throws on an empty one.
  return out + indent.substr(1) + close;
}

std::string typeText(const core::TypeInfo& t) {
  std::vector<std::string> fields, operations, routines;
  for (const core::FieldInfo& f : t.fields) {
    Json field{{"name", f.name}, {"kind", core::fieldKindId(f.kind)}};
    // "holds" appears just for a refType the registry knows; other fields go without the key.
    if (const core::TypeInfo* held = core::registry().find(f.refType)) field["holds"] = held->name;
    fields.push_back(field.dump());
  }
  for (const core::OperationInfo& op : t.operations)
    operations.push_back(Json{{"name", op.name}, {"arg", core::argKindId(op.arg)}}.dump());
  for (const core::RoutineInfo& r : t.routines) routines.push_back(Json(r.name).dump());
  std::string out = "{\"name\": " + Json(t.name).dump();
  if (t.base) out += ", \"base\": " + Json(t.base->name).dump();
  out += ",\n   \"fields\": " + lines(fields, "    ", "[", "]");
  out += ",\n   \"operations\": " + lines(operations, "    ", "[", "]");
  out += ",\n   \"routines\": " + lines(routines, "    ", "[", "]") + "}";
  return out;
}

const char* staticType(const core::StaticValue& v) {
  // Picked by the index of the alternative held, so the names must keep the order and number of
  // StaticValue's alternatives.
  static constexpr const char* names[] = {"bool", "int", "float", "text", "component"};
  return names[v.index()];
}

}  // namespace

std::string registryJson() {
  std::vector<const core::TypeInfo*> types = core::registry().types();
  std::sort(types.begin(), types.end(), [](auto* a, auto* b) { return a->name < b->name; });
  std::vector<std::string> classes;
  for (const core::TypeInfo* t : types) classes.push_back(typeText(*t));

  std::vector<const core::StaticField*> fields;
  for (const core::StaticField& f : core::statics().all()) fields.push_back(&f);
  std::sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->key < b->key; });
  std::vector<std::string> statics;
  for (const core::StaticField* f : fields)
    statics.push_back(Json{{"key", f->key}, {"type", staticType(f->start)}}.dump());

  auto named = core::registry().constants();
  std::sort(named.begin(), named.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<std::string> constants;
  // The visit writes a value in the JSON form of its own type: an int 3 under the name "a" would
  // give "a": 3, while a text would be quoted.
  for (const auto& [name, value] : named)
    std::visit([&, &key = name](const auto& v) { constants.push_back(Json(key).dump() + ": " + Json(v).dump()); },
               value);

  return "{\"classes\": " + lines(classes, "  ", "[", "]") + ",\n \"statics\": " + lines(statics, "  ", "[", "]") +
         ",\n \"constants\": " + lines(constants, "  ", "{", "}") + "}\n";
}

}  // namespace engine::content
