// The component registry: type name -> factory, fields and public operations.
// Scene files, button bindings, scenarios and named routines all go through it.
// Every component class registers itself once, from its subsystem's register function.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace engine::core {

enum class FieldKind {
  Bool,
  Int,
  Float,
  Text,
  Vec2,
  Vec3,
  Color,
  Object,
  ComponentRef,
  BoolList,
  IntList,
  FloatList,
  TextList,
  Vec3List,
  ObjectList,
  ComponentList,
  BindingList,
  // A run's shared material, held by its content name (FieldValue::s / ::texts).
  Material,
  MaterialList
};
std::string_view fieldKindName(FieldKind kind);
// The kind's short identifier for tools ("bool", "objectList", "material").
std::string_view fieldKindId(FieldKind kind);
bool isListKind(FieldKind kind);

// The one argument a public operation may take.
using OpArg = std::variant<std::monostate, bool, int, float, std::string>;
enum class ArgKind { None, Bool, Int, Float, Text };
std::string_view argKindId(ArgKind kind);  // "none", "bool", "int", "float", "text"

// A value the code and the content tools both need (stage field names, level limits),
// written once in the code and handed to the tools with the registry.
using ConstantValue = std::variant<int, double, std::string, std::vector<std::string>, std::vector<int>>;

// What a button (or any event list) does when it fires, as the scene file binds it:
// call an operation of a component on a target object, or switch the target on or off.
struct Binding {
  enum class Kind { Call, SetActive };
  Kind kind = Kind::Call;
  GameObject* target = nullptr;
  std::string type;       // component type name, for Call
  std::string operation;  // for Call
  OpArg arg;              // for Call
  bool active = false;    // for SetActive
};
// Runs the binding; returns an error text, empty on success.
std::string runBinding(const Binding& b);

// A field's value in transit between a file (or a scenario) and a component.
struct FieldValue {
  FieldKind kind = FieldKind::Bool;
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;
  Vec2 v2{};
  Vec3 v3{};
  Color color{};
  GameObject* object = nullptr;
  Component* component = nullptr;
  std::vector<bool> bools;
  std::vector<int> ints;
  std::vector<float> floats;
  std::vector<std::string> texts;
  std::vector<Vec3> vec3s;
  std::vector<GameObject*> objects;
  std::vector<Component*> components;
  std::vector<Binding> bindings;
};

struct FieldInfo {
  std::string name;
  FieldKind kind;
  // For component references: finds the component of the field's type on an object.
  std::function<Component*(GameObject&)> resolve;
  std::string componentType;  // display name of the referenced component type
  // The component class a reference field holds (void for other kinds).
  std::type_index refType = typeid(void);
  std::function<void(Component&, const FieldValue&)> set;
  std::function<FieldValue(const Component&)> get;
};

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

struct RoutineInfo {
  std::string name;
  std::function<Routine(Component&)> make;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::uint8_t frameCallbacks = kAllFrameCallbacks;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<RoutineInfo> routines;
  const TypeInfo* base = nullptr;  // fields and operations of a registered base type

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
  const RoutineInfo* routine(std::string_view n) const;
};

class Registry;

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(Registry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

  // MEMBER may belong to T or to a base class of T.
  template <class M, class B>
  requires std::is_base_of_v<B, T> TypeBuilder& field(std::string name, M B::*member);
  // A field whose storage is not a plain member (an array entry, a computed value).
  TypeBuilder& field(FieldInfo info) {
    info_.fields.push_back(std::move(info));
    return *this;
  }
  // An object reference kept somewhere inside T, reached through ACCESS.
  template <class F>
  TypeBuilder& objectField(std::string name, F access) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::Object;
    f.set = [access](Component& c, const FieldValue& v) { access(static_cast<T&>(c)) = v.object; };
    f.get = [access](const Component& c) {
      FieldValue v;
      v.kind = FieldKind::Object;
      v.object = access(const_cast<T&>(static_cast<const T&>(c)));
      return v;
    };
    return field(std::move(f));
  }
  // A list of object references kept somewhere inside T, reached through ACCESS.
  template <class F>
  TypeBuilder& objectListField(std::string name, F access) {
    FieldInfo f;
    f.name = std::move(name);
    f.kind = FieldKind::ObjectList;
    f.set = [access](Component& c, const FieldValue& v) { access(static_cast<T&>(c)) = v.objects; };
    f.get = [access](const Component& c) {
      FieldValue v;
      v.kind = FieldKind::ObjectList;
      v.objects = access(const_cast<T&>(static_cast<const T&>(c)));
      return v;
    };
    return field(std::move(f));
  }
  // A shared material kept by name in a text member (or a list of them): scene files
  // write the material's name, and tools know the field holds a material.
  template <class B>
  requires std::is_base_of_v<B, T> TypeBuilder& materialField(std::string name, std::string B::*member) {
    field(std::move(name), member);
    info_.fields.back().kind = FieldKind::Material;
    return *this;
  }
  template <class B>
  requires std::is_base_of_v<B, T> TypeBuilder& materialListField(std::string name,
                                                                  std::vector<std::string> B::*member) {
    field(std::move(name), member);
    info_.fields.back().kind = FieldKind::MaterialList;
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)()) {
    info_.operations.push_back(
        {std::move(name), ArgKind::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(bool)) { return opWith<bool>(std::move(name), ArgKind::Bool, fn); }
  TypeBuilder& op(std::string name, void (T::*fn)(int)) { return opWith<int>(std::move(name), ArgKind::Int, fn); }
  TypeBuilder& op(std::string name, void (T::*fn)(float)) { return opWith<float>(std::move(name), ArgKind::Float, fn); }
  TypeBuilder& op(std::string name, void (T::*fn)(std::string)) {
    return opWith<std::string>(std::move(name), ArgKind::Text, fn);
  }
  TypeBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
    info_.operations.push_back({std::move(name), ArgKind::Text, [fn](Component& c, const OpArg& a) {
                                  (static_cast<T&>(c).*fn)(std::get<std::string>(a));
                                }});
    return *this;
  }
  TypeBuilder& routine(std::string name, Routine (T::*fn)()) {
    info_.routines.push_back({std::move(name), [fn](Component& c) { return (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  // Inherit the fields and operations registered for a base class.
  template <class B>
  TypeBuilder& base();

 private:
  template <class A, class F>
  TypeBuilder& opWith(std::string name, ArgKind kind, F fn) {
    info_.operations.push_back(
        {std::move(name), kind, [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<A>(a)); }});
    return *this;
  }
  Registry& registry_;
  TypeInfo& info_;
};

class Registry {
 public:
  template <class T>
  TypeBuilder<T> add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo& info = insert(std::move(name), typeid(T));
    info.frameCallbacks = frameCallbacksOf<T>();
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.create = [] {
        std::unique_ptr<Component> c = std::make_unique<T>();
        c->frameCallbacks_ = frameCallbacksOf<T>();
        return c;
      };
    return TypeBuilder<T>(*this, info);
  }
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  const TypeInfo* typeOf(const Component& c) const { return find(typeid(c)); }
  std::vector<std::string> names() const;
  // Every registered type, in registration order.
  std::vector<const TypeInfo*> types() const;
  // NAME's constant; setting it again replaces it.
  void addConstant(std::string name, ConstantValue value);
  const std::vector<std::pair<std::string, ConstantValue>>& constants() const { return constants_; }
  // Makes a registered component; null when the name is unknown.
  std::unique_ptr<Component> create(std::string_view name) const;

  // Looks up fields and operations through the base chain.
  static const FieldInfo* findField(const TypeInfo& t, std::string_view name);
  static const OperationInfo* findOperation(const TypeInfo& t, std::string_view name);
  static const RoutineInfo* findRoutine(const TypeInfo& t, std::string_view name);

 private:
  TypeInfo& insert(std::string name, std::type_index type);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::vector<std::pair<std::string, ConstantValue>> constants_;
};

// A field read and written through code of T rather than a plain member: SET takes
// (T&, const FieldValue&), GET fills a FieldValue from a const T&.
template <class T, class Set, class Get>
FieldInfo computedField(std::string name, FieldKind kind, Set set, Get get) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = kind;
  f.set = [set](Component& c, const FieldValue& v) { set(static_cast<T&>(c), v); };
  f.get = [get, kind](const Component& c) {
    FieldValue v;
    v.kind = kind;
    get(static_cast<const T&>(c), v);
    return v;
  };
  return f;
}

// The process-wide registry (type descriptions are static data, not run state).
Registry& registry();

// Calls an operation by name with an argument converted as the operation needs.
// Returns an error text, empty on success.
std::string callOperation(Component& c, std::string_view name, const OpArg& arg);

namespace detail {

template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static void set(bool& m, const FieldValue& v) { m = v.b; }
  static void get(const bool& m, FieldValue& v) { v.b = m; }
};
template <>
struct FieldTraits<int> {
  static constexpr FieldKind kind = FieldKind::Int;
  static void set(int& m, const FieldValue& v) { m = v.i; }
  static void get(const int& m, FieldValue& v) { v.i = m; }
};
template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::Float;
  static void set(float& m, const FieldValue& v) { m = v.f; }
  static void get(const float& m, FieldValue& v) { v.f = m; }
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::Text;
  static void set(std::string& m, const FieldValue& v) { m = v.s; }
  static void get(const std::string& m, FieldValue& v) { v.s = m; }
};
template <>
struct FieldTraits<Vec2> {
  static constexpr FieldKind kind = FieldKind::Vec2;
  static void set(Vec2& m, const FieldValue& v) { m = v.v2; }
  static void get(const Vec2& m, FieldValue& v) { v.v2 = m; }
};
template <>
struct FieldTraits<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
  static void set(Vec3& m, const FieldValue& v) { m = v.v3; }
  static void get(const Vec3& m, FieldValue& v) { v.v3 = m; }
};
template <>
struct FieldTraits<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static void set(Color& m, const FieldValue& v) { m = v.color; }
  static void get(const Color& m, FieldValue& v) { v.color = m; }
};
template <>
struct FieldTraits<GameObject*> {
  static constexpr FieldKind kind = FieldKind::Object;
  static void set(GameObject*& m, const FieldValue& v) { m = v.object; }
  static void get(GameObject* const& m, FieldValue& v) { v.object = m; }
};
template <>
struct FieldTraits<std::vector<bool>> {
  static constexpr FieldKind kind = FieldKind::BoolList;
  static void set(std::vector<bool>& m, const FieldValue& v) { m = v.bools; }
  static void get(const std::vector<bool>& m, FieldValue& v) { v.bools = m; }
};
template <>
struct FieldTraits<std::vector<int>> {
  static constexpr FieldKind kind = FieldKind::IntList;
  static void set(std::vector<int>& m, const FieldValue& v) { m = v.ints; }
  static void get(const std::vector<int>& m, FieldValue& v) { v.ints = m; }
};
template <>
struct FieldTraits<std::vector<float>> {
  static constexpr FieldKind kind = FieldKind::FloatList;
  static void set(std::vector<float>& m, const FieldValue& v) { m = v.floats; }
  static void get(const std::vector<float>& m, FieldValue& v) { v.floats = m; }
};
template <>
struct FieldTraits<std::vector<std::string>> {
  static constexpr FieldKind kind = FieldKind::TextList;
  static void set(std::vector<std::string>& m, const FieldValue& v) { m = v.texts; }
  static void get(const std::vector<std::string>& m, FieldValue& v) { v.texts = m; }
};
template <>
struct FieldTraits<std::vector<Vec3>> {
  static constexpr FieldKind kind = FieldKind::Vec3List;
  static void set(std::vector<Vec3>& m, const FieldValue& v) { m = v.vec3s; }
  static void get(const std::vector<Vec3>& m, FieldValue& v) { v.vec3s = m; }
};
template <>
struct FieldTraits<std::vector<GameObject*>> {
  static constexpr FieldKind kind = FieldKind::ObjectList;
  static void set(std::vector<GameObject*>& m, const FieldValue& v) { m = v.objects; }
  static void get(const std::vector<GameObject*>& m, FieldValue& v) { v.objects = m; }
};
// A pointer to a component type C: resolved on the referenced object.
template <class C>
struct FieldTraits<C*> {
  static_assert(std::is_base_of_v<Component, C>, "pointer fields hold objects or components");
  static constexpr FieldKind kind = FieldKind::ComponentRef;
  static void set(C*& m, const FieldValue& v) { m = dynamic_cast<C*>(v.component); }
  static void get(C* const& m, FieldValue& v) {
    v.component = m;
    v.object = m ? &m->gameObject() : nullptr;
  }
  static Component* resolve(GameObject& o) { return o.getComponent<C>(); }
};
template <class C>
struct FieldTraits<std::vector<C*>> {
  static_assert(std::is_base_of_v<Component, C>, "pointer lists hold objects or components");
  static constexpr FieldKind kind = FieldKind::ComponentList;
  static void set(std::vector<C*>& m, const FieldValue& v) {
    m.clear();
    for (Component* c : v.components) m.push_back(dynamic_cast<C*>(c));
  }
  static void get(const std::vector<C*>& m, FieldValue& v) {
    v.components.assign(m.begin(), m.end());
    for (C* c : m) v.objects.push_back(c ? &c->gameObject() : nullptr);
  }
  static Component* resolve(GameObject& o) { return o.getComponent<C>(); }
};

template <>
struct FieldTraits<std::vector<Binding>> {
  static constexpr FieldKind kind = FieldKind::BindingList;
  static void set(std::vector<Binding>& m, const FieldValue& v) { m = v.bindings; }
  static void get(const std::vector<Binding>& m, FieldValue& v) { v.bindings = m; }
};

// The component class a member of type M refers to: C for C* and std::vector<C*>.
template <class M>
struct HeldComponent {
  static std::type_index type() { return typeid(void); }
};
template <class C>
requires std::is_base_of_v<Component, C>
struct HeldComponent<C*> {
  static std::type_index type() { return typeid(C); }
};
template <class C>
requires std::is_base_of_v<Component, C>
struct HeldComponent<std::vector<C*>> {
  static std::type_index type() { return typeid(C); }
};

template <class X>
concept HasResolve = requires(GameObject& o) {
  X::resolve(o);
};

}  // namespace detail

// A field of kind M whose storage ACCESS finds in the component (a member of a member,
// an array entry): ACCESS takes Component& and returns M&.
template <class M, class F>
FieldInfo accessorField(std::string name, F access) {
  using Traits = detail::FieldTraits<M>;
  FieldInfo f;
  f.name = std::move(name);
  f.kind = Traits::kind;
  f.refType = detail::HeldComponent<M>::type();
  if constexpr (detail::HasResolve<Traits>) f.resolve = &Traits::resolve;
  f.set = [access](Component& c, const FieldValue& v) { Traits::set(access(c), v); };
  f.get = [access](const Component& c) {
    FieldValue v;
    v.kind = Traits::kind;
    Traits::get(access(const_cast<Component&>(c)), v);
    return v;
  };
  return f;
}

template <class T>
template <class M, class B>
requires std::is_base_of_v<B, T> TypeBuilder<T>
&TypeBuilder<T>::field(std::string name, M B::*member) {
  using Traits = detail::FieldTraits<M>;
  FieldInfo f;
  f.name = std::move(name);
  f.kind = Traits::kind;
  if constexpr (detail::HasResolve<Traits>) f.resolve = &Traits::resolve;
  f.refType = detail::HeldComponent<M>::type();
  f.set = [member](Component& c, const FieldValue& v) { Traits::set(static_cast<T&>(c).*member, v); };
  f.get = [member, kind = Traits::kind](const Component& c) {
    FieldValue v;
    v.kind = kind;
    Traits::get(static_cast<const T&>(c).*member, v);
    return v;
  };
  info_.fields.push_back(std::move(f));
  return *this;
}

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::base() {
  static_assert(std::is_base_of_v<B, T>);
  info_.base = registry_.find(typeid(B));
  return *this;
}

}  // namespace engine::core
