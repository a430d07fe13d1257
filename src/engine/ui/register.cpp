/*
 * Gathers the UI component types' own registration functions behind one call, so start-up code
 * need not know which types the UI has.
 */
#include "engine/ui/register.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/gui_label.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

void registerComponents() {
  registerCanvas();
  registerGuiLabel();
  registerRectTransform();
  registerImage();
  registerText();
  registerSlider();
  registerButton();
}

}  // namespace engine::ui
