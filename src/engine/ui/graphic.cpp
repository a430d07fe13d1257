/*
 * Tints a graphic with a button on its own object and keeps it listed as live UI while enabled.
 * Components are looked up at every call, so none is cached here.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

core::Color Graphic::drawColor() const {
  const Button* b = gameObject().getComponent<Button>();
  if (!b) return color;
  core::Color t = b->tint();
  // Alpha multiplies too: 0.5 under a tint of 0.8 draws as 0.4.
  return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

void Graphic::onEnable() { listLiveUi(*this, true); }
void Graphic::onDisable() { listLiveUi(*this, false); }

bool Graphic::hitTarget() const { return raycastTarget && isActiveAndEnabled() && rectTransform() != nullptr; }

}  // namespace engine::ui
