/*
 * Hands obstacles and volumes to the bus's crash component and follows the hit count, the three
 * life images and the manager's panels over time. SetUp builds the manager, bus and cone and runs
 * the first frame, so each test begins in a started level, and looping tests repeat it for each
 * case. A first or second hit counts at once, but the third counts only after its flash and a
 * further wait, so much depends on how far the clock has moved.
 */
#include "game/route/main_menu.hpp"
#include "route_scene.hpp"

namespace route_test {

using game::route::MainMenu;

class FailScriptTest : public RouteScene {
 protected:
  void SetUp() override {
    RouteScene::SetUp();
    g = &manager();
    b = &bus();
    cone = &obstacle();
    start();
    frames(1);
  }
  // Looks the component up on every call, so after a rebuild it reaches the new bus and not one
  // from the previous scene.
  FailScript& crash() { return crashOf(*b); }
  void collide(GameObject& other) { crash().onCollisionEnter(engine::core::Collision{&other}); }
  std::vector<bool> lives() {
    return test_support::activeStates({crash().failimg1, crash().failimg2, crash().failimg3});
  }
  GamePlay* g = nullptr;
  GameObject* b = nullptr;
  GameObject* cone = nullptr;
};

TEST_F(FailScriptTest, CollisionsClimbTheHitLadderAndTheThirdFailsTheLevel) {
  collide(*cone);
  EXPECT_EQ(FailScript::failPoint, 1);
  EXPECT_EQ(lives(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(rt->log().lines().back(), "1");
  seconds(1);
  // Clearing the log limits the later search for "2" to what the second hit writes.
  rt->log().clear();
  collide(*cone);
  EXPECT_EQ(FailScript::failPoint, 2);
  EXPECT_EQ(lives(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(rt->log().count("2"), 0) << "the second hit writes no count";
  seconds(1);
  collide(*cone);
  EXPECT_EQ(lives(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(kinematic(*b));
  EXPECT_EQ(FailScript::failPoint, 2) << "the count moves on after the fail call";
  // The flash changes colour about every 0.3 s and reaches its last white near 0.9 s; one more
  // second makes 1.9 s, between the checks at 1.85 and 1.95.
  seconds(1.85);
  EXPECT_FALSE(g->loadingAdsPanel->activeSelf()) << "the flash and a second first";
  seconds(0.1);
  EXPECT_TRUE(g->loadingAdsPanel->activeSelf());
  EXPECT_EQ(FailScript::failPoint, 3);
  EXPECT_EQ(rt->log().count("3"), 1);
  // One sound each for the first two hits and two for the third: 1 + 1 + 2 = 4.
  EXPECT_EQ(crash().clip->playCount(), 4) << "the third hit sounds twice";
  seconds(3);
  EXPECT_TRUE(g->levelFailPanel->activeSelf());
  // After the failure a hit counts and logs at once again, because the delayed branch belongs to a
  // count of exactly 2.
  collide(*cone);
  EXPECT_EQ(FailScript::failPoint, 4);
  EXPECT_EQ(rt->log().count("4"), 1);
  EXPECT_EQ(rt->log().count("pppp"), 0);
}

TEST_F(FailScriptTest, TwoQuickThirdHitsBothRunTheThirdHitBranch) {
  collide(*cone);
  collide(*cone);
  collide(*cone);
  collide(obstacle("Truck"));
  EXPECT_EQ(FailScript::failPoint, 2) << "both read 2 before either counts on";
  seconds(2);
  // Each pending third hit adds one when its own wait ends: 2 + 1 + 1 = 4.
  EXPECT_EQ(FailScript::failPoint, 4);
  EXPECT_EQ(crash().clip->playCount(), 6) << "each third hit sounds twice";
  EXPECT_TRUE(g->loadingAdsPanel->activeSelf());
  seconds(2.1);
  EXPECT_TRUE(g->levelFailPanel->activeSelf());
}

TEST_F(FailScriptTest, ObstacleVolumesCountWithoutTheCountInTheLog) {
  crash().onTriggerEnter(*cone);
  crash().onTriggerEnter(*cone);
  EXPECT_EQ(FailScript::failPoint, 2);
  crash().onTriggerEnter(*cone);
  // This line marks a third hit taken through a volume; the collision test above finds none of it.
  EXPECT_EQ(rt->log().count("pppp"), 1);
  for (const char* n : {"1", "2", "3"}) EXPECT_EQ(rt->log().count(n), 0);
  seconds(2.1);
  EXPECT_EQ(FailScript::failPoint, 3);
  EXPECT_TRUE(g->loadingAdsPanel->activeSelf());
}

TEST_F(FailScriptTest, TheStruckObjectFlashesRedAndWhiteAndEndsWhite) {
  // Starts blue so that the final white cannot be mistaken for the original colour coming back.
  cone->getComponent<engine::render::MeshRenderer>()->material().color = {0, 0, 1, 1};
  collide(*cone);
  std::vector<float> greens;
  for (int i = 0; i < 4; ++i) {
    // Sampling every 0.32 s lands just after each colour change; green tells white (1) from red
    // (0).
    greens.push_back(colour(*cone).g);
    seconds(0.32);
  }
  EXPECT_EQ(greens, (std::vector<float>{0, 1, 0, 1}));
  EXPECT_EQ(colour(*cone).r, 1);
  EXPECT_EQ(colour(*cone).b, 1) << "white, whatever it was before";
  collide(object("Plain"));
  collide(obstacle("Bare", false));
  EXPECT_EQ(FailScript::failPoint, 2) << "only obstacles count; one without a renderer still counts";
}

// The struck object goes while it flashes, after a first hit and after the third.
TEST_F(FailScriptTest, AnObstacleDestroyedDuringItsFlashIsLeftAlone) {
  for (int hits : {1, 3}) {
    SCOPED_TRACE(hits);
    TearDown();
    SetUp();
    // For the three-hit case the cone takes the first two hits, a second apart, so the truck's is
    // the third.
    for (int i = 1; i < hits; ++i) {
      collide(*cone);
      seconds(1);
    }
    GameObject& truck = obstacle("Truck");
    frames(1);
    collide(truck);
    seconds(0.1);
    // At 0.1 s the flash is still on its first red, so its remaining colour changes find the
    // object gone, while the count and the fail call must still follow.
    truck.destroy();
    seconds(2.5);
    EXPECT_EQ(FailScript::failPoint, hits);
    EXPECT_EQ(g->loadingAdsPanel->activeSelf(), hits == 3) << "the third hit still fails the level";
  }
}

TEST_F(FailScriptTest, TheMidRouteBayHoldsAnAlignedBusInLevelsTenAndFourteen) {
  struct Case {
    int level;
    float yaw;
    int bay;  // 0: nothing happens
  };
  // Eight degrees either way is accepted and nine is not. Level 10 uses the first bay and level 14
  // the second; other levels ignore the volume even when the bus is aligned.
  for (Case c : {Case{10, 8, 1}, Case{10, 9, 0}, Case{14, -8, 2}, Case{14, 180, 0}, Case{3, 0, 0}, Case{0, 0, 0}}) {
    TearDown();
    SetUp();
    // Set after the level has started and still effective, so the level number is read when the
    // volume is entered.
    MainMenu::LevelNo = c.level;
    FailScript& fs = crash();
    fs.onTriggerEnter(volume("second", c.yaw));
    GameObject* parking = c.bay == 2 ? fs.tempParking_2 : fs.tempParking_1;
    GameObject* barrier = c.bay == 2 ? fs.tempBarriar_2 : fs.tempBarriar_1;
    if (c.bay == 0) {
      EXPECT_FALSE(kinematic(*b)) << c.level << " " << c.yaw;
      EXPECT_FALSE(fs.comp->activeSelf());
      seconds(5);
      EXPECT_TRUE(fs.tempParking_1->activeSelf() && fs.tempParking_2->activeSelf());
      continue;
    }
    EXPECT_TRUE(kinematic(*b));
    EXPECT_TRUE(fs.comp->activeSelf());
    // The bus is held for between 2.25 and 2.35 s; release, the hidden sign and the cleared bay
    // all come together, followed by the message.
    seconds(2.25);
    EXPECT_TRUE(barrier->activeSelf());
    seconds(0.1);
    EXPECT_FALSE(kinematic(*b)) << c.level;
    EXPECT_FALSE(fs.comp->activeSelf());
    EXPECT_FALSE(parking->activeSelf());
    EXPECT_FALSE(barrier->activeSelf());
    EXPECT_TRUE(fs.msg->activeSelf());
    seconds(2.3);
    EXPECT_FALSE(fs.msg->activeSelf());
    EXPECT_EQ(FailScript::failPoint, 0);
  }
}

}  // namespace route_test
