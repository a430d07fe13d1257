/*
 * Works out how a canvas maps its units to screen pixels and which layer it draws in. A root
 * canvas derives its scale from the screen size, and rect and layout both build on that scale; a
 * nested one takes the scale of its parent and its rect from its RectTransform. Nearly everything
 * here asks parentCanvas first, so that lookup is cached.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

const Canvas* Canvas::parentCanvas() const {
  // Found again only after the scene's tree changed.
  const std::uint64_t version = gameObject().scene().structureVersion();
  if (linksVersion_ != version) {
    core::GameObject* p = gameObject().parent();
    // The search starts at the parent object, so a canvas cannot find itself.
    parentCanvas_ = p ? p->getComponentInParent<Canvas>() : nullptr;
    linksVersion_ = version;
  }
  return parentCanvas_;
}

bool Canvas::isRoot() const { return parentCanvas() == nullptr; }

const Canvas& Canvas::layer() const {
  if (isLayer()) return *this;
  // A root is a layer, so there is a parent here and the recursion ends at the root at the latest.
  return parentCanvas()->layer();
}

void Canvas::onEnable() { listLiveUi(*this, true); }
void Canvas::onDisable() { listLiveUi(*this, false); }

float Canvas::scaleFactor() const {
  if (const Canvas* p = parentCanvas()) return p->scaleFactor();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  core::Vec2 s = screenSize();
  if (expand) return std::min(s.x / referenceResolution.x, s.y / referenceResolution.y);
  float logW = std::log2(s.x / referenceResolution.x);
  float logH = std::log2(s.y / referenceResolution.y);
  // Blending logarithms weighs doubling and halving alike. With width ratio 4, height ratio 1 and
  // a match of 0.5, the logs 2 and 0 blend to 1 and the scale is 2, not the plain average 2.5.
  return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
}

Rect Canvas::rect() const {
  if (!isRoot()) {
    auto* rt = gameObject().getComponent<RectTransform>();
    return rt ? rt->rect() : Rect{};
  }
  core::Vec2 s = screenSize();
  float f = scaleFactor();
  float w = s.x / f, h = s.y / f;
  return {-w * 0.5f, -h * 0.5f, w, h};
}

void Canvas::layout() const {
  if (!isRoot()) return;
  core::Transform& t = gameObject().transform();
  core::Vec2 s = screenSize();
  float f = scaleFactor();
  core::Vec3 centre{s.x * 0.5f, s.y * 0.5f, 0};
  core::Vec3 scale{f, f, 1};
  if (core::Transform* p = t.parent()) {
    core::Vec3 ps = p->lossyScale();
    auto safe = [](float v) { return std::fabs(v) > 1e-9f ? v : 1.0f; };
    // Divides the parent's scale out: f of 3 under a parent scaled by 2 gives 1.5. A scale near
    // zero counts as 1, which avoids a division by zero.
    scale = {f / safe(ps.x), f / safe(ps.y), 1 / safe(ps.z)};
  }
  if (!(t.localScale() == scale)) t.setLocalScale(scale);
  core::Quat q = t.rotation();
  if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1) t.setRotation(core::Quat{});
  if (!(t.position() == centre)) t.setPosition(centre);
}

std::string Canvas::validate() const {
  // Negated as a whole so that NaN, which fails both comparisons, is refused too.
  if (!(matchWidthOrHeight >= 0 && matchWidthOrHeight <= 1))
    return "a canvas's matchWidthOrHeight must lie between 0 and 1";
  if (referenceResolution.x < 0 || referenceResolution.y < 0)
    return "a canvas's referenceResolution cannot be negative";
  return {};
}

void registerCanvas() {
  core::registry()
      .add<Canvas>("Canvas")
      .field("sortOrder", &Canvas::sortOrder)
      .field("overrideSorting", &Canvas::overrideSorting)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("expand", &Canvas::expand);
}

}  // namespace engine::ui
