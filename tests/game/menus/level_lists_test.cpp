/*
 * Builds level lists and a mode menu out of bare objects, lets them start for a frame, and checks
 * which buttons open, what is stored and which scene is asked for. Stored flags, volume and time
 * scale go in before start(), because the checks look at what start-up made of them. Tests with
 * several cases put a fresh Scene in `scene` for each pass, yet the store lives on between passes.
 * Waits are tested from both sides, shortly before and shortly after the moment they should end.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/menus/level_sel_parking.hpp"
#include "game/menus/level_selection.hpp"
#include "game/menus/mode_selection.hpp"
#include "support/menu_scene.hpp"

namespace menu_test {

using game::menus::LevelSelection;
using game::menus::LevelSelParking;

class LevelListTest : public MenuScene {
 protected:
  std::string sceneName() const override { return "LevelSelection"; }
  int sceneIndex() const override { return 6; }
  // Adds a list of type T with `buttons` entries, button i paired with lock i. Only button 0
  // begins interactable and without a lock, so a further open entry in a test is the work of the
  // list's own start-up.
  template <class T>
  T& list(int buttons) {
    auto& l = object("List").addComponent<T>();
    for (int i = 0; i < buttons; ++i) {
      auto& b = object("Level" + std::to_string(i)).addComponent<engine::ui::Button>();
      b.interactable = i == 0;
      l.Level.push_back(&b);
      l.LockImages.push_back(&object("Lock" + std::to_string(i), i != 0));
    }
    l.Loading = &object("Loading", false);
    auto& click = object("Click").addComponent<engine::audio::AudioSource>();
    // If the click played by itself on start, the later isPlaying() check would pass without a
    // level button having been pressed.
    click.playOnAwake = false;
    click.clip = "click";
    l.audioClick = &click;
    return l;
  }
  // Returns the zero-based indices of the interactable buttons and checks on the way that a lock
  // shows exactly where its button is closed.
  template <class T>
  std::vector<int> open(T& l) {
    std::vector<int> out;
    for (size_t i = 0; i < l.Level.size(); ++i) {
      EXPECT_EQ(l.Level[i]->interactable, !l.LockImages[i]->activeSelf()) << "lock " << i << " matches its button";
      if (l.Level[i]->interactable) out.push_back(static_cast<int>(i));
    }
    return out;
  }
  engine::input::Input& input() { return rt->service<engine::input::Input>(); }
};

// Flag k opens the button after it: with flag 2 set, index 3 opens next to index 0, which needs no
// flag. Flag 14 points at index 15, one past the last of fifteen buttons, so {14} still gives {0}.
TEST_F(LevelListTest, ParkingFlagKOpensButtonKPlusOneAndTheLastFlagOpensNothing) {
  struct Case {
    std::vector<int> flags;
    std::vector<int> open;
  };
  std::vector<int> all(15);
  for (int k = 0; k < 15; ++k) all[static_cast<size_t>(k)] = k;
  std::vector<int> allOpen(15);
  for (int k = 0; k < 15; ++k) allOpen[static_cast<size_t>(k)] = k;
  for (const Case& c : {Case{{}, {0}}, Case{{2}, {0, 3}}, Case{{14}, {0}}, Case{all, allOpen}}) {
    scene = std::make_unique<Scene>("LevelSelParking", 4);
    // A new scene does not empty the store, so the flags of the previous case are cleared by hand.
    // Otherwise flag 2 would still open index 3 in the {14} case.
    for (int k = 0; k < 15; ++k) store().setInt("LevelParking" + std::to_string(k), 0);
    for (int k : c.flags) store().setInt("LevelParking" + std::to_string(k), 1);
    auto& l = list<LevelSelParking>(15);
    start();
    frames(1);
    EXPECT_EQ(open(l), c.open);
  }
  EXPECT_EQ(store().getInt("LevelOpensP"), 1);
}

// Here flag k opens index k itself, with no shift as in the parking list. Flag 9 has no button,
// since nine buttons end at index 8, and must change nothing.
TEST_F(LevelListTest, TransportFlagKOpensButtonK) {
  store().setInt("LevelOpens3", 1);
  store().setInt("LevelOpens9", 1);
  auto& l = list<LevelSelection>(9);
  l.navBtnCount = 4;
  // All four banners are up beforehand, so the last check proves that start-up takes down the
  // bottom pair and leaves the top pair alone.
  for (Corner c : engine::services::kCorners) ads().showBanner(c);
  start();
  frames(1);
  EXPECT_EQ(open(l), (std::vector<int>{0, 3}));
  EXPECT_EQ(store().getInt("LevelOpens"), 1) << "the count is separate from the numbered flags";
  EXPECT_TRUE(rt->log().contains("star NAV: 4"));
  EXPECT_EQ(ads().visibleBanners(), (std::vector<Corner>{Corner::TL, Corner::TR}));
}

// An unset count becomes 1 at start-up, as the two tests above check. A count that is already
// there, such as 5 or 7, must come through unchanged.
TEST_F(LevelListTest, OpenedCountsAreOnlySetWhenZero) {
  store().setInt("LevelOpensP", 5);
  store().setInt("LevelOpens", 7);
  list<LevelSelParking>(1);
  list<LevelSelection>(1);
  start();
  frames(1);
  EXPECT_EQ(store().getInt("LevelOpensP"), 5);
  EXPECT_EQ(store().getInt("LevelOpens"), 7);
}

TEST_F(LevelListTest, SoundSwitchAndTimeScaleAtStart) {
  struct Case {
    int sound;
    float before, after;
  };
  // Sound 1 and 0 become the volume, while 5 leaves it as it was. The first two cases begin at the
  // opposite volume, so a list that ignored the switch would fail.
  for (Case c : {Case{1, 0, 1}, Case{0, 1, 0}, Case{5, 0.5f, 0.5f}}) {
    scene = std::make_unique<Scene>("LevelSelection", 6);
    store().setInt("Sound", c.sound);
    engine::audio::audio().setListenerVolume(c.before);
    rt->time().setTimeScale(0);
    list<LevelSelection>(1);
    start();
    frames(1);
    EXPECT_EQ(volume(), c.after) << "Sound " << c.sound;
    EXPECT_EQ(rt->time().timeScale(), 1);
  }
}

TEST_F(LevelListTest, ParkingButtonWaitsOneSecondTransportTwo) {
  struct Case {
    bool parking;
    double wait;
    const char* level;
    std::vector<Corner> banners;
  };
  // The last entry holds the banners expected after the wait: the bottom pair for parking, all
  // four for transport.
  for (const Case& c : {Case{true, 1, "gameParking", {Corner::BL, Corner::BR}},
                        Case{false, 2, "gameScene", {Corner::TL, Corner::TR, Corner::BL, Corner::BR}}}) {
    scene = std::make_unique<Scene>(c.parking ? "LevelSelParking" : "LevelSelection", c.parking ? 4 : 6);
    loads.clear();
    game::menus::LevelList* l = c.parking ? static_cast<game::menus::LevelList*>(&list<LevelSelParking>(3))
                                          : static_cast<game::menus::LevelList*>(&list<LevelSelection>(3));
    start();
    frames(1);
    // Clearing all corners after start-up means that a banner seen later was brought up by the
    // button press and its wait.
    for (Corner k : engine::services::kCorners) ads().hideBanner(k);
    // Levels() is called on the concrete list, so the base pointer is cast back by the same flag
    // that chose the type above.
    if (c.parking)
      static_cast<LevelSelParking*>(l)->Levels(3);
    else
      static_cast<LevelSelection*>(l)->Levels(3);
    EXPECT_TRUE(l->Loading->activeSelf());
    EXPECT_TRUE(l->audioClick->isPlaying());
    // The two looks fall 0.1 s either side of the wait, for parking at 0.9 s and 1.1 s. Until then
    // neither a load nor a banner may appear.
    seconds(c.wait - 0.1);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(ads().visibleBanners().empty());
    seconds(0.2);
    EXPECT_EQ(lastLoad(), c.level);
    EXPECT_EQ(ads().visibleBanners(), c.banners);
  }
  // The lists keep separate statics and store keys, so the results of both passes can still be
  // read after the loop.
  EXPECT_EQ(LevelSelParking::LevelNo1, 3);
  EXPECT_EQ(store().getInt("CurrentLevelsP"), 3);
  EXPECT_EQ(LevelSelection::LevelNo, 3);
  EXPECT_EQ(store().getInt("CurrentLevels"), 3);
  EXPECT_TRUE(rt->log().contains("levelbtnisclickedlevelno.3"));
}

// The list sits at build index 6, so Escape asks for 6 - 1 = 5, whereas Backbtn() goes by name and
// reaches index 3.
TEST_F(LevelListTest, BackKeyGoesOneBuildIndexDownWhileHeldAndBackButtonByName) {
  list<LevelSelection>(1);
  start();
  frames(1);
  EXPECT_TRUE(loads.empty());
  input().keyDown(engine::input::Key::Escape);
  frames(2);
  ASSERT_FALSE(loadIndices.empty());
  EXPECT_EQ(loadIndices.back(), 5) << "the second ModeSelection, one before the list";
  // The key is released and both records are emptied first, or loads caused by Escape would mix
  // with the one from Backbtn().
  input().keyUp(engine::input::Key::Escape);
  loads.clear();
  loadIndices.clear();
  rt->scene()->findComponent<LevelSelection>()->Backbtn();
  frames(1);
  EXPECT_EQ(loadIndices, std::vector<int>{3}) << "a name loads its first position";
}

TEST_F(LevelListTest, OtherGameLinksOfBothLists) {
  auto& p = list<LevelSelParking>(1);
  auto& t = list<LevelSelection>(1);
  p.miniGame();
  p.CarGame();
  p.StuntGame();
  t.miniGame();
  t.CarGame();
  t.StuntGame();
  t.ArmiGame();
  const auto& s = app().settings();
  std::vector<std::string> expected = s.addresses("parkingLevelGames");
  const auto& transport = s.addresses("transportLevelGames");
  expected.insert(expected.end(), transport.begin(), transport.end());
  EXPECT_EQ(app().openedUrls(), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    // Index 0 is the parking list's miniGame() link and index 3 the transport list's, after three
    // parking links. Just these two carry the referrer.
    bool first = i == 0 || i == 3;
    EXPECT_EQ(expected[i].find("referrer=utm_source%3Dmain%2520menu") != std::string::npos, first) << expected[i];
  }
}

class ModeSelectionTest : public MenuScene {
  std::string sceneName() const override { return "ModeSelection"; }
  int sceneIndex() const override { return 3; }
};

// The loading object and the banner must change within the call itself, while the load is looked
// for one frame later.
TEST_F(ModeSelectionTest, EachChoiceShowsLoadingHidesTheBannerAndLoads) {
  struct Case {
    void (game::menus::modeSelection::*op)();
    const char* scene;
  };
  for (Case c : {Case{&game::menus::modeSelection::selParking, "LevelSelParking"},
                 Case{&game::menus::modeSelection::selCargo, "LevelSelection"},
                 Case{&game::menus::modeSelection::back, "VehicleSelection"}}) {
    scene = std::make_unique<Scene>("ModeSelection", 3);
    auto& m = object("Mode").addComponent<game::menus::modeSelection>();
    m.Loading = &object("Loading", false);
    rt->time().setTimeScale(0);
    start();
    frames(1);
    EXPECT_TRUE(banner(Corner::BR));
    EXPECT_EQ(rt->time().timeScale(), 1);
    (m.*c.op)();
    EXPECT_TRUE(m.Loading->activeSelf());
    EXPECT_FALSE(banner(Corner::BR));
    frames(1);
    EXPECT_EQ(lastLoad(), c.scene);
  }
}

}  // namespace menu_test
