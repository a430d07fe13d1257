/*
 * Drives pointer input through the UI event system and checks what buttons and drag handlers
 * receive. A test builds its objects, calls start(), queues pointer downs, moves and ups on in(),
 * and lets frame() deliver them, so expectations about events come after a frame. Button bindings
 * call methods on the fixture's probe, which counts hits and keeps the last argument; drags are
 * captured by a recorder component. Buttons from the fixture already carry a click binding that
 * hits the probe, so tests that count other bindings clear it or include it in the total.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/ui/pointer_event.hpp"
#include "ui_fixture.hpp"

using namespace uitest;
using engine::ui::Button;
using engine::ui::PointerEvent;

namespace {

// Records every drag event it gets.
struct DragRecorder : engine::core::Component, engine::ui::DragHandler {
  std::vector<std::string> kinds;
  // Filled together with kinds by note, one entry per event, so the same index in all three
  // vectors describes the same event.
  std::vector<Vec2> positions, deltas;
  void note(const char* k, const PointerEvent& e) {
    kinds.push_back(k);
    positions.push_back(e.position);
    deltas.push_back(e.delta);
  }
  void onBeginDrag(const PointerEvent& e) override { note("begin", e); }
  void onDrag(const PointerEvent& e) override { note("drag", e); }
  void onEndDrag(const PointerEvent& e) override { note("end", e); }
};

class EventTest : public UiTest {};

TEST_F(EventTest, APressCallsEachBindingOnce) {
  Button& b = button("Horn", {300, 300}, {100, 100});
  b.onDown.push_back(call(*probeObject, "take"));
  // Different arguments tell the two bindings apart: last reads 1 after the press and 2 after the
  // release, where a hit count alone could not say which one ran.
  b.onDown[0].arg = 1.0f;
  b.onUp.push_back(call(*probeObject, "take"));
  b.onUp[0].arg = 2.0f;
  // Without this the fixture's own click binding would add a third hit on release.
  b.onClick.clear();
  start();
  in().pointerDown(engine::input::kMousePointer, {300, 300});
  frame();
  EXPECT_EQ(probe->hits, 1);
  EXPECT_EQ(probe->last, 1);
  EXPECT_TRUE(b.held());
  frame(5);  // holding the horn does not press it again
  EXPECT_EQ(probe->hits, 1);
  in().pointerUp(engine::input::kMousePointer);
  frame();
  EXPECT_EQ(probe->hits, 2);
  EXPECT_EQ(probe->last, 2);
  EXPECT_FALSE(b.held());
}

TEST_F(EventTest, ClickNeedsTheReleaseOverTheSameButton) {
  button("Ok", {300, 300}, {100, 100});
  start();
  tap({300, 300});
  EXPECT_EQ(probe->hits, 1);
  in().pointerDown(engine::input::kMousePointer, {300, 300});
  frame();
  // Released at 600, 600, well outside the 100 x 100 button, so the count stays at the 1 left by
  // the tap.
  in().pointerUp(engine::input::kMousePointer, {600, 600});
  frame();
  EXPECT_EQ(probe->hits, 1);
  // A press and release inside one frame still clicks.
  in().pointerDown(engine::input::kMousePointer, {300, 300});
  in().pointerUp(engine::input::kMousePointer);
  frame();
  EXPECT_EQ(probe->hits, 2);
}

TEST_F(EventTest, ABindingThatFailsIsLoggedAndTheRestStillRun) {
  Button& b = button("Ok", {300, 300}, {100, 100});
  // Put in front of the working binding, so the hit below proves that the list carries on after a
  // failure, not merely that it ran up to it.
  b.onClick.insert(b.onClick.begin(), call(*probeObject, "missing"));
  start();
  tap({300, 300});
  EXPECT_EQ(probe->hits, 1);
  bool logged = false;
  // The log line must name the object by its path and the event it came from; the rest of the
  // wording is left open.
  for (auto& l : rt.log().lines()) logged |= l.find("\"Canvas/Ok\" onClick") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(EventTest, DragsReportPositionsAndDeltas) {
  GameObject& knob = panel("Knob", {200, 200}, {80, 80});
  auto& rec = knob.addComponent<DragRecorder>();
  start();
  in().pointerDown(0, {200, 200});
  frame();
  // Moves 4 units from the press, too little to start a drag. The movement is not lost: it is
  // included in the first drag's delta.
  in().pointerMove(0, {204, 200});
  frame();
  EXPECT_TRUE(rec.kinds.empty());  // under the drag threshold
  for (int i = 1; i <= 5; ++i) {
    // The first step goes to 210, 196 and passes the threshold, so that one frame yields both the
    // begin and a drag.
    in().pointerMove(0, {200.0f + 10 * i, 200.0f - 4 * i});
    frame();
  }
  in().pointerUp(0);
  frame();
  // The begin carries the press position, so the drags together carry the whole movement.
  std::vector<std::string> kinds{"begin", "drag", "drag", "drag", "drag", "drag", "end"};
  ASSERT_EQ(rec.kinds, kinds);
  EXPECT_EQ(rec.positions[0], (Vec2{200, 200}));
  EXPECT_EQ(rec.positions[1], (Vec2{210, 196}));
  // Measured from the press at 200, 200 and not from the last pointer position 204, 200, which
  // would give 6, -4.
  EXPECT_EQ(rec.deltas[1], (Vec2{10, -4}));
  EXPECT_EQ(rec.positions[2], (Vec2{220, 192}));
  EXPECT_EQ(rec.deltas[2], (Vec2{10, -4}));
  Vec2 sum{};
  // Skips the begin and end entries and adds only the five drags: 5 x (10, -4) = (50, -20).
  for (size_t i = 1; i + 1 < rec.deltas.size(); ++i) sum = sum + rec.deltas[i];
  EXPECT_EQ(sum, (Vec2{50, -20}));
  // The pointer was lifted without a new position, so the end event repeats the last one it moved
  // to.
  EXPECT_EQ(rec.positions.back(), (Vec2{250, 180}));
}

TEST_F(EventTest, AButtonThatAlsoDragsStillPressesAndReleases) {
  Button& b = button("Control", {300, 300}, {100, 100});
  b.onDown.push_back(call(*probeObject, "hit"));
  b.onUp.push_back(call(*probeObject, "hit"));
  b.onClick.clear();
  // The recorder sits on the button's own object. The drag therefore stays with the pressed object
  // and does not end the press, unlike a drag taken by a parent.
  auto& rec = b.gameObject().addComponent<DragRecorder>();
  start();
  in().pointerDown(0, {300, 300});
  frame();
  in().pointerMove(0, {340, 300});
  frame();
  EXPECT_EQ(probe->hits, 1);
  EXPECT_TRUE(b.held());
  in().pointerUp(0);
  frame();
  EXPECT_EQ(probe->hits, 2);
  // One begin, one drag and one end: the single move of 40 units starts the drag and is also
  // reported as its first step.
  EXPECT_EQ(rec.kinds.size(), 3u);
}

TEST_F(EventTest, ADragOnAnotherObjectEndsThePressWithoutAClick) {
  GameObject& list = panel("List", {300, 300}, {300, 300});
  auto& rec = list.addComponent<DragRecorder>();
  // A child of the list with no drag handler of its own, so the press lands on the button while
  // the drag goes up to the list.
  Button& item = button("Item", {0, 0}, {100, 100}, &list);
  item.onUp.push_back(call(*probeObject, "take"));
  item.onUp[0].arg = 5.0f;
  start();
  in().pointerDown(0, {300, 300});
  frame();
  in().pointerMove(0, {300, 350});
  frame();
  // The press ends as soon as the list takes the drag, with the finger still down; the release
  // binding runs at that moment and passes its 5.
  EXPECT_FALSE(item.held());
  EXPECT_EQ(probe->last, 5);
  // Lifting over the item again would count as a click if the press were still alive. The hit
  // count staying at 1 shows it is not.
  in().pointerUp(0, {300, 300});
  frame();
  EXPECT_EQ(probe->hits, 1);  // the release, and no click
  EXPECT_EQ(rec.kinds.front(), "begin");
}

TEST_F(EventTest, TwoFingersHoldTwoButtonsAtOnce) {
  Button& steer = button("Left", {100, 100}, {120, 120});
  Button& gas = button("Gas", {1100, 100}, {120, 120});
  start();
  in().pointerDown(0, {100, 100});
  in().pointerDown(1, {1100, 100});
  frame();
  EXPECT_TRUE(steer.held());
  EXPECT_TRUE(gas.held());
  EXPECT_TRUE(engine::ui::eventSystem().pointerOverUi(1));
  // Finger 1 moves but stays over its button while finger 0 lifts in the same frame; only the left
  // button may let go and click.
  in().pointerMove(1, {1105, 110});
  in().pointerUp(0);
  frame();
  EXPECT_FALSE(steer.held());
  EXPECT_TRUE(gas.held());
  EXPECT_EQ(probe->hits, 1);
  in().pointerUp(1);
  frame();
  EXPECT_EQ(probe->hits, 2);
}

TEST_F(EventTest, HidingAHeldButtonLetsGoWithoutItsReleaseBinding) {
  Button& b = button("Gas", {300, 300}, {100, 100});
  b.onUp.push_back(call(*probeObject, "hit"));
  start();
  in().pointerDown(0, {300, 300});
  frame();
  canvasObject->setActive(false);
  // Checked with no frame in between: deactivating the canvas clears the held state at once, not
  // at the next delivery of input.
  EXPECT_FALSE(b.held());
  in().pointerUp(0);
  frame();
  EXPECT_EQ(probe->hits, 0);
  canvasObject->setActive(true);
  tap({300, 300}, 0);
  // Also shows that the hidden press left nothing behind, since a leftover release would make the
  // count 3.
  EXPECT_EQ(probe->hits, 2);  // onUp and onClick of the new press
}

TEST_F(EventTest, ABindingCanSwitchObjectsOnAndOff) {
  Button& open = button("Open", {300, 300}, {100, 100});
  GameObject& dialog = panel("Dialog", {800, 400}, {200, 200});
  engine::core::Binding show;
  show.kind = engine::core::Binding::Kind::SetActive;
  show.target = &dialog;
  show.active = true;
  open.onClick = {show};
  // Hidden before start, so the final check can pass only through the click's binding.
  dialog.setActive(false);
  start();
  tap({300, 300});
  EXPECT_TRUE(dialog.activeInHierarchy());
}

TEST_F(EventTest, SceneObjectsUnderThePickerGetDragsWhereNoUiIs) {
  GameObject& bus = scene->createObject("Bus");
  auto& rec = bus.addComponent<DragRecorder>();
  button("Pause", {100, 100}, {80, 80});
  // Picks the bus for any x between 50 and 600 and null elsewhere. That range covers the Pause
  // button too, so the first press tests which of the two wins.
  engine::ui::eventSystem().setWorldPicker([&](Vec2 p) { return p.x > 50 && p.x < 600 ? &bus : nullptr; });
  start();
  in().pointerDown(0, {100, 100});  // the button lies over the bus
  in().pointerMove(0, {140, 100});
  in().pointerUp(0);
  frame();
  // The press belonged to the button, so the 40-unit move after it never reaches the bus.
  EXPECT_TRUE(rec.kinds.empty());
  in().pointerDown(0, {400, 300});
  frame();
  EXPECT_FALSE(engine::ui::eventSystem().pointerOverUi(0));
  in().pointerMove(0, {420, 300});
  frame();
  in().pointerUp(0);
  frame();
  EXPECT_EQ(rec.kinds, (std::vector<std::string>{"begin", "drag", "end"}));
}

}  // namespace
