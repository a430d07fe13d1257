/*
 * Asks the UI which object lies under a point and which button gets a press. Tests build
 * overlapping rects on the fixture's canvas, call start() to wake them, then either ask hitAt()
 * directly or tap() through the input service and read the probe's counters. Positions are in
 * canvas pixels from the bottom left. Several checks change an object and query again with no
 * frame between, so the picking must work from current state.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.hpp"
#include "engine/ui/ui_registry.hpp"
#include "ui_fixture.hpp"

using namespace uitest;
using engine::ui::Button;
using engine::ui::Image;

namespace {

class HitTest : public UiTest {
 protected:
  // Turns the graphic found by the raycast into its owning object, so tests can compare addresses;
  // null means nothing was hit.
  GameObject* hitAt(Vec2 p) {
    auto* g = engine::ui::eventSystem().raycast(p);
    return g ? &g->gameObject() : nullptr;
  }
};

TEST_F(HitTest, LaterSiblingsAndChildrenLieOnTop) {
  GameObject& back = panel("Back", {200, 200}, {300, 300});
  GameObject& front = panel("Front", {250, 250}, {100, 100});
  // panel() anchors a child at its parent's middle, so this centre is (200, 200) + (0, -30) =
  // (200, 170).
  GameObject& child = panel("Child", {0, -30}, {20, 20}, &back);
  start();
  EXPECT_EQ(hitAt({250, 250}), &front);
  EXPECT_EQ(hitAt({100, 100}), &back);
  // A child draws after its parent but before the parent's later siblings.
  EXPECT_EQ(hitAt({200, 170}), &child);
  EXPECT_EQ(hitAt({900, 600}), nullptr);
}

TEST_F(HitTest, HigherSortOrderWinsAndSwitchedOffCanvasesTakeNothing) {
  GameObject& low = panel("Low", {400, 400}, {200, 200});
  GameObject& hudObject = scene->createObject("Hud");
  auto& hud = hudObject.addComponent<engine::ui::Canvas>();
  hud.sortOrder = 5;
  canvas->sortOrder = 0;
  GameObject& high = scene->createObject("High", &hudObject);
  auto& r = high.addComponent<engine::ui::RectTransform>();
  r.anchorMin = r.anchorMax = {0, 0};
  r.sizeDelta = {50, 50};
  r.setAnchoredPosition({400, 400});
  high.addComponent<Image>();
  start();
  EXPECT_EQ(hitAt({400, 400}), &high);
  // No frame runs before the next query: the new order between canvases has to count at once.
  hud.sortOrder = -1;
  EXPECT_EQ(hitAt({400, 400}), &low);
  hud.sortOrder = 5;
  hudObject.setActive(false);
  EXPECT_EQ(hitAt({400, 400}), &low);
  canvasObject->setActive(false);
  EXPECT_EQ(hitAt({400, 400}), nullptr);
}

TEST_F(HitTest, InactiveObjectsAndNonTargetsAreSkipped) {
  GameObject& back = panel("Back", {300, 300}, {200, 200});
  GameObject& hidden = panel("Hidden", {300, 300}, {50, 50});
  GameObject& glass = panel("Glass", {300, 300}, {50, 50});
  glass.getComponent<Image>()->raycastTarget = false;
  // Glass and Disabled are later siblings than Hidden, so either would win the second check if it
  // still took hits.
  GameObject& off = panel("Disabled", {300, 300}, {50, 50});
  off.getComponent<Image>()->setEnabled(false);
  start();
  hidden.setActive(false);
  EXPECT_EQ(hitAt({300, 300}), &back);
  hidden.setActive(true);
  EXPECT_EQ(hitAt({300, 300}), &hidden);
}

TEST_F(HitTest, PressGoesToTheTopmostButtonOnly) {
  Button& under = button("Under", {300, 300}, {200, 200});
  Button& over = button("Over", {300, 300}, {100, 100});
  // Assignment replaces the "hit" binding that button() added, so a press here leaves its mark in
  // last as well as in hits.
  under.onClick = {call(*probeObject, "take")};
  under.onClick[0].arg = 7.0f;
  start();
  tap({300, 300});
  EXPECT_EQ(probe->hits, 1);
  EXPECT_EQ(probe->last, 0);  // "hit" of the top button, not "take" of the one beneath
  // Inside Under, which spans 200 to 400 on both axes, but outside Over, which spans 250 to 350.
  tap({220, 220});
  EXPECT_EQ(probe->hits, 2);
  EXPECT_EQ(probe->last, 7);
  (void)over;
}

TEST_F(HitTest, NonInteractableButtonTakesTheHitButDoesNothing) {
  Button& under = button("Under", {300, 300}, {200, 200});
  Button& over = button("Over", {300, 300}, {100, 100});
  over.interactable = false;
  over.onDown.push_back(call(*probeObject, "hit"));
  start();
  tap({300, 300});
  // Zero covers both buttons: Over ignores the press, and Under's own "hit" binding shows it was
  // not passed down.
  EXPECT_EQ(probe->hits, 0);
  EXPECT_FALSE(over.held());
  over.interactable = true;
  tap({300, 300});
  EXPECT_EQ(probe->hits, 2);  // onDown and onClick
  (void)under;
}

TEST_F(HitTest, ACaptionDoesNotStealItsButtonsPress) {
  Button& b = button("Play", {300, 300}, {200, 80});
  GameObject& caption = scene->createObject("Caption", &b.gameObject());
  auto& r = caption.addComponent<engine::ui::RectTransform>();
  // Full-span anchors with no size delta make the caption fill the button, so a tap at the centre
  // meets both.
  r.anchorMin = {0, 0};
  r.anchorMax = {1, 1};
  r.sizeDelta = {0, 0};
  caption.addComponent<engine::ui::Text>().text = "Play";
  start();
  tap({300, 300});
  EXPECT_EQ(probe->hits, 1);
  // A caption that is a hit target passes the press up to the button.
  caption.getComponent<engine::ui::Text>()->raycastTarget = true;
  tap({300, 300});
  EXPECT_EQ(probe->hits, 2);
}

TEST_F(HitTest, RotatedAndScaledRectsHitWhereTheyAreDrawn) {
  GameObject& p = panel("Wheel", {400, 300}, {200, 20});
  start();
  // A quarter turn makes the 200 by 20 bar stand upright, covering x 390 to 410 and y 200 to 400.
  p.transform().setLocalRotation(engine::core::Quat::axisAngle({0, 0, 1}, engine::core::kPi / 2));
  EXPECT_EQ(hitAt({400, 380}), &p);
  EXPECT_EQ(hitAt({480, 300}), nullptr);
  p.transform().setLocalRotation({});
  // Half scale about the centre leaves x 350 to 450, so 460 misses and 440 hits.
  p.transform().setLocalScale({0.5f, 0.5f, 1});
  EXPECT_EQ(hitAt({460, 300}), nullptr);
  EXPECT_EQ(hitAt({440, 300}), &p);
}

}  // namespace

TEST_F(HitTest, TheKeptDrawingOrderFollowsParentingNewAndDestroyedGraphics) {
  GameObject& a = panel("A", {300, 300}, {100, 100});
  GameObject& b = panel("B", {300, 300}, {100, 100});
  start();
  EXPECT_EQ(hitAt({300, 300}), &b);
  // A child draws after its parent: A moves on top of B.
  a.transform().setParent(&b.transform());
  // The old anchors would now count from B's corner. Centre anchors with no offset put A back over
  // (300, 300).
  auto* ar = a.getComponent<engine::ui::RectTransform>();
  ar->anchorMin = ar->anchorMax = {0.5f, 0.5f};
  ar->setAnchoredPosition({0, 0});
  EXPECT_EQ(hitAt({300, 300}), &a);
  // Made after the scene started, as a later sibling of B, so it must come above B and B's child
  // A.
  GameObject& c = panel("C", {300, 300}, {100, 100});
  EXPECT_EQ(hitAt({300, 300}), &c);
  // Counted while C still exists; once it is destroyed and a frame has run, exactly one graphic
  // must have gone.
  size_t live = engine::ui::uiRegistry().graphics().size();
  c.destroy();
  frame();
  EXPECT_EQ(hitAt({300, 300}), &a);
  EXPECT_EQ(engine::ui::uiRegistry().graphics().size(), live - 1);
}
