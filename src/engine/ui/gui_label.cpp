/*
 * Submits the component's fields as one immediate-mode label on each onGUI call, so edits to them
 * show up with the next call; alignment and font keep the LabelStyle defaults.
 */
#include "engine/ui/gui_label.hpp"

#include "engine/core/reflection.hpp"
#include "engine/ui/gui.hpp"

namespace engine::ui {

void GuiLabel::onGUI() {
  gui::LabelStyle style;
  style.fontSize = fontSize;
  style.color = color;
  gui::label({position.x, position.y, size.x, size.y}, text, style);
}

void registerGuiLabel() {
  core::registry()
      .add<GuiLabel>("GuiLabel")
      .field("text", &GuiLabel::text)
      .field("position", &GuiLabel::position)
      .field("size", &GuiLabel::size)
      .field("fontSize", &GuiLabel::fontSize)
      .field("color", &GuiLabel::color);
}

}  // namespace engine::ui
