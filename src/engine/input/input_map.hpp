// The input map: which keys, gamepad buttons and gamepad axes work each named action.
// One table serves every reader (the input layer's axes and tilt stand-ins, the
// driving input, the HUD's shortcuts), so a binding is written once. The engine's own
// map holds the device axes and the back key; an application installs its fuller
// table, which every Input made afterwards uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keys.hpp"

namespace engine::input {

class Input;

struct Binding {
  std::string action;
  // Keys that push the action to 1; for an axis, NEGATIVE keys push it to -1.
  std::vector<Key> keys;
  std::vector<Key> negative;
  std::vector<GamepadButton> buttons;
  // A stick or trigger that works the action where no key or button does.
  std::optional<GamepadAxis> axis;
};

class InputMap {
 public:
  InputMap() = default;
  explicit InputMap(std::vector<Binding> bindings) : bindings_(std::move(bindings)) {}

  const std::vector<Binding>& bindings() const { return bindings_; }
  const Binding* find(std::string_view action) const;

  // -1 to 1: the keys when one is held (positive minus negative), else the gamepad
  // buttons as 1, else the axis (0 without a gamepad).
  float value(const Input& in, std::string_view action) const;
  bool held(const Input& in, std::string_view action) const;
  bool pressedThisFrame(const Input& in, std::string_view action) const { return edge(in, action, true); }
  bool releasedThisFrame(const Input& in, std::string_view action) const { return edge(in, action, false); }

 private:
  bool edge(const Input& in, std::string_view action, bool pressed) const;
  std::vector<Binding> bindings_;
};

// "Horizontal" (left/right, A/D, left stick), "Vertical" (down/up, S/W, left stick)
// and "Back" (Escape, the gamepad's Back button).
const InputMap& engineInputMap();
// The map every Input made from now on starts with; the engine's own until set.
void setDefaultInputMap(InputMap map);
const InputMap& defaultInputMap();

// How a key and a gamepad button are named to the player: "Left Ctrl", "Enter", "W".
std::string keyLabel(Key key);
std::string_view buttonLabel(GamepadButton button);
std::string_view axisLabel(GamepadAxis axis);

}  // namespace engine::input
