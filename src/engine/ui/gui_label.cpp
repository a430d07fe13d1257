#include "engine/ui/gui_label.hpp"

#include "engine/ui/gui.hpp"

namespace engine::ui {

void GuiLabel::onGUI() {
  gui::LabelStyle style;
  style.fontSize = fontSize;
  style.color = color;
  gui::label({position.x, position.y, size.x, size.y}, text, style);
}

}  // namespace engine::ui
