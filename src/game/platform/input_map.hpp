// The game's input map: every key, gamepad button and axis that drives a vehicle or
// works a HUD button, in one table. The input layer's axes and tilt stand-ins, the
// driving input and the HUD's key shortcuts all read it, and the README's key table
// is checked against it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_map.hpp"

namespace game::platform {

namespace action {
inline constexpr std::string_view kSteer = "Horizontal";
inline constexpr std::string_view kGas = "Gas";
inline constexpr std::string_view kBrake = "Brake";
inline constexpr std::string_view kHoldBrake = "HoldBrake";
inline constexpr std::string_view kHandbrake = "Handbrake";
inline constexpr std::string_view kHorn = "Horn";
inline constexpr std::string_view kCamera = "Camera";
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kResume = "Resume";
inline constexpr std::string_view kGo = "Go";
inline constexpr std::string_view kBack = "Back";
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kRestart = "Restart";
inline constexpr std::string_view kPrevious = "Previous";
inline constexpr std::string_view kNext = "Next";
inline constexpr std::string_view kFocusUp = "FocusUp";
inline constexpr std::string_view kFocusDown = "FocusDown";
inline constexpr std::string_view kBuy = "Buy";
inline constexpr std::string_view kSearch = "Search";
inline constexpr std::string_view kRace = "Race";
}  // namespace action

const engine::input::InputMap& inputMap();

// How the player is told about an action: the README's row and the on-screen control
// that does the same.
struct ActionHelp {
  std::string_view action;
  std::string_view what;
  std::string_view onScreen;
};
const std::vector<ActionHelp>& actionHelp();

// The keys of an action as the player reads them: "Left Ctrl", "Up / W", and for a
// steering axis "Left / Right, A / D".
std::string keysText(const engine::input::Binding& b);
// Its gamepad buttons or axis: "B", "right trigger".
std::string padText(const engine::input::Binding& b);
// The key a HUD button names beside it: the action's first key.
std::string keyHint(std::string_view action);

// Makes the game's map the one every input starts with, and this run's.
void installInputMap();

}  // namespace game::platform
