/*
 * Binds action names to keys, gamepad buttons and axes, and words those bindings for the player.
 * One table, built on the first request and shared by reference afterwards, feeds both the lookup
 * by name and the installation into the input layer. The help rows are a second table, tied to the
 * first only by the action names, so a renamed or added action has to be carried over to both. The
 * text helpers work on a single binding and keep no state.
 */
#include "game/platform/input_map.hpp"

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"

namespace game::platform {

using engine::input::Binding;
using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::Key;

const engine::input::InputMap& inputMap() {
  // Each row gives the name, the positive keys, the negative keys, the gamepad buttons and the
  // optional axis. Keys are shared on purpose across actions that different screens read: R is
  // both Resume and Race, and Up is Gas, FocusUp and the positive side of Vertical. The map itself
  // resolves no such clash, so whoever reads an action must know whether it applies at that
  // moment.
  static const engine::input::InputMap map({
      {std::string(action::kSteer), {Key::Right, Key::D}, {Key::Left, Key::A}, {}, GamepadAxis::LeftX},
      {"Vertical", {Key::Up, Key::W}, {Key::Down, Key::S}, {}, GamepadAxis::LeftY},
      {std::string(action::kGas), {Key::Up, Key::W}, {}, {}, GamepadAxis::RightTrigger},
      {std::string(action::kBrake), {Key::Down, Key::S}, {}, {}, GamepadAxis::LeftTrigger},
      {std::string(action::kHoldBrake), {Key::Space}, {}, {GamepadButton::X}, std::nullopt},
      {std::string(action::kHandbrake), {Key::LeftCtrl}, {}, {GamepadButton::B}, std::nullopt},
      {std::string(action::kHorn), {Key::H}, {}, {GamepadButton::Y}, std::nullopt},
      {std::string(action::kCamera), {Key::C}, {}, {GamepadButton::RightShoulder}, std::nullopt},
      {std::string(action::kPause), {Key::P}, {}, {GamepadButton::Start}, std::nullopt},
      {std::string(action::kResume), {Key::R}, {}, {GamepadButton::Start}, std::nullopt},
      {std::string(action::kGo), {Key::Enter}, {}, {GamepadButton::A}, std::nullopt},
      {std::string(action::kBack), {Key::Escape}, {}, {GamepadButton::Back}, std::nullopt},
      {std::string(action::kMenu), {Key::M}, {}, {GamepadButton::LeftStick}, std::nullopt},
      {std::string(action::kRestart), {Key::T}, {}, {GamepadButton::LeftShoulder}, std::nullopt},
      {std::string(action::kPrevious), {Key::Left, Key::A}, {}, {GamepadButton::DpadLeft}, std::nullopt},
      {std::string(action::kNext), {Key::Right, Key::D}, {}, {GamepadButton::DpadRight}, std::nullopt},
      {std::string(action::kFocusUp), {Key::Up}, {}, {GamepadButton::DpadUp}, std::nullopt},
      {std::string(action::kFocusDown), {Key::Down}, {}, {GamepadButton::DpadDown}, std::nullopt},
      {std::string(action::kBuy), {Key::B}, {}, {GamepadButton::Y}, std::nullopt},
      {std::string(action::kSearch), {Key::S}, {}, {GamepadButton::X}, std::nullopt},
      {std::string(action::kRace), {Key::R}, {}, {GamepadButton::Start}, std::nullopt},
  });
  return map;
}

const std::vector<ActionHelp>& actionHelp() {
  // Vertical is the one action of the map without a row here. The rows hold string views, which
  // stay valid because they point at literals and constants.
  static const std::vector<ActionHelp> help = {
      {action::kGas, "Accelerate", "gas pedal"},
      {action::kBrake, "Brake; held at a standstill, reverse", "brake pedal"},
      {action::kSteer, "Steer", "arrow buttons, tilt or the steering wheel"},
      {action::kHoldBrake, "Brake and hold (never reverses)", "none"},
      {action::kHandbrake, "Handbrake", "handbrake button"},
      {action::kHorn, "Horn", "horn button"},
      {action::kCamera, "Camera view", "camera button"},
      {action::kPause, "Pause", "pause button"},
      {action::kResume, "Resume", "Resume button"},
      {action::kGo, "Drive on after a stop, Next level", "Go / Next buttons"},
      {action::kBack, "Back (menus; a level's pause, complete and fail panels)", "back, Levels or Menu button"},
      {action::kMenu, "Main menu (a transport or parking level's pause, complete and fail panels)", "Menu button"},
      {action::kRestart, "Restart the level (a level's pause, complete and fail panels)", "Restart button"},
      {action::kPrevious,
       "Previous bus or route level (garage, vehicle shop, route menu); menu highlight left, or the highlighted slider "
       "down",
       "left arrow"},
      {action::kNext,
       "Next bus or route level (garage, vehicle shop, route menu); menu highlight right, or the highlighted slider up",
       "right arrow"},
      {action::kFocusUp, "Menu highlight up", "none"},
      {action::kFocusDown, "Menu highlight down", "none"},
      {action::kBuy, "Buy the bus on view (garage, vehicle shop)", "price or Buy button"},
      {action::kSearch, "Search a rival (route menu)", "Search button"},
      {action::kRace, "Race the rival (route menu)", "Race button"},
  };
  return help;
}

std::string keysText(const Binding& b) {
  std::string out;
  for (size_t i = 0; i < b.keys.size(); ++i) {
    // A one-way action lists alternatives, so its keys are split by a slash; a two-way axis lists
    // pairs, so a comma parts them. Horizontal has keys Right, D and negatives Left, A: the first
    // pass writes Left / Right, the second adds the comma and A / D. Pairing goes by index, so a
    // negative key beyond the number of positive keys would not be shown.
    if (!out.empty()) out += b.negative.empty() ? " / " : ", ";
    if (i < b.negative.size()) out += engine::input::keyLabel(b.negative[i]) + " / ";
    out += engine::input::keyLabel(b.keys[i]);
  }
  return out;
}

std::string padText(const Binding& b) {
  std::string out;
  for (GamepadButton g : b.buttons) {
    if (!out.empty()) out += " / ";
    out += engine::input::buttonLabel(g);
  }
  // The axis comes after the buttons, and a binding with neither gives an empty text.
  if (b.axis) {
    if (!out.empty()) out += " / ";
    out += engine::input::axisLabel(*b.axis);
  }
  return out;
}

std::string keyHint(std::string_view name) {
  const Binding* b = inputMap().find(name);
  // An unknown action or one without keys gives an empty hint. Gas, bound to Up and W, hints Up,
  // so the order of keys in the table decides what the button shows.
  return b && !b->keys.empty() ? engine::input::keyLabel(b->keys.front()) : std::string();
}

void installInputMap() {
  engine::input::setDefaultInputMap(inputMap());
  // The default is set first and needs no runtime; the current input is changed only when a
  // runtime exists.
  if (engine::core::Runtime::currentOrNull()) engine::input::input().setMap(inputMap());
}

}  // namespace game::platform
