/*
 * Turns presses and drags into a value within a range and shows it by moving anchors. A pointer
 * position becomes a 0 to 1 fraction along the track, the fraction becomes a value, and set()
 * stores it, updates the rects and then notifies. The limits can change after value_ was stored,
 * so value() clamps again on each read. Reversal is applied only when converting between value and
 * track position, so normalized values do not depend on direction.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {
// Indexed by the enum's numeric value, so the order must match SliderDirection.
constexpr std::array<std::string_view, 4> kDirectionNames = {"left-to-right", "right-to-left", "bottom-to-top",
                                                             "top-to-bottom"};

// A binding without an argument hands the new value to an operation that takes a number.
core::Binding withValue(const core::Binding& b, float v) {
  // Only a call with a target and an empty argument is filled in; a binding that carries its own
  // argument passes through untouched.
  if (b.kind != core::Binding::Kind::Call || !std::holds_alternative<std::monostate>(b.arg) || !b.target) return b;
  for (auto& c : b.target->components()) {
    if (c->typeName() != b.type) continue;
    const core::TypeInfo* t = core::registry().typeOf(*c);
    const core::OperationInfo* op = t ? core::Registry::findOperation(*t, b.operation) : nullptr;
    if (!op) break;
    // The argument goes into a copy, so the stored binding stays empty and can take the next value
    // too. For 2.6, a Float operation gets 2.6 and an Int one gets 3.
    core::Binding out = b;
    if (op->arg == core::ArgKind::Float) out.arg = v;
    if (op->arg == core::ArgKind::Int) out.arg = static_cast<int>(std::lround(v));
    return out;
  }
  return b;
}
}  // namespace

std::optional<SliderDirection> sliderDirectionFromName(std::string_view name) {
  for (size_t i = 0; i < kDirectionNames.size(); ++i)
    if (kDirectionNames[i] == name) return static_cast<SliderDirection>(i);
  return std::nullopt;
}

std::string_view sliderDirectionName(SliderDirection d) { return kDirectionNames[static_cast<size_t>(d)]; }

float Slider::clampValue(float v) const {
  // NaN would pass through std::clamp, as its comparisons are false, so it becomes minValue first.
  if (std::isnan(v)) v = minValue;
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::value() const { return clampValue(value_); }

void Slider::set(float v, bool notify) {
  float before = value();
  value_ = clampValue(v);
  // The rects move before anyone is told, so a callback that looks at the slider sees the new
  // state.
  updateVisuals();
  if (!notify || value_ == before) return;
  std::vector<core::Binding> bound;
  for (auto& b : onValueChanged) bound.push_back(withValue(b, value_));
  runBindings(bound, gameObject(), "onValueChanged");
  // Iterating over a copy keeps the loop valid if a listener adds another one; the newcomer is not
  // called in this round.
  std::vector<std::function<void(float)>> copy = listeners_;
  for (auto& fn : copy) fn(value_);
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return (value() - minValue) / (maxValue - minValue);
}

// With limits 10 and 20, t = 0.25 gives 12.5, which setValue() rounds to 13 when wholeNumbers is
// on.
void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

bool Slider::horizontal() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}
bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

RectTransform* Slider::track() const {
  for (RectTransform* r : {handleRect, fillRect})
    if (r)
      if (core::GameObject* p = r->gameObject().parent())
        if (auto* rt = p->getComponent<RectTransform>()) return rt;
  return gameObject().getComponent<RectTransform>();
}

// Writes anchors on the sliding axis and leaves the other axis alone. At t = 0.25 the fill spans 0
// to 0.25 with the handle at 0.25; reversed, it spans 0.75 to 1 with the handle at 0.75.
void Slider::updateVisuals() const {
  float t = normalizedValue();
  int axis = horizontal() ? 0 : 1;
  auto set = [axis](core::Vec2& v, float f) { (axis == 0 ? v.x : v.y) = f; };
  if (fillRect) {
    core::Vec2 mn = fillRect->anchorMin, mx = fillRect->anchorMax;
    set(mn, reversed() ? 1 - t : 0);
    set(mx, reversed() ? 1 : t);
    fillRect->anchorMin = mn;
    fillRect->anchorMax = mx;
  }
  if (handleRect) {
    core::Vec2 mn = handleRect->anchorMin, mx = handleRect->anchorMax;
    float at = reversed() ? 1 - t : t;
    set(mn, at);
    set(mx, at);
    handleRect->anchorMin = mn;
    handleRect->anchorMax = mx;
  }
}

float Slider::trackFraction(core::Vec2 screenPoint) const {
  RectTransform* tr = track();
  if (!tr) return 0;
  auto local = tr->screenToLocal(screenPoint);
  // A point that cannot be mapped to the track yields the current fraction, so a press there does
  // not move the value.
  if (!local) return normalizedValue();
  Rect r = tr->rect();
  float f =
      horizontal() ? (r.width > 0 ? (local->x - r.x) / r.width : 0) : (r.height > 0 ? (local->y - r.y) / r.height : 0);
  // Points past the ends count as the ends. On a track starting at -100 and 200 wide, local x -50
  // gives 0.25, or 0.75 when reversed.
  f = std::clamp(f, 0.0f, 1.0f);
  return reversed() ? 1 - f : f;
}

float Slider::valueAt(core::Vec2 screenPoint) const {
  return clampValue(minValue + (maxValue - minValue) * trackFraction(screenPoint));
}

core::Vec2 Slider::screenPointFor(float v) const {
  RectTransform* tr = track();
  if (!tr) return {};
  float t = maxValue == minValue ? 0 : (clampValue(v) - minValue) / (maxValue - minValue);
  if (reversed()) t = 1 - t;
  Rect r = tr->rect();
  core::Vec2 local = horizontal() ? core::Vec2{r.x + r.width * t, r.y + r.height * 0.5f}
                                  : core::Vec2{r.x + r.width * 0.5f, r.y + r.height * t};
  tr->layout();
  core::Vec3 w = tr->gameObject().transform().transformPoint({local.x, local.y, 0});
  return {w.x, w.y};
}

void Slider::awake() {
  // The registered "value" field stores its number unclamped, so it is brought into range here,
  // without notifying.
  value_ = clampValue(value_);
  updateVisuals();
}

void Slider::onPointerDown(const PointerEvent& e) {
  grabOffset_.reset();
  if (!interactable) return;
  // Pressing the handle keeps it where the finger took it; elsewhere the value jumps.
  if (handleRect && handleRect->containsScreenPoint(e.position)) {
    // Remembers where the handle was gripped relative to the value: pressing at 0.53 with the
    // value at 0.5 stores 0.03, and dragging to 0.73 then sets 0.7.
    grabOffset_ = trackFraction(e.position) - normalizedValue();
    return;
  }
  setNormalizedValue(trackFraction(e.position));
}

void Slider::onDrag(const PointerEvent& e) {
  if (!interactable) return;
  setNormalizedValue(trackFraction(e.position) - grabOffset_.value_or(0.0f));
}

std::string Slider::validate() const {
  if (!badDirection_.empty())
    return "a slider's direction \"" + badDirection_ +
           "\" is none of left-to-right, right-to-left, bottom-to-top, top-to-bottom";
  if (std::isnan(minValue) || std::isnan(maxValue) || minValue > maxValue)
    return "a slider's minValue " + std::to_string(minValue) + " lies above its maxValue " + std::to_string(maxValue);
  return {};
}

void registerSlider() {
  core::registry()
      .add<Slider>("Slider")
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("onValueChanged", &Slider::onValueChanged)
      .field(core::computedField<Slider>(
          "value", core::FieldKind::Float, [](Slider& s, const core::FieldValue& v) { s.value_ = v.f; },
          [](const Slider& s, core::FieldValue& v) { v.f = s.value(); }))
      .field(core::computedField<Slider>(
          "direction", core::FieldKind::Text,
          [](Slider& s, const core::FieldValue& v) {
            auto d = sliderDirectionFromName(v.s);
            // An unknown name leaves the direction as it was and is kept for validate() to report;
            // a valid name clears an earlier bad one.
            s.badDirection_ = d ? "" : v.s;
            if (d) s.direction = *d;
          },
          [](const Slider& s, core::FieldValue& v) { v.s = std::string(sliderDirectionName(s.direction)); }));
}

}  // namespace engine::ui
