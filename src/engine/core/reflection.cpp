/*
 * Keeps the table of component types and runs operations on live components by name. Registration
 * fills TypeInfo entries, which the find functions search in order, by name or by C++ type.
 * Members are looked up on the type itself and then along its base pointers. A binding either
 * switches its target on or off, or goes through callOperation, which finds the type, finds the
 * operation, converts the argument and only then makes the call. Failures come back as text, and
 * an empty string means success.
 */
#include "engine/core/reflection.hpp"

#include <cmath>
#include <iterator>

namespace engine::core {

std::string_view fieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::Text:
      return "text";
    case FieldKind::Vec2:
      return "vector2";
    case FieldKind::Vec3:
      return "vector3";
    case FieldKind::Color:
      return "colour";
    case FieldKind::Object:
      return "object reference";
    case FieldKind::ComponentRef:
      return "component reference";
    case FieldKind::BoolList:
      return "list of bools";
    case FieldKind::IntList:
      return "list of ints";
    case FieldKind::FloatList:
      return "list of floats";
    case FieldKind::TextList:
      return "list of texts";
    case FieldKind::Vec3List:
      return "list of vector3s";
    case FieldKind::ObjectList:
      return "list of object references";
    case FieldKind::ComponentList:
      return "list of component references";
    case FieldKind::BindingList:
      return "list of bindings";
    case FieldKind::Material:
      return "material";
    case FieldKind::MaterialList:
      return "list of materials";
  }
  // Reached only by a value outside the enum; with no default case, compilers can warn about a
  // kind left out above.
  return "?";
}

// The kind's numeric value is the index, so the ids must stand in the order of FieldKind. The
// assertion checks only their count: two swapped entries would still compile.
std::string_view fieldKindId(FieldKind kind) {
  static constexpr std::string_view ids[] = {"bool",          "int",         "float",    "text",        "vec2",
                                             "vec3",          "color",       "object",   "component",   "boolList",
                                             "intList",       "floatList",   "textList", "vec3List",    "objectList",
                                             "componentList", "bindingList", "material", "materialList"};
  static_assert(std::size(ids) == static_cast<std::size_t>(FieldKind::MaterialList) + 1);
  return ids[static_cast<std::size_t>(kind)];
}

// Indexed by the enum value, so the ids must follow the order of ArgKind.
std::string_view argKindId(ArgKind kind) {
  static constexpr std::string_view ids[] = {"none", "bool", "int", "float", "text"};
  return ids[static_cast<std::size_t>(kind)];
}

// A new list kind has to be added here, or the default reports it as a single value.
bool isListKind(FieldKind kind) {
  switch (kind) {
    case FieldKind::BoolList:
    case FieldKind::IntList:
    case FieldKind::FloatList:
    case FieldKind::TextList:
    case FieldKind::Vec3List:
    case FieldKind::ObjectList:
    case FieldKind::ComponentList:
    case FieldKind::BindingList:
    case FieldKind::MaterialList:
      return true;
    default:
      return false;
  }
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}
const OperationInfo* TypeInfo::operation(std::string_view n) const {
  for (auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}
const RoutineInfo* TypeInfo::routine(std::string_view n) const {
  for (auto& r : routines)
    if (r.name == n) return &r;
  return nullptr;
}

// The search starts at the type itself, so a derived type's field hides a base field of the same
// name. Operations and routines follow the same rule.
const FieldInfo* Registry::findField(const TypeInfo& t, std::string_view name) {
  for (const TypeInfo* at = &t; at; at = at->base)
    if (auto* f = at->field(name)) return f;
  return nullptr;
}
const OperationInfo* Registry::findOperation(const TypeInfo& t, std::string_view name) {
  for (const TypeInfo* at = &t; at; at = at->base)
    if (auto* o = at->operation(name)) return o;
  return nullptr;
}
const RoutineInfo* Registry::findRoutine(const TypeInfo& t, std::string_view name) {
  for (const TypeInfo* at = &t; at; at = at->base)
    if (auto* r = at->routine(name)) return r;
  return nullptr;
}

// Each entry is held by unique_ptr, so its address survives growth of types_. The reference a
// TypeBuilder holds and the base pointers of derived types rely on that, and it is why a repeated
// registration resets the entry in place instead of replacing the pointer.
TypeInfo& Registry::insert(std::string name, std::type_index type) {
  for (auto& t : types_)
    if (t->name == name || t->type == type) {
      // Registering twice (a second register call in one process) starts the entry afresh.
      *t = TypeInfo{};
      t->name = std::move(name);
      t->type = type;
      return *t;
    }
  types_.push_back(std::make_unique<TypeInfo>());
  types_.back()->name = std::move(name);
  types_.back()->type = type;
  return *types_.back();
}

const TypeInfo* Registry::find(std::string_view name) const {
  for (auto& t : types_)
    if (t->name == name) return t.get();
  return nullptr;
}

// TypeBuilder::base() stores this result, so a base class must be registered before the classes
// that name it; otherwise their base stays null and lookups stop at the derived type.
const TypeInfo* Registry::find(std::type_index type) const {
  for (auto& t : types_)
    if (t->type == type) return t.get();
  return nullptr;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (auto& t : types_) out.push_back(t->name);
  return out;
}

std::vector<const TypeInfo*> Registry::types() const {
  std::vector<const TypeInfo*> out;
  for (auto& t : types_) out.push_back(t.get());
  return out;
}

// Replacing a value keeps the constant's place in the list, so constants() stays in the order of
// first insertion.
void Registry::addConstant(std::string name, ConstantValue value) {
  for (auto& [n, v] : constants_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  constants_.emplace_back(std::move(name), std::move(value));
}

std::unique_ptr<Component> Registry::create(std::string_view name) const {
  const TypeInfo* t = find(name);
  // A known type has no factory when it is abstract or not default constructible, and it gives
  // null as well.
  if (!t || !t->create) return nullptr;
  return t->create();
}

Registry& registry() {
  // Built on the first call, so code that registers types during static initialization finds it
  // ready.
  static Registry r;
  return r;
}

namespace {
// Converts an argument to the kind an operation takes; false when it cannot.
bool convertArg(const OpArg& in, ArgKind kind, OpArg& out) {
  switch (kind) {
    // An operation without a parameter accepts any argument and drops it.
    case ArgKind::None:
      out = std::monostate{};
      return true;
    case ArgKind::Bool:
      // In these returns the assignment runs first and the comma then yields true.
      if (auto* b = std::get_if<bool>(&in)) return out = *b, true;
      if (auto* i = std::get_if<int>(&in)) return out = (*i != 0), true;
      if (auto* s = std::get_if<std::string>(&in)) {
        if (*s == "true" || *s == "True") return out = true, true;
        if (*s == "false" || *s == "False") return out = false, true;
      }
      return false;
    case ArgKind::Int:
      if (auto* i = std::get_if<int>(&in)) return out = *i, true;
      if (auto* f = std::get_if<float>(&in)) {
        // Only whole floats convert: 3.0 becomes 3, while 2.5 is refused rather than rounded. NaN
        // fails too, as it never equals itself.
        if (std::floor(*f) != *f) return false;
        return out = static_cast<int>(*f), true;
      }
      return false;
    case ArgKind::Float:
      if (auto* f = std::get_if<float>(&in)) return out = *f, true;
      if (auto* i = std::get_if<int>(&in)) return out = static_cast<float>(*i), true;
      return false;
    case ArgKind::Text:
      if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
      return false;
  }
  return false;
}
}  // namespace

std::string callOperation(Component& c, std::string_view name, const OpArg& arg) {
  // The lookup uses the component's dynamic type, so its exact class must be registered; a
  // registered base alone is not enough.
  const TypeInfo* t = registry().typeOf(c);
  if (!t) return "the component on \"" + c.gameObject().path() + "\" has no registered operations";
  const OperationInfo* op = Registry::findOperation(*t, name);
  if (!op) return "\"" + t->name + "\" has no operation \"" + std::string(name) + "\"";
  OpArg converted;
  // The registered callables read the argument with std::get, which throws if the variant holds
  // another type. Converting to op->arg first guarantees the match, for example int 2 becoming 2.0
  // for a Float operation.
  if (!convertArg(arg, op->arg, converted))
    return "operation \"" + t->name + "." + std::string(name) + "\" cannot take that argument";
  op->call(c, converted);
  return {};
}

}  // namespace engine::core

namespace engine::core {

std::string runBinding(const Binding& b) {
  if (!b.target) return "a binding has no target object";
  // Handled before the component search because a SetActive binding needs no type or operation.
  if (b.kind == Binding::Kind::SetActive) {
    b.target->setActive(b.active);
    return {};
  }
  // The first component with a matching type name takes the call, and its error text is returned
  // as it is; later components of the same type are not tried.
  for (auto& c : b.target->components())
    if (c->typeName() == b.type) return callOperation(*c, b.operation, b.arg);
  // Built by appending: GCC 12 at -O3 warns falsely about a literal plus a string.
  std::string fault = "\"";
  fault += b.target->path();
  fault += "\" has no component \"";
  fault += b.type;
  fault += "\" for ";
  fault += b.type;
  fault += ".";
  fault += b.operation;
  return fault;
}

}  // namespace engine::core
