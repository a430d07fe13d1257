// GuiLabel: an immediate-mode label that a scene file places without code, drawn
// every frame its object is active (a notice, a debug read-out). Its rectangle is in
// screen pixels from the top-left corner, as labels are placed.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::ui {

class GuiLabel : public core::Component {
 public:
  std::string text;
  core::Vec2 position{0, 0};  // the top-left corner
  core::Vec2 size{200, 40};
  int fontSize = 24;
  core::Color color{1, 1, 1, 1};

  void onGUI() override;
};

// Registers "GuiLabel" and its fields with the component registry.
void registerGuiLabel();

}  // namespace engine::ui
