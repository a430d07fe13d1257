// Graphic: what a canvas draws and what pointer events hit (images and texts). A
// graphic is a hit target when it is a raycast target, enabled and on an active object.
// A subclass that overrides onEnable or onDisable calls Graphic's, which keep the
// UI registry's list of live graphics.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/reflection.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

class RectTransform;

class Graphic : public core::Component {
 public:
  core::Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  // The rect transform on the same object, or null (then the graphic neither draws nor hits).
  RectTransform* rectTransform() const;
  // The colour to draw with: the colour tinted by a button on the same object
  // (pressed or not interactable); the colour field itself never changes.
  core::Color drawColor() const;
  bool hitTarget() const;
  void onEnable() override;
  void onDisable() override;
};

// The fields every graphic class registers with its own.
template <class T>
void graphicFields(core::TypeBuilder<T>& b) {
  b.field("color", &T::color).field("raycastTarget", &T::raycastTarget);
}

}  // namespace engine::ui
