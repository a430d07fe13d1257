// Textures made in code: the fine grain that world surfaces multiply with their
// colours, the UI's panels and buttons (nine-slice) and the HUD icons. Icons are white
// shapes with a soft dark edge, so an image's colour tints them and they read on any
// background; the coin keeps its gold.
#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.hpp"

namespace game::art {

using engine::render::Texture;

// The sizes the makers below paint, so sprites are laid out before any is made.
constexpr int kGrainSize = 128;
constexpr int kIconSize = 128;
constexpr int kCircleSize = 128;
constexpr int kPanelSize = 64;
constexpr int kBarWidth = 64, kBarHeight = 32;

Texture surfaceGrain(float amount, unsigned seed);
Texture uiPanel();
Texture uiButton();
Texture uiCircle();
Texture uiBar();

// The HUD icons by name: "icon_pedal_gas", "icon_pedal_brake", "icon_arrow_left",
// "icon_arrow_right", "icon_arrow_up", "icon_arrow_down", "icon_steering_wheel",
// "icon_horn", "icon_pause", "icon_camera", "icon_sound_on", "icon_sound_off",
// "icon_coin", "icon_lock".
const std::vector<std::string>& iconNames();
// Throws std::invalid_argument naming the icon when NAME is not one of them.
Texture icon(const std::string& name);

}  // namespace game::art
