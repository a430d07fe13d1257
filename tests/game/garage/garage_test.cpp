/*
 * Drives the garage screen through StoreFunction(), which takes the name of the pressed button.
 * "Left" and "Right" move the viewed bus i, switch the camera and show or hide its lock entry,
 * while the static BusIndex holds the bus chosen for play and changes only under stricter rules.
 * "Lock1" to "Lock4" buy a bus by taking from "coins" and setting its "Bus" key to 1. The tests
 * read the visible objects, the store, the log and the scene loads after each press.
 */
#include "game/garage/garage.hpp"

#include <algorithm>
#include <climits>

#include "support/menu_scene.hpp"
#include "support/menu_widgets.hpp"

namespace garage_test {

using game::garage::garage;

using menu_test::GameObject;
using test_support::activeStates;

class GarageTest : public menu_test::MenuScene {
 protected:
  std::string sceneName() const override { return "routeGarage"; }
  int sceneIndex() const override { return 2; }
  garage& store_() {
    auto& g = object("Garage").addComponent<garage>();
    // The array sizes matter, since the tests use fixed places: panel 0 is the main view, 2 a
    // completed purchase, 3 a failed one and 4 the overlay after "select".
    g.Panels = objects("Panel", 5, false);
    g.Panels[0]->setActive(true);
    g.cameras = objects("Camera", 8, false);
    g.LockBtns = objects("Lock", 5, false);
    g.MainCam = &object("MainCam");
    g.loadingpanel = &object("Loading", false);
    g.coinbar = &object("CoinBar");
    g.TotalCoins = &test_support::addText(object("Coins"));
    return g;
  }
  garage& opened() {
    auto& g = store_();
    start();
    // One frame after the start lets the coin text and first view settle before a test looks.
    frames(1);
    return g;
  }
  // The one view on show: camera 0..7, 8 for MainCam, -1 for none or several.
  static int view(const garage& g) {
    int camera = test_support::onlyActive(g.cameras);
    // With MainCam hidden the answer comes from the numbered cameras alone. With it on show, an
    // active numbered camera means two views at once, hence -1.
    if (!g.MainCam->activeSelf()) return camera;
    return std::none_of(g.cameras.begin(), g.cameras.end(), [](GameObject* c) { return c->activeSelf(); }) ? 8 : -1;
  }
  static std::vector<bool> locks(const garage& g) { return activeStates(g.LockBtns); }
};

TEST_F(GarageTest, OpensOnBusZeroWithItsEntryShown) {
  // A leftover choice and a stopped clock stand in for what an earlier scene may leave behind;
  // opening must reset both.
  garage::BusIndex = 3;
  rt->time().setTimeScale(0);
  auto& g = opened();
  EXPECT_EQ(garage::BusIndex, 0);
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_EQ(g.i, 0);
  EXPECT_EQ(view(g), 8);
  EXPECT_EQ(locks(g), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(GarageTest, StepsRightThroughEveryBusAndBackLeftWithNothingOwned) {
  auto& g = opened();
  struct Step {
    const char* button;
    int i;
    int view;
    int lockShown;  // the one entry of LockBtns on show
  };
  // Going right to bus i shows camera i - 1, and going left to bus i shows camera 7 - i, so bus 3
  // has camera 2 from one side and 4 from the other. At either end a further press keeps the bus
  // and its camera: the second "Right" to 4 stays on camera 3.
  const Step steps[] = {{"Right", 1, 0, 1}, {"Right", 2, 1, 2}, {"Right", 3, 2, 3}, {"Right", 4, 3, 4},
                        {"Right", 4, 3, 4}, {"Left", 3, 4, 3},  {"Left", 2, 5, 2},  {"Left", 1, 6, 1},
                        {"Left", 0, 7, 0},  {"Left", 0, 7, 0},  {"Right", 1, 0, 1}};
  for (const Step& s : steps) {
    g.StoreFunction(s.button);
    std::vector<bool> expected(5, false);
    expected[static_cast<size_t>(s.lockShown)] = true;
    EXPECT_EQ(g.i, s.i) << s.button << " to " << s.i;
    EXPECT_EQ(view(g), s.view) << s.button << " to " << s.i;
    EXPECT_EQ(locks(g), expected) << s.button << " to " << s.i;
    EXPECT_EQ(garage::BusIndex, 0);
  }
  EXPECT_EQ(rt->log().count("55"), 1);
  EXPECT_EQ(rt->log().count("0000"), 1);
  EXPECT_EQ(rt->log().count("0"), 1);
  EXPECT_EQ(rt->log().count("44"), 0);
}

TEST_F(GarageTest, BusIndexFollowsOnlyOwnedBusesOnView) {
  store().setInt("Bus1", 1);
  store().setInt("Bus2", 1);
  // Only a stored 1 counts as owned, so the 2 and the -1 here leave buses 3 and 4 locked.
  store().setInt("Bus3", 2);
  store().setInt("Bus4", -1);
  auto& g = opened();
  struct Step {
    const char* button;
    int busIndex;
    bool lockShown;
  };
  // BusIndex stays at 2 while buses 3 and 4 are on view, then follows back down to 1. Bus 0 is
  // chosen again although its entry in LockBtns is on show.
  const Step steps[] = {{"Right", 1, false}, {"Right", 2, false}, {"Right", 2, true}, {"Right", 2, true},
                        {"Left", 2, true},   {"Left", 2, false},  {"Left", 1, false}, {"Left", 0, true}};
  for (const Step& s : steps) {
    g.StoreFunction(s.button);
    EXPECT_EQ(garage::BusIndex, s.busIndex) << s.button << " to bus " << g.i;
    EXPECT_EQ(g.LockBtns[static_cast<size_t>(g.i)]->activeSelf(), s.lockShown) << "bus " << g.i;
  }
  EXPECT_EQ(rt->log().count("44"), 1);
}

TEST_F(GarageTest, PurchasesChargeOnlyWhatTheBalanceCovers) {
  struct Case {
    int coins;
    const char* button;
    int stored;  // the bus's key before; -1 missing
    int coinsAfter;
    int keyAfter;
    bool done;
    // The trailing underscore is needed because short is a keyword.
    bool short_;
  };
  // A balance equal to the price is enough, as 5000 for bus 1 leaves 0, and one coin less changes
  // nothing. A stored 2 is not ownership, so bus 4 is still sold for 12000. In the last case the
  // bus is already owned: no coins go and neither panel opens, but its lock entry is hidden.
  const Case cases[] = {
      {4999, "Lock1", -1, 4999, 0, false, true},
      {5000, "Lock1", -1, 0, 1, true, false},
      {6999, "Lock2", -1, 6999, 0, false, true},
      {10000, "Lock3", 0, 0, 1, true, false},
      {12000, "Lock4", 2, 0, 1, true, false},
      {-500, "Lock1", -1, -500, 0, false, true},
      {INT_MAX, "Lock4", -1, INT_MAX - 12000, 1, true, false},
      {9000, "Lock2", 1, 9000, 1, false, false},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh fixture, so that a case marked -1 really finds no key from the one
    // before.
    TearDown();
    SetUp();
    store().setInt("coins", c.coins);
    // Character 4 is the digit after "Lock", so "Lock3" gives "Bus3".
    std::string key = std::string("Bus") + c.button[4];
    if (c.stored != -1) store().setInt(key, c.stored);
    auto& g = opened();
    int bus = c.button[4] - '0';
    // The garage opens on bus 0 with only entry 0 showing, so the entry under test is switched on
    // by hand to see whether the purchase hides it.
    g.LockBtns[static_cast<size_t>(bus)]->setActive(true);
    g.StoreFunction(c.button);
    std::string what = std::string(c.button) + " with " + std::to_string(c.coins);
    EXPECT_EQ(store().getInt("coins"), c.coinsAfter) << what;
    EXPECT_EQ(store().getInt(key), c.keyAfter) << what;
    EXPECT_EQ(g.Panels[2]->activeSelf(), c.done) << what;
    EXPECT_EQ(g.Panels[3]->activeSelf(), c.short_) << what;
    EXPECT_EQ(g.LockBtns[static_cast<size_t>(bus)]->activeSelf(), c.short_) << what;
  }
}

TEST_F(GarageTest, ABoughtBusIsChosenOnlyWhenItNextComesOnView) {
  store().setInt("coins", 20000);
  auto& g = opened();
  g.StoreFunction("Right");
  g.StoreFunction("Lock1");
  EXPECT_EQ(garage::BusIndex, 0);
  g.StoreFunction("purchaseOK");
  EXPECT_TRUE(g.Panels[0]->activeSelf());
  EXPECT_FALSE(g.Panels[2]->activeSelf());
  // Stepping away to bus 2 and back brings the bought bus on view again, and only then does
  // BusIndex become 1.
  g.StoreFunction("Right");
  g.StoreFunction("Left");
  EXPECT_EQ(garage::BusIndex, 1);
  EXPECT_EQ(store().getInt("coins"), 15000);
  EXPECT_EQ(rt->log().count("LockBtns (5): Lock0 Lock1 Lock2 Lock3 Lock4"), 1);
}

TEST_F(GarageTest, SelectShowsTheOverlayForOneAndAHalfSecondsThenTheLoadingPanel) {
  auto& g = opened();
  g.StoreFunction("select");
  EXPECT_FALSE(g.coinbar->activeSelf());
  EXPECT_TRUE(g.Panels[4]->activeSelf());
  // The two waits add up to 1.55 seconds and so fall on both sides of the 1.5 second mark.
  seconds(1.45);
  EXPECT_TRUE(g.Panels[4]->activeSelf());
  EXPECT_FALSE(g.loadingpanel->activeSelf());
  seconds(0.1);
  EXPECT_FALSE(g.Panels[4]->activeSelf());
  EXPECT_TRUE(g.loadingpanel->activeSelf());
}

TEST_F(GarageTest, CoinTextFollowsTheStoreAndBackLeadsHome) {
  store().setInt("coins", 750);
  auto& g = opened();
  EXPECT_EQ(g.TotalCoins->text, "750");
  store().setInt("coins", -20);
  frames(1);
  EXPECT_EQ(g.TotalCoins->text, "-20");
  g.Panels[3]->setActive(true);
  g.StoreFunction("failpurchaseclose");
  EXPECT_FALSE(g.Panels[3]->activeSelf());
  // Button names are case-sensitive: "Select" is not "select", so the overlay stays hidden.
  g.StoreFunction("Select");
  EXPECT_FALSE(g.Panels[4]->activeSelf());
  g.StoreFunction("back");
  frames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"mainManu"}));
}

}  // namespace garage_test
