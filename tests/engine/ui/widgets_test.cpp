/*
 * Exercises images, sliders, text and GUI labels, both through their C++ members and through the
 * registered fields that set them by name. Tests of plain values read the widgets straight after a
 * change, without starting the scene. Tests of pointer input start it first, then queue a pointer
 * event and run a frame before looking at the result. Most of the slider numbers follow from one
 * track 200 pixels long that begins at x 100.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/gui.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

using namespace uitest;
using engine::core::FieldKind;
using engine::core::FieldValue;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Slider;

namespace {

// Writes a field through the registry, so the registered setter runs in place of a direct member
// write. A missing type or field fails the test and leaves the helper before anything is set.
void setField(engine::core::Component& c, const char* name, FieldValue v) {
  const auto* type = engine::core::registry().typeOf(c);
  ASSERT_NE(type, nullptr);
  const auto* f = engine::core::Registry::findField(*type, name);
  ASSERT_NE(f, nullptr) << name;
  // Takes the kind from the field itself, so callers fill in just the matching member, such as f
  // for a number or s for a word.
  v.kind = f->kind;
  f->set(c, v);
}

class WidgetTest : public UiTest {
 protected:
  // A horizontal slider with its track at x 100..300 and a fill and a handle.
  Slider& slider(float lo, float hi) {
    GameObject& o = panel("Volume", {200, 100}, {200, 20});
    GameObject& fill = scene->createObject("Fill", &o);
    auto& fr = fill.addComponent<RectTransform>();
    fr.anchorMin = {0, 0};
    fr.anchorMax = {1, 1};
    // With the anchors at both ends and no extra size, the fill is exactly as wide as the span
    // between its anchors.
    fr.sizeDelta = {0, 0};
    fill.addComponent<Image>().raycastTarget = false;
    GameObject& handle = scene->createObject("Handle", &o);
    auto& hr = handle.addComponent<RectTransform>();
    hr.sizeDelta = {10, 30};
    handle.addComponent<Image>();
    auto& s = o.addComponent<Slider>();
    s.minValue = lo;
    s.maxValue = hi;
    s.fillRect = &fr;
    s.handleRect = &hr;
    return s;
  }
};

TEST_F(WidgetTest, FillAmountStaysWithinZeroAndOne) {
  // getComponent returns a pointer, so [0] just dereferences it.
  Image& img = panel("Bar", {100, 100}, {100, 10}).getComponent<Image>()[0];
  // NaN needs its own case because it compares false with both limits and could slip through a
  // plain clamp.
  const std::pair<float, float> cases[] = {
      {0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}};
  // This in hides the fixture's in() inside the loop.
  for (auto [in, out] : cases) {
    img.setFillAmount(in);
    EXPECT_EQ(img.fillAmount(), out) << in;
  }
  FieldValue v;
  v.f = 7;
  // The registered setter has to keep the limit as well: 7 reads back as 1.
  setField(img, "fillAmount", v);
  EXPECT_EQ(img.fillAmount(), 1);
}

TEST_F(WidgetTest, SliderValuesAreClampedAndRounded) {
  Slider& s = slider(0, 10);
  s.setValue(12);
  EXPECT_EQ(s.value(), 10);
  s.setValue(-3);
  EXPECT_EQ(s.value(), 0);
  s.wholeNumbers = true;
  s.setValue(3.6f);
  EXPECT_EQ(s.value(), 4);
  // A scene file may give the value before the range; it is clamped when read.
  FieldValue v;
  v.f = 40;
  setField(s, "value", v);
  EXPECT_EQ(s.value(), 10);
}

TEST_F(WidgetTest, SliderMovesItsFillAndHandle) {
  Slider& s = slider(0, 1);
  // A quarter of 200 pixels makes the fill 50 wide and puts the handle's centre at 100 + 50 = 150.
  s.setValue(0.25f);
  EXPECT_FLOAT_EQ(s.fillRect->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(s.fillRect->screenRect().width, 50);
  EXPECT_FLOAT_EQ(s.handleRect->screenRect().center().x, 150);
}

TEST_F(WidgetTest, PressingAndDraggingASliderSetsItsValue) {
  Slider& s = slider(0, 1);
  s.onValueChanged.push_back(call(*probeObject, "take"));
  start();
  // (250 - 100) / 200 gives 0.75.
  in().pointerDown(0, {250, 100});
  frame();
  EXPECT_FLOAT_EQ(s.value(), 0.75f);
  EXPECT_FLOAT_EQ(probe->last, 0.75f);  // the binding gets the new value
  // (130 - 100) / 200 gives 0.15. The change in y has no effect on a horizontal slider.
  in().pointerMove(0, {130, 105});
  frame();
  EXPECT_FLOAT_EQ(s.value(), 0.15f);
  in().pointerMove(0, {900, 105});  // past the end of the track
  frame();
  EXPECT_EQ(s.value(), 1);
  in().pointerUp(0);
  frame();
  // One call for each of the three changes, and none for the release.
  EXPECT_EQ(probe->hits, 3);
  s.interactable = false;
  // Would give 0.25 if the slider still took input.
  tap({150, 100}, 0);
  EXPECT_EQ(s.value(), 1);
}

TEST_F(WidgetTest, GrabbingTheHandleDoesNotMakeItJump) {
  Slider& s = slider(0, 1);
  s.setValue(0.5f);
  start();
  // The handle spans x 195 to 205, so the press lands on it, 3 pixels right of its centre. That
  // offset is kept during the drag: 223 - 3 = 220, and (220 - 100) / 200 = 0.6.
  in().pointerDown(0, {203, 100});  // on the handle, a little right of its centre
  frame();
  EXPECT_FLOAT_EQ(s.value(), 0.5f);
  in().pointerMove(0, {223, 100});
  frame();
  EXPECT_NEAR(s.value(), 0.6f, 1e-5);
}

TEST_F(WidgetTest, ScreenPointForAValueLiesOnTheTrack) {
  Slider& s = slider(-1, 1);
  s.direction = engine::ui::SliderDirection::RightToLeft;
  // Running right to left, the maximum is at the track's left end. 0.3 is 65% of the way from -1
  // to 1, so it lies at x 300 - 130 = 170, and valueAt must lead back from there.
  EXPECT_FLOAT_EQ(s.screenPointFor(1).x, 100);
  EXPECT_NEAR(s.valueAt(s.screenPointFor(0.3f)), 0.3f, 1e-5);
}

TEST_F(WidgetTest, BadValuesFromAFileAreRefusedByName) {
  GameObject& o = panel("Bad", {0, 0}, {10, 10});
  Image& img = *o.getComponent<Image>();
  auto& text = o.addComponent<engine::ui::Text>();
  auto& s = o.addComponent<Slider>();
  // A second slider, because s is left with a bad direction and each case must start from a valid
  // component.
  auto& ranged = panel("Ranged", {0, 0}, {10, 10}).addComponent<Slider>();
  struct Case {
    engine::core::Component* c;
    const char* field;
    FieldValue v;
    const char* says;
  };
  FieldValue word, number;
  word.s = "diagonal";
  number.f = -1;
  const Case cases[] = {{&img, "fillMethod", word, "fillMethod \"diagonal\""},
                        {&text, "alignment", word, "alignment \"diagonal\""},
                        {&s, "direction", word, "direction \"diagonal\""},
                        {&ranged, "maxValue", number, "maxValue"}};
  for (const Case& c : cases) {
    // Must be empty beforehand, so that the message found afterwards comes from this one field.
    EXPECT_EQ(c.c->validate(), "") << c.field;
    setField(*c.c, c.field, c.v);
    EXPECT_NE(c.c->validate().find(c.says), std::string::npos) << c.c->validate();
  }
  // A good word clears the earlier error. With radial360 an origin of 3 is accepted and 4 is
  // refused.
  word.s = "radial360";
  setField(img, "fillMethod", word);
  img.fillOrigin = 3;
  EXPECT_EQ(img.validate(), "");
  img.fillOrigin = 4;
  EXPECT_NE(img.validate(), "");
}

TEST_F(WidgetTest, EveryComponentIsRegisteredWithItsFields) {
  // Lists the names that must exist. A component may have more fields without failing here.
  const std::pair<const char*, std::vector<const char*>> expected[] = {
      {"Canvas", {"sortOrder", "overrideSorting", "referenceResolution", "matchWidthOrHeight"}},
      {"RectTransform", {"anchorMin", "anchorMax", "pivot", "sizeDelta", "anchoredPosition"}},
      {"Image",
       {"color", "raycastTarget", "sprite", "sliced", "fillMethod", "fillOrigin", "fillAmount", "fillClockwise"}},
      {"Text", {"text", "font", "fontSize", "alignment", "color", "raycastTarget"}},
      {"Slider",
       {"minValue", "maxValue", "value", "wholeNumbers", "interactable", "direction", "fillRect", "handleRect",
        "onValueChanged"}},
      {"Button", {"interactable", "onClick", "onDown", "onUp"}},
  };
  for (auto& [name, fields] : expected) {
    const auto* t = engine::core::registry().find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_NE(engine::core::registry().create(name), nullptr);
    for (const char* f : fields) EXPECT_NE(engine::core::Registry::findField(*t, f), nullptr) << name << "." << f;
  }
  EXPECT_EQ(engine::core::Registry::findField(*engine::core::registry().find("Slider"), "fillRect")->kind,
            FieldKind::ComponentRef);
}

// Shows a label while its flag is up.
struct Banner : engine::core::Component {
  bool show = true;
  void onGUI() override {
    if (show) engine::ui::gui::label({10, 10, 200, 30}, "Opponent found");
  }
};

TEST_F(WidgetTest, LabelsAreThoseOfTheLastFrame) {
  auto& b = probeObject->addComponent<Banner>();
  start();
  EXPECT_TRUE(engine::ui::gui::labelShown("Opponent found"));
  EXPECT_EQ(engine::ui::gui::labels().size(), 1u);
  b.show = false;
  // Banner draws nothing in this frame, so the label from the frame before must be gone.
  frame();
  EXPECT_FALSE(engine::ui::gui::labelShown("Opponent found"));
}

}  // namespace
