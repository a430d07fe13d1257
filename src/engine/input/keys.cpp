/*
 * Translates between keys and their lower-case text names through one table that serves both
 * directions.
 */
#include "engine/input/keys.hpp"

#include <array>
#include <cctype>
#include <string>

namespace engine::input {

namespace {

// A name's index is its Key value, so the order must match the enum: "a" sits at 13, as Key::A
// does.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "escape", "enter", "space", "backspace", "tab", "up", "down", "left", "right", "lshift", "rshift", "lctrl", "rctrl",
    "a",      "b",     "c",     "d",         "e",   "f",  "g",    "h",    "i",     "j",      "k",      "l",     "m",
    "n",      "o",     "p",     "q",         "r",   "s",  "t",    "u",    "v",     "w",      "x",      "y",     "z",
    "0",      "1",     "2",     "3",         "4",   "5",  "6",    "7",    "8",     "9",      "f1",     "f2",    "f3",
    "f4",     "f5",    "f6",    "f7",        "f8",  "f9", "f10",  "f11",  "f12"};

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<Key>(i);
  return std::nullopt;
}

// Values outside the table, such as Key::Count, give "?", which keyFromName does not turn back
// into a key.
std::string_view keyName(Key key) {
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : "?";
}

}  // namespace engine::input
