/*
 * Checks how bound arguments compare with text, how buttons are found by the operation they call,
 * and when an object counts as on the screen. The first test is a plain table. The others build a
 * canvas through the fixture, and of these only the visibility test starts the scene, as the
 * button search also works on one still pending.
 */
#include "engine/ui/lookup.hpp"

#include <gtest/gtest.h>

#include "ui_fixture.hpp"

using namespace uitest;
using engine::core::OpArg;

namespace {

class LookupTest : public UiTest {};

TEST(ArgumentMatches, ComparesByKind) {
  struct Case {
    OpArg bound;
    const char* text;
    bool match;
  };
  // Numbers compare by value, so 3 matches "3.0", while strings are case-sensitive.
  const Case cases[] = {{OpArg{3}, "3", true},
                        {OpArg{3}, "3.0", true},
                        {OpArg{3}, "4", false},
                        {OpArg{2.5f}, "2.5", true},
                        {OpArg{2.5f}, "x", false},
                        {OpArg{true}, "true", true},
                        {OpArg{std::string("Play")}, "Play", true},
                        {OpArg{std::string("Play")}, "play", false},
                        {OpArg{}, "", true},
                        {OpArg{}, "1", false}};
  for (const Case& c : cases) EXPECT_EQ(engine::ui::argumentMatches(c.bound, c.text), c.match) << c.text;
}

TEST_F(LookupTest, FindsButtonsByTheOperationAndArgumentTheyCall) {
  auto& a = button("A", {100, 100}, {50, 50});
  a.onClick[0].arg = 1;
  auto& b = button("B", {200, 100}, {50, 50});
  b.onClick.clear();
  b.onDown.push_back(call(*probeObject, "hit"));
  b.onDown[0].arg = 2;
  // C still targets the probe but calls another operation, so the two hits below are A's click and
  // B's press.
  button("C", {300, 100}, {50, 50}).onClick[0].operation = "take";
  EXPECT_EQ(engine::ui::buttonsBoundTo(*scene, "UiProbe", "hit").size(), 2u);
  auto two = engine::ui::buttonsBoundTo(*scene, "UiProbe", "hit", std::string("2"));
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0], &b);
  EXPECT_TRUE(engine::ui::buttonsBoundTo(*scene, "Other", "hit").empty());
}

TEST_F(LookupTest, OnShowNeedsAnActiveCanvasAndARectOnTheScreen) {
  GameObject& inside = panel("Inside", {100, 100}, {50, 50});
  // Spans x -125 to -75, wholly off the left edge.
  GameObject& outside = panel("Outside", {-100, 100}, {50, 50});
  start();
  EXPECT_TRUE(engine::ui::onShow(inside));
  EXPECT_FALSE(engine::ui::onShow(outside));
  EXPECT_EQ(*engine::ui::screenCentre(inside), (Vec2{100, 100}));
  canvas->setEnabled(false);
  EXPECT_FALSE(engine::ui::onShow(inside));
  canvas->setEnabled(true);
  // The canvas was enabled again first, so the inactive object alone must hide the panel.
  canvasObject->setActive(false);
  EXPECT_FALSE(engine::ui::onShow(inside));
  EXPECT_FALSE(engine::ui::screenCentre(*probeObject).has_value());
}

}  // namespace
