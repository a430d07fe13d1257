/*
 * Computes each rect from its parent's rect and its anchors, and keeps the object's Transform and
 * the anchored position in agreement in both directions. Reads such as worldCorners call layout
 * first, which works from the topmost parent down to layoutSelf, where a moved Transform is told
 * apart from a moved reference. An open LayoutPass lets the rects reuse results stamped with its
 * number; outside a pass everything is computed anew. Links to the parent and canvas are cached
 * separately, against the scene's structure version.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

namespace {
// Zero means no pass is open. Numbers start at 1 and are not reused, so a fresh rect's stamp of 0
// never matches an open pass.
std::uint64_t openPass = 0;
std::uint64_t lastPass = 0;
}  // namespace

LayoutPass::LayoutPass() : outer_(openPass) { openPass = ++lastPass; }

// Closing a nested pass makes the outer one current again, with the results already stamped for
// it.
LayoutPass::~LayoutPass() { openPass = outer_; }

RectTransform::RectTransform() {
  // The event system lays out every rect of a scene before the scene's behaviours wake.
  if (core::Runtime* rt = core::Runtime::currentOrNull()) rt->service<EventSystem>();
}

void RectTransform::onEnable() { listLiveUi(*this, true); }
void RectTransform::onDisable() { listLiveUi(*this, false); }

void RectTransform::refreshLinks() const {
  const std::uint64_t version = gameObject().scene().structureVersion();
  if (linksVersion_ == version) return;
  linksVersion_ = version;
  parentRect_ = nullptr;
  parentCanvas_ = nullptr;
  if (core::GameObject* p = gameObject().parent()) {
    parentRect_ = p->getComponent<RectTransform>();
    // A rect on the parent takes precedence; its canvas is used only when it has no rect. With
    // neither, parentRect is empty and the anchors add nothing.
    if (!parentRect_) parentCanvas_ = p->getComponent<Canvas>();
  }
  const Canvas* own = gameObject().getComponent<Canvas>();
  rootCanvas_ = own && own->isRoot() ? own : nullptr;
}

Rect RectTransform::parentRect() const {
  refreshLinks();
  if (parentRect_) return parentRect_->rect();
  if (parentCanvas_) return parentCanvas_->rect();
  return {};
}

Rect RectTransform::rect() const {
  if (openPass == 0) return computeRect();
  if (rectPass_ != openPass) {
    passRect_ = computeRect();
    rectPass_ = openPass;
  }
  return passRect_;
}

// For a parent 800 wide, anchors 0.25 to 0.75 and a size delta of -20, the width is 800 * 0.5 - 20
// = 380; a pivot of 0.5 then puts x at -190.
Rect RectTransform::computeRect() const {
  refreshLinks();
  if (rootCanvas_) return rootCanvas_->rect();
  Rect p = parentRect();
  core::Vec2 size{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                  p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point between the anchors that the pivot is measured from: anchors 0.2 and 0.6 with pivot
// 0.5 give the fraction 0.4 of the parent.
core::Vec2 RectTransform::anchorReference(const Rect& p) const {
  float fx = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
  float fy = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
  return {p.x + p.width * fx, p.y + p.height * fy};
}

void RectTransform::layoutSelf() const {
  refreshLinks();
  // A root canvas places its own object, so the anchors are not applied here.
  if (rootCanvas_) {
    rootCanvas_->layout();
    return;
  }
  core::Transform& t = gameObject().transform();
  core::Vec2 ref = anchorReference(parentRect());
  core::Vec3 lp = t.localPosition();
  if (!synced_) {
    // A rect made in code and placed through its Transform before its first layout.
    if (!anchoredGiven_ && (lp.x != 0 || lp.y != 0)) anchoredPosition_ = {lp.x - ref.x, lp.y - ref.y};
  } else if (lp.x != syncedLocal_.x || lp.y != syncedLocal_.y) {
    // Someone moved the Transform since the last layout: that move counts.
    anchoredPosition_ = {lp.x - syncedReference_.x, lp.y - syncedReference_.y};
  }
  core::Vec3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
  if (!(want == lp)) t.setLocalPosition(want);
  syncedLocal_ = want;
  syncedReference_ = ref;
  synced_ = true;
}

void RectTransform::layout() const {
  // Outside a pass nothing is skipped, as a Transform may have moved since the last call.
  if (openPass != 0 && laidOutPass_ == openPass) return;
  refreshLinks();
  if (parentRect_)
    parentRect_->layout();
  else if (parentCanvas_)
    parentCanvas_->layout();
  layoutSelf();
  laidOutPass_ = openPass;
}

core::Vec2 RectTransform::anchoredPosition() const {
  layout();
  return anchoredPosition_;
}

void RectTransform::setAnchoredPosition(core::Vec2 p) {
  // Laying out first absorbs any pending Transform move, which layoutSelf would otherwise take as
  // newer than the position given here.
  layout();
  anchoredPosition_ = p;
  anchoredGiven_ = true;
  // Called directly because layout would return early when this rect is already done in the open
  // pass.
  layoutSelf();
}

void RectTransform::assignAnchoredPosition(core::Vec2 p) {
  anchoredPosition_ = p;
  anchoredGiven_ = true;
  // Together with the given flag this makes the next layoutSelf ignore the Transform's current
  // place and keep this value.
  synced_ = false;
}

void RectTransform::setSize(core::Vec2 size) {
  Rect p = parentRect();
  // The inverse of computeRect: a width of 500 under anchors spanning 400 needs a delta of 100.
  sizeDelta = {size.x - p.width * (anchorMax.x - anchorMin.x), size.y - p.height * (anchorMax.y - anchorMin.y)};
}

std::array<core::Vec3, 4> RectTransform::worldCorners() const {
  layout();
  Rect r = rect();
  const core::Transform& t = gameObject().transform();
  core::Mat4 m = t.localToWorld();
  return {m.transformPoint({r.xMin(), r.yMin(), 0}), m.transformPoint({r.xMin(), r.yMax(), 0}),
          m.transformPoint({r.xMax(), r.yMax(), 0}), m.transformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::screenRect() const {
  auto c = worldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // A rotated or mirrored rect can have any corner outermost, so all four are compared.
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<core::Vec2> RectTransform::screenToLocal(core::Vec2 screenPoint) const {
  layout();
  const core::Transform& t = gameObject().transform();
  core::Vec3 s = t.lossyScale();
  // A scale this close to zero on either axis has no usable inverse, so such a rect contains no
  // point.
  if (std::fabs(s.x) < 1e-9f || std::fabs(s.y) < 1e-9f) return std::nullopt;
  core::Vec3 local = t.inverseTransformPoint({screenPoint.x, screenPoint.y, t.position().z});
  return core::Vec2{local.x, local.y};
}

bool RectTransform::containsScreenPoint(core::Vec2 screenPoint) const {
  auto local = screenToLocal(screenPoint);
  return local && rect().contains(*local);
}

Canvas* RectTransform::canvas() const { return gameObject().getComponentInParent<Canvas>(); }

void registerRectTransform() {
  core::registry()
      .add<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .field(core::computedField<RectTransform>(
          "anchoredPosition", core::FieldKind::Vec2,
          [](RectTransform& r, const core::FieldValue& v) { r.assignAnchoredPosition(v.v2); },
          [](const RectTransform& r, core::FieldValue& v) { v.v2 = r.anchoredPosition(); }));
}

}  // namespace engine::ui
