/*
 * Feeds tagged objects straight into the vehicle handlers' collision and trigger callbacks, so no
 * physics contact is needed. Damaging hits count down a static counter that each tested handler
 * type has for itself, and the slider and its colour follow on the next frame. Stop volumes freeze
 * the vehicle and show the props of the level stored in CurrentLevels, and the confirm buttons
 * release it and move the stages on. Failing or parking raises a flag on uiButtons, which is how
 * the level's result leaves the handler.
 */
#include "engine/core/component.hpp"
#include "transport_fixture.hpp"

namespace transport_test {

using engine::core::Collision;
using game::transport::uiButtons;

class TriggerHandlerTest : public TransportFixture {
 protected:
  // Level N's props and stage objects wired into handler H.
  template <class H>
  void wireLevel(H& h, int n) {
    // N is used as an index into the handler's props and stages without a check, so it must be one
    // they hold. Stage 0 starts active and the other two inactive, which lets a test watch each
    // step move on by one.
    auto l = static_cast<size_t>(n);
    h.loadingProps[l] = &object("Boarding", false);
    h.unLoadingProps[l] = &object("Alighting", false);
    h.stages[l] = {&object("Stage0"), &object("Stage1", false), &object("Stage2", false)};
  }
  // Makes a new object for each hit and calls the handler directly. The counter changes at once,
  // but the bar needs a frame afterwards.
  template <class H>
  void hit(H& h, const char* tag) {
    GameObject& other = object("Other");
    other.tag = tag;
    h.onCollisionEnter(Collision{&other});
  }
};

TEST_F(TriggerHandlerTest, ThreeHitsFailTheLevelAndColourTheBar) {
  auto& h = vehicle<game::transport::triger>();
  start();
  frames(1);
  EXPECT_EQ(game::transport::triger::Cont, 3);
  GameObject& fill = *h.fillarea;
  auto colour = [&] { return fill.getComponent<engine::ui::Image>()->color; };
  // The four hits take Cont from 3 through 2, 1 and 0 to -1. The bar shows 2 and then 1, and stays
  // at 1 from the failing hit onwards.
  hit(h, "damage");
  frames(1);
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 2) << "two hits left";
  EXPECT_EQ(colour(), (engine::core::Color{1, 235.0f / 255, 4.0f / 255, 1}));
  hit(h, "TrafficCar");
  frames(1);
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 1) << "one hit left";
  EXPECT_EQ(colour(), (engine::core::Color{1, 0, 0, 1}));
  EXPECT_FALSE(uiButtons::failFlag);
  EXPECT_FALSE(kinematic(h.gameObject()));
  hit(h, "damage");
  frames(1);
  EXPECT_TRUE(uiButtons::failFlag) << "the third hit fails the level";
  EXPECT_TRUE(kinematic(h.gameObject()));
  EXPECT_EQ(volume(), 0);
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 1);
  hit(h, "damage");
  frames(1);
  // The counter keeps falling after the failure, but the failure step has no further effect on the
  // bar.
  EXPECT_EQ(game::transport::triger::Cont, -1);
  EXPECT_FLOAT_EQ(h.HealthBarslider->value(), 1);
  EXPECT_EQ(rt->log().count("truckiscollidingwithplane"), 4);
}

TEST_F(TriggerHandlerTest, OtherTagsCountNoHitAndMembersKeepTheirOwnCounter) {
  auto& h = vehicle<game::transport::triger1>();
  start();
  frames(1);
  // A harmless collision is still logged; it is the counter that depends on the tag.
  hit(h, "Untagged");
  EXPECT_EQ(game::transport::triger1::Cont, 3);
  EXPECT_EQ(rt->log().count("truckiscollidingwithplane"), 1);
  hit(h, "damage");
  EXPECT_EQ(game::transport::triger1::Cont, 2);
  EXPECT_EQ(game::transport::triger::Cont, 3);
}

TEST_F(TriggerHandlerTest, FailVolumeMutesExceptForPlayer1) {
  struct Case {
    bool player1;
    float volume;
  };
  // The listener is raised to 1 in both cases, so a final 0 shows that the handler muted it and a
  // final 1 that it left it alone.
  for (Case c : {Case{false, 0}, Case{true, 1}}) {
    TearDown();
    SetUp();
    engine::audio::audio().setListenerVolume(1);
    // The two branches yield pointers to different handler types. Casting one to the base gives
    // the conditional a common type to convert the other to.
    game::transport::TriggerHandler* h =
        c.player1 ? static_cast<game::transport::TriggerHandler*>(&vehicle<game::transport::Player1>())
                  : &vehicle<game::transport::Player2>();
    GameObject& fail = tagged("Water", "Fail");
    start();
    frames(1);
    h->onTriggerEnter(fail);
    EXPECT_TRUE(uiButtons::failFlag);
    EXPECT_TRUE(kinematic(h->gameObject()));
    EXPECT_FLOAT_EQ(volume(), c.volume);
    EXPECT_EQ(rt->log().count("failed game"), 1);
  }
}

TEST_F(TriggerHandlerTest, PickUpAndDropOffShowPropsAndConfirmMovesTheStages) {
  // The stored level picks the index, so the props and stages have to be wired at the same number,
  // 2.
  store().setInt("CurrentLevels", 2);
  auto& h = vehicle<game::transport::triger>();
  wireLevel(h, 2);
  GameObject& pick = tagged("Pick", "pick");
  GameObject& drops = tagged("Drops", "drops");
  start();
  frames(1);
  h.onTriggerEnter(pick);
  EXPECT_TRUE(kinematic(h.gameObject()));
  EXPECT_FALSE(h.rigCanvas->activeSelf());
  EXPECT_TRUE(h.loadingProps[2]->activeSelf());
  // Confirming the pick-up undoes the freeze and moves from stage 0 to stage 1; confirming the
  // drop-off below moves from 1 to 2.
  h.pickbtncross();
  EXPECT_FALSE(kinematic(h.gameObject()));
  EXPECT_TRUE(h.rigCanvas->activeSelf());
  EXPECT_FALSE(h.loadingProps[2]->activeSelf());
  EXPECT_FALSE(h.stages[2][0]->activeSelf());
  EXPECT_TRUE(h.stages[2][1]->activeSelf());
  h.onTriggerEnter(drops);
  EXPECT_TRUE(h.unLoadingProps[2]->activeSelf());
  h.dropbtncross();
  EXPECT_FALSE(h.stages[2][1]->activeSelf());
  EXPECT_TRUE(h.stages[2][2]->activeSelf());
}

TEST_F(TriggerHandlerTest, LevelsPastTheMembersLastShowNothingButStillFreeze) {
  // Nothing is wired for level 12, so there are no props to show. The freeze and the release still
  // have to work, or the player would be stuck at the stop.
  store().setInt("CurrentLevels", 12);
  auto& h = vehicle<game::transport::triger1>();
  GameObject& pick = tagged("Pick", "pick");
  start();
  frames(1);
  h.onTriggerEnter(pick);
  EXPECT_TRUE(kinematic(h.gameObject()));
  EXPECT_FALSE(h.rigCanvas->activeSelf());
  h.pickbtncross();
  EXPECT_TRUE(h.rigCanvas->activeSelf());
  EXPECT_FALSE(kinematic(h.gameObject()));
}

TEST_F(TriggerHandlerTest, ParkingRaisesTheOpenedCountOneStep) {
  struct Case {
    int opened, current, expected;
  };
  // The opened count goes up by one when it is not above the current level. So 3 on level 3
  // becomes 4, while 5 on level 3 stays because a replay opens nothing new. From 0 on level 1 it
  // reaches 1, not 2: the step is one from the stored count, not a jump past the current level.
  for (Case c : {Case{3, 3, 4}, Case{5, 3, 5}, Case{0, 1, 1}}) {
    TearDown();
    SetUp();
    store().setInt("LevelOpens", c.opened);
    store().setInt("CurrentLevels", c.current);
    auto& h = vehicle<game::transport::triger>();
    GameObject& park = tagged("Bay", "park");
    start();
    frames(1);
    h.onTriggerEnter(park);
    EXPECT_EQ(store().getInt("LevelOpens"), c.expected);
    EXPECT_TRUE(uiButtons::completFlag);
    EXPECT_TRUE(kinematic(h.gameObject()));
    EXPECT_EQ(volume(), 0);
  }
}

}  // namespace transport_test
