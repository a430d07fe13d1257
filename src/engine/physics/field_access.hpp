// Registry fields of the physics components read and written through their accessors,
// so that a change made by a scene file, a scenario or a tool reaches the physics world
// like one made by code.
#pragma once

#include <string>

#include "engine/core/reflection.hpp"

namespace engine::physics {

template <class T, class V, class Get, class Set>
core::FieldInfo property(std::string name, core::FieldKind kind, V core::FieldValue::*slot, Get get, Set set) {
  core::FieldInfo f;
  f.name = std::move(name);
  f.kind = kind;
  f.set = [set, slot](core::Component& c, const core::FieldValue& v) { set(static_cast<T&>(c), v.*slot); };
  f.get = [get, slot, kind](const core::Component& c) {
    core::FieldValue v;
    v.kind = kind;
    v.*slot = get(static_cast<const T&>(c));
    return v;
  };
  return f;
}

template <class T>
core::FieldInfo floatProp(std::string name, float (T::*get)() const, void (T::*set)(float)) {
  return property<T>(
      std::move(name), core::FieldKind::Float, &core::FieldValue::f, [get](const T& t) { return (t.*get)(); },
      [set](T& t, float v) { (t.*set)(v); });
}

template <class T>
core::FieldInfo boolProp(std::string name, bool (T::*get)() const, void (T::*set)(bool)) {
  return property<T>(
      std::move(name), core::FieldKind::Bool, &core::FieldValue::b, [get](const T& t) { return (t.*get)(); },
      [set](T& t, bool v) { (t.*set)(v); });
}

template <class T>
core::FieldInfo vecProp(std::string name, core::Vec3 (T::*get)() const, void (T::*set)(core::Vec3)) {
  return property<T>(
      std::move(name), core::FieldKind::Vec3, &core::FieldValue::v3, [get](const T& t) { return (t.*get)(); },
      [set](T& t, core::Vec3 v) { (t.*set)(v); });
}

}  // namespace engine::physics
