/*
 * Turns named actions into numbers and yes/no answers by finding a binding and asking an Input
 * about the keys, buttons and axis it lists. Readings all start from find, and an action without a
 * binding gives 0 or false instead of failing. The default map is one static that starts as a copy
 * of the engine's table and can be replaced whole. Separate label functions give the player's
 * names for keys, buttons and axes.
 */
#include "engine/input/input_map.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/input/input.hpp"

namespace engine::input {

namespace {

bool anyKey(const Input& in, const std::vector<Key>& keys) {
  return std::any_of(keys.begin(), keys.end(), [&](Key k) { return in.keyHeld(k); });
}

bool anyButton(const Input& in, const std::vector<GamepadButton>& buttons) {
  return std::any_of(buttons.begin(), buttons.end(), [&](GamepadButton b) { return in.gamepadHeld(b); });
}

// Being a copy, it leaves the engine's own table untouched when an application replaces the
// default.
InputMap& installed() {
  static InputMap map = engineInputMap();
  return map;
}

}  // namespace

// Names match exactly, case included, and the first of two bindings for the same action wins. The
// pointer leads into bindings_, so it is valid only while the map keeps that table.
const Binding* InputMap::find(std::string_view action) const {
  for (const Binding& b : bindings_)
    if (b.action == action) return &b;
  return nullptr;
}

float InputMap::value(const Input& in, std::string_view action) const {
  const Binding* b = find(action);
  if (!b) return 0;
  // Opposite keys cancel: with Left and Right both held this is 1 - 1 = 0, and the buttons and
  // axis below decide as if no key were down.
  float keys = (anyKey(in, b->keys) ? 1.0f : 0.0f) - (anyKey(in, b->negative) ? 1.0f : 0.0f);
  if (keys != 0) return keys;
  if (anyButton(in, b->buttons)) return 1;
  if (b->axis) return in.gamepadAxisValue(*b->axis);
  return 0;
}

// Negative keys and the axis do not count: with only Left held, "Horizontal" has the value -1 but
// is not held.
bool InputMap::held(const Input& in, std::string_view action) const {
  const Binding* b = find(action);
  return b && (anyKey(in, b->keys) || anyButton(in, b->buttons));
}

bool InputMap::edge(const Input& in, std::string_view action, bool pressed) const {
  const Binding* b = find(action);
  if (!b) return false;
  // Each key reports its own edge, so pressing Right while D is still down counts as a new press
  // of "Horizontal".
  for (Key k : b->keys)
    if (pressed ? in.keyPressedThisFrame(k) : in.keyReleasedThisFrame(k)) return true;
  for (GamepadButton g : b->buttons)
    if (pressed ? in.gamepadPressedThisFrame(g) : in.gamepadReleasedThisFrame(g)) return true;
  return false;
}

const InputMap& engineInputMap() {
  static const InputMap map({
      {"Horizontal", {Key::Right, Key::D}, {Key::Left, Key::A}, {}, GamepadAxis::LeftX},
      {"Vertical", {Key::Up, Key::W}, {Key::Down, Key::S}, {}, GamepadAxis::LeftY},
      {"Back", {Key::Escape}, {}, {GamepadButton::Back}, std::nullopt},
  });
  return map;
}

// Assigns into the same static object: references from defaultInputMap see the new table, but
// Binding pointers found in the old one go stale.
void setDefaultInputMap(InputMap map) { installed() = std::move(map); }
const InputMap& defaultInputMap() { return installed(); }

std::string keyLabel(Key key) {
  switch (key) {
    case Key::LeftShift:
      return "Left Shift";
    case Key::RightShift:
      return "Right Shift";
    case Key::LeftCtrl:
      return "Left Ctrl";
    case Key::RightCtrl:
      return "Right Ctrl";
    default:
      break;
  }
  std::string name(keyName(key));
  if (name.size() > 1 && name[0] == 'f' && std::isdigit(static_cast<unsigned char>(name[1]))) {
    name[0] = 'F';
    return name;
  }
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string_view buttonLabel(GamepadButton button) {
  // Entries follow the order of GamepadButton, so a new button needs its label at the matching
  // position.
  static constexpr std::array<std::string_view, kGamepadButtonCount> kLabels = {"A",
                                                                                "B",
                                                                                "X",
                                                                                "Y",
                                                                                "Back",
                                                                                "Start",
                                                                                "LB",
                                                                                "RB",
                                                                                "left stick press",
                                                                                "right stick press",
                                                                                "D-pad up",
                                                                                "D-pad down",
                                                                                "D-pad left",
                                                                                "D-pad right"};
  auto i = static_cast<size_t>(button);
  return i < kLabels.size() ? kLabels[i] : "?";
}

std::string_view axisLabel(GamepadAxis axis) {
  static constexpr std::array<std::string_view, kGamepadAxisCount> kLabels = {
      "left stick", "left stick", "right stick", "right stick", "left trigger", "right trigger"};
  auto i = static_cast<size_t>(axis);
  return i < kLabels.size() ? kLabels[i] : "?";
}

}  // namespace engine::input
