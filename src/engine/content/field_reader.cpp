/*
 * Turns parsed JSON values into the engine's field values, throwing ContentFault with the value's
 * JSON path when one does not fit. Callers pass that path in WHERE, and the list and vector
 * readers extend it by the entry's index, so a fault points at the entry and not at the list.
 * readPlainValue picks the reader by field kind; kinds that name other objects are left to the
 * scene builder, which tells them apart with isReferenceKind.
 */
#include "engine/content/detail/field_reader.hpp"

#include <cmath>
#include <limits>

namespace engine::content::detail {

namespace {

[[noreturn]] void wrong(const Json& v, const std::string& where, const std::string& wanted) {
  throw ContentFault{where, "expected " + wanted + ", got " + describe(v)};
}

// Hands back V itself, so a loop can check the shape and take the size in one expression.
const Json& listOf(const Json& v, const std::string& where, const std::string& wanted) {
  if (!v.is_array()) wrong(v, where, "a list of " + wanted);
  return v;
}

core::Vec2 readVec2(const Json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 2) wrong(v, where, "[x, y]");
  return {readFloat(v[0], childPath(where, 0)), readFloat(v[1], childPath(where, 1))};
}

// -1 marks a character that is no hex digit; 'b' and 'B' both give 11.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

core::Color readHexColor(const Json& v, const std::string& where) {
  std::string s = v.get<std::string>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') wrong(v, where, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  // Alpha starts at 1, so the seven-character form is opaque.
  float channels[4] = {1, 1, 1, 1};
  // Steps over the digit pairs behind the '#': in "#FF8000", i = 2 reads '8' and '0', giving 128 /
  // 255, about 0.5, for channels[1].
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    int hi = hexDigit(s[i + 1]), lo = s.size() > i + 2 ? hexDigit(s[i + 2]) : -1;
    if (hi < 0 || lo < 0) wrong(v, where, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

core::Color readColor(const Json& v, const std::string& where) {
  if (v.is_string()) return readHexColor(v, where);
  if (!v.is_array() || v.size() < 3 || v.size() > 4) wrong(v, where, "a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
  core::Color c;
  c.r = readFloat(v[0], childPath(where, 0));
  c.g = readFloat(v[1], childPath(where, 1));
  c.b = readFloat(v[2], childPath(where, 2));
  if (v.size() == 4) c.a = readFloat(v[3], childPath(where, 3));
  return c;
}

}  // namespace

bool isReferenceKind(core::FieldKind kind) {
  using K = core::FieldKind;
  return kind == K::Object || kind == K::ComponentRef || kind == K::ObjectList || kind == K::ComponentList ||
         kind == K::BindingList;
}

bool readBool(const Json& v, const std::string& where) {
  if (!v.is_boolean()) wrong(v, where, "true or false");
  return v.get<bool>();
}

int readInt(const Json& v, const std::string& where) {
  if (v.is_number_integer()) {
    auto n = v.get<std::int64_t>();
    // An unsigned value past the int64 range wraps when read as signed: 18446744073709551615 would
    // come out as -1 and pass the test below, so it is caught here first.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      wrong(v, where, "a whole number that fits an int");
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
      wrong(v, where, "a whole number that fits an int");
    return static_cast<int>(n);
  }
  // 3.0 ends here too: the parser stores it as a float, and no rounding is done.
  wrong(v, where, "a whole number");
}

float readFloat(const Json& v, const std::string& where) {
  if (!v.is_number()) wrong(v, where, "a number");
  double d = v.get<double>();
  // Tested as a double before the cast: 1e39 is a fine double but lies past the float maximum of
  // about 3.4e38. Whole numbers are accepted as well.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    wrong(v, where, "a number that fits a float");
  return static_cast<float>(d);
}

std::string readText(const Json& v, const std::string& where) {
  if (!v.is_string()) wrong(v, where, "a text");
  return v.get<std::string>();
}

core::Vec3 readVec3(const Json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 3) wrong(v, where, "[x, y, z]");
  return {readFloat(v[0], childPath(where, 0)), readFloat(v[1], childPath(where, 1)),
          readFloat(v[2], childPath(where, 2))};
}

core::FieldValue readPlainValue(core::FieldKind kind, const Json& v, const std::string& where) {
  using K = core::FieldKind;
  core::FieldValue out;
  out.kind = kind;
  switch (kind) {
    case K::Bool:
      out.b = readBool(v, where);
      break;
    case K::Int:
      out.i = readInt(v, where);
      break;
    case K::Float:
      out.f = readFloat(v, where);
      break;
    case K::Text:
    // Both kinds share the text slot; out.kind tells them apart.
    case K::Material:
      out.s = readText(v, where);
      break;
    case K::Vec2:
      out.v2 = readVec2(v, where);
      break;
    case K::Vec3:
      out.v3 = readVec3(v, where);
      break;
    case K::Color:
      out.color = readColor(v, where);
      break;
    case K::BoolList:
      // listOf sits in the loop condition, so a value that is no list is refused before v[i] is
      // reached, and an empty list leaves the result empty.
      for (std::size_t i = 0; i < listOf(v, where, "true or false").size(); ++i)
        out.bools.push_back(readBool(v[i], childPath(where, i)));
      break;
    case K::IntList:
      for (std::size_t i = 0; i < listOf(v, where, "whole numbers").size(); ++i)
        out.ints.push_back(readInt(v[i], childPath(where, i)));
      break;
    case K::FloatList:
      for (std::size_t i = 0; i < listOf(v, where, "numbers").size(); ++i)
        out.floats.push_back(readFloat(v[i], childPath(where, i)));
      break;
    case K::TextList:
    case K::MaterialList:
      for (std::size_t i = 0; i < listOf(v, where, "texts").size(); ++i)
        out.texts.push_back(readText(v[i], childPath(where, i)));
      break;
    case K::Vec3List:
      for (std::size_t i = 0; i < listOf(v, where, "[x, y, z]").size(); ++i)
        out.vec3s.push_back(readVec3(v[i], childPath(where, i)));
      break;
    default:
      // Reached when a caller skips isReferenceKind; such values need the scene's objects to
      // resolve.
      throw ContentFault{where, "a reference field read as a plain value"};
  }
  return out;
}

}  // namespace engine::content::detail
