// Keys, gamepad axes and buttons as the engine names them; back ends translate their
// device codes into these, scenarios name them in text ("escape", "w", "f11").
#pragma once

#include <optional>
#include <string_view>

namespace engine::input {

enum class Key {
  Escape,  // the device back key
  Enter,
  Space,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  LeftShift,
  RightShift,
  LeftCtrl,
  RightCtrl,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// "escape", "enter", "space", "backspace", "tab", "up", "down", "left", "right",
// "lshift", "rshift", "lctrl", "rctrl", "a".."z", "0".."9", "f1".."f12"; any case.
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

// Face buttons in the common layout: A bottom, B right, X left, Y top.
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  LeftStick,
  RightStick,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

}  // namespace engine::input
