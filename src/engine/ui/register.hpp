// Registers the UI components with the core registry ("Canvas", "RectTransform",
// "Image", "Text", "Slider", "Button", "GuiLabel") so scene files carry them with every field.
#pragma once

namespace engine::ui {

void registerComponents();

}  // namespace engine::ui
