// Field values from scene files: numbers, texts, bools, vectors, colours and their lists.
// References (objects, components, bindings) wait for the second pass of the loader.
#pragma once

#include <string>

#include "engine/content/detail/json_source.hpp"
#include "engine/core/reflection.hpp"

namespace engine::content::detail {

bool isReferenceKind(core::FieldKind kind);

// The value of a field of a plain kind; ContentFault at WHERE when V does not fit.
core::FieldValue readPlainValue(core::FieldKind kind, const Json& v, const std::string& where);

// Single values, shared with the transform and binding readers.
bool readBool(const Json& v, const std::string& where);
int readInt(const Json& v, const std::string& where);
float readFloat(const Json& v, const std::string& where);
std::string readText(const Json& v, const std::string& where);
core::Vec3 readVec3(const Json& v, const std::string& where);

}  // namespace engine::content::detail
