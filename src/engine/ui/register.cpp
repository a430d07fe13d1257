#include "engine/ui/register.hpp"

#include <string>

#include "engine/core/reflection.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/gui_label.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

namespace {

using core::FieldInfo;
using core::FieldKind;
using core::FieldValue;

template <class T, class Set, class Get>
FieldInfo custom(std::string name, FieldKind kind, Set set, Get get) {
  FieldInfo f;
  f.name = std::move(name);
  f.kind = kind;
  f.set = [set](core::Component& c, const FieldValue& v) { set(static_cast<T&>(c), v); };
  f.get = [get, kind](const core::Component& c) {
    FieldValue v;
    v.kind = kind;
    get(static_cast<const T&>(c), v);
    return v;
  };
  return f;
}

template <class T>
void graphicFields(core::TypeBuilder<T>& b) {
  b.field("color", &T::color).field("raycastTarget", &T::raycastTarget);
}

void registerCanvas() {
  core::registry()
      .add<Canvas>("Canvas")
      .field("sortOrder", &Canvas::sortOrder)
      .field("overrideSorting", &Canvas::overrideSorting)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
}

void registerRectTransform() {
  core::registry()
      .add<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .field(custom<RectTransform>(
          "anchoredPosition", FieldKind::Vec2,
          [](RectTransform& r, const FieldValue& v) { r.assignAnchoredPosition(v.v2); },
          [](const RectTransform& r, FieldValue& v) { v.v2 = r.anchoredPosition(); }));
}

void registerButton() {
  core::registry()
      .add<Button>("Button")
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("onDown", &Button::onDown)
      .field("onUp", &Button::onUp);
}

}  // namespace

void registerImage() {
  auto b = core::registry().add<Image>("Image");
  graphicFields(b);
  b.field("sprite", &Image::sprite)
      .field("sliced", &Image::sliced)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillClockwise", &Image::fillClockwise)
      .field(custom<Image>(
          "fillAmount", FieldKind::Float, [](Image& i, const FieldValue& v) { i.setFillAmount(v.f); },
          [](const Image& i, FieldValue& v) { v.f = i.fillAmount(); }))
      .field(custom<Image>(
          "fillMethod", FieldKind::Text,
          [](Image& i, const FieldValue& v) {
            auto m = fillMethodFromName(v.s);
            i.badFillMethod_ = m ? "" : v.s;
            if (m) i.fillMethod = *m;
          },
          [](const Image& i, FieldValue& v) { v.s = std::string(fillMethodName(i.fillMethod)); }));
}

void registerText() {
  auto b = core::registry().add<Text>("Text");
  graphicFields(b);
  b.field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field(custom<Text>(
          "alignment", FieldKind::Text,
          [](Text& t, const FieldValue& v) {
            auto a = textAnchorFromName(v.s);
            t.badAlignment_ = a ? "" : v.s;
            if (a) t.alignment = *a;
          },
          [](const Text& t, FieldValue& v) { v.s = std::string(textAnchorName(t.alignment)); }));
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
      .field(custom<Slider>(
          "value", FieldKind::Float, [](Slider& s, const FieldValue& v) { s.value_ = v.f; },
          [](const Slider& s, FieldValue& v) { v.f = s.value(); }))
      .field(custom<Slider>(
          "direction", FieldKind::Text,
          [](Slider& s, const FieldValue& v) {
            auto d = sliderDirectionFromName(v.s);
            s.badDirection_ = d ? "" : v.s;
            if (d) s.direction = *d;
          },
          [](const Slider& s, FieldValue& v) { v.s = std::string(sliderDirectionName(s.direction)); }));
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
