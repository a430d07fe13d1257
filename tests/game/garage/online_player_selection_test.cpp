/*
 * Tests the opponent search, from the portraits that flicker past to the final random pick, and
 * the cleaning of stored player names. SelectRandomAi() starts a timed run, so the tests advance
 * frames or seconds before they read the portrait and name. The pick is kept in the static
 * AiPlayerName, which outlasts the panel, while Instance does not. Picks are predicted with a
 * second generator that has the same seed.
 */
#include "game/garage/online_player_selection.hpp"

#include <set>

#include "engine/core/random.hpp"
#include "game/garage/display_name.hpp"
#include "support/menu_scene.hpp"
#include "support/menu_widgets.hpp"

namespace garage_test {

using game::garage::OnlinePlayerSelection;

using menu_test::Scene;

class MatchmakingTest : public menu_test::MenuScene {
 protected:
  std::string sceneName() const override { return "routeGarage"; }
  int sceneIndex() const override { return 2; }
  OnlinePlayerSelection& panel() {
    auto& m = object("Matchmaking").addComponent<OnlinePlayerSelection>();
    m.AiPlayers = objects("Portrait", 8, false);
    m.PlayerName = &test_support::addText(object("PlayerName"));
    m.AiName = &test_support::addText(object("AiName"));
    return m;
  }
  OnlinePlayerSelection& opened() {
    auto& m = panel();
    start();
    frames(1);
    return m;
  }
  // The portrait on show, or -1 for none or several.
  static int shown(const OnlinePlayerSelection& m) { return test_support::onlyActive(m.AiPlayers); }
  // range() leaves out its upper bound, so draws run from 1 to 8 and callers subtract 1 to get an
  // index.
  static int firstDraw(std::uint32_t seed) { return engine::core::Random(seed).range(1, 9); }
};

TEST_F(MatchmakingTest, FillsTheNamesAndShowsTheStoredPlayerName) {
  auto& m = opened();
  EXPECT_EQ(OnlinePlayerSelection::Instance, &m);
  EXPECT_EQ(m.AiNames,
            (std::vector<std::string>{"Zorvel", "Pimra", "Dalquin", "Yesho", "Brannoc", "Fennoth", "Morkas", "Ulvie"}));
  EXPECT_EQ(m.PlayerName->text, "") << "no stored \"player\" leaves the name empty";
  EXPECT_EQ(OnlinePlayerSelection::AiPlayerName, "");
  store().setString("player", "Ada");
  frames(2);
  EXPECT_EQ(m.PlayerName->text, "Ada") << "a name stored meanwhile shows at the next physics step";
}

TEST_F(MatchmakingTest, RunsTheFixedPortraitsThenShowsTheSeededPick) {
  // Seeded before the search so that its first draw matches firstDraw(11).
  rt->random().seed(11);
  int pick = firstDraw(11);
  auto& m = opened();
  m.SelectRandomAi();
  // The offset of four frames puts the checks, nine frames apart, away from the moments when the
  // portrait changes.
  frames(4);
  for (int expected : {0, 2, 1, 3, 2, 4, 5, 6, 7}) {
    EXPECT_EQ(shown(m), expected);
    frames(9);
  }
  EXPECT_EQ(shown(m), pick - 1);
  EXPECT_EQ(m.AiName->text, m.AiNames[static_cast<size_t>(pick - 1)]);
  EXPECT_EQ(OnlinePlayerSelection::AiPlayerName, m.AiName->text);
}

TEST_F(MatchmakingTest, EveryOpponentIsPickedAndNoneOutsideTheEight) {
  auto& m = opened();
  std::set<std::string> picked;
  // If all eight are equally likely, 80 draws miss one of them only about twice in ten thousand
  // runs.
  for (int draw = 0; draw < 80; ++draw) {
    m.SelectRandomAi();
    // Long enough for one search to finish, so that searches do not overlap here.
    seconds(1.4);
    const std::string& name = OnlinePlayerSelection::AiPlayerName;
    ASSERT_NE(std::find(m.AiNames.begin(), m.AiNames.end(), name), m.AiNames.end()) << '"' << name << '"';
    ASSERT_NE(shown(m), -1);
    picked.insert(name);
  }
  EXPECT_EQ(picked.size(), 8u);
}

TEST_F(MatchmakingTest, TwoSearchesAtOnceLeaveTheLaterOnesPick) {
  rt->random().seed(5);
  engine::core::Random twin(5);
  // Drawn in the same order as the two searches start, since both take from one generator.
  int first = twin.range(1, 9);
  int second = twin.range(1, 9);
  auto& m = opened();
  m.SelectRandomAi();
  seconds(0.3);
  m.SelectRandomAi();
  // By now 1.4 seconds have passed since the first search began but only 1.1 since the second, so
  // the first pick stands until the next wait.
  seconds(1.1);
  EXPECT_EQ(OnlinePlayerSelection::AiPlayerName, m.AiNames[static_cast<size_t>(first - 1)]);
  seconds(0.3);
  EXPECT_EQ(OnlinePlayerSelection::AiPlayerName, m.AiNames[static_cast<size_t>(second - 1)]);
}

TEST_F(MatchmakingTest, ThePickOutlivesThePanel) {
  auto& m = opened();
  m.SelectRandomAi();
  seconds(1.4);
  std::string name = OnlinePlayerSelection::AiPlayerName;
  ASSERT_FALSE(name.empty());
  rt->scenes().setActive(std::make_unique<Scene>("next", 5));
  EXPECT_EQ(OnlinePlayerSelection::Instance, nullptr);
  EXPECT_EQ(OnlinePlayerSelection::AiPlayerName, name);
}

TEST(DisplayName, StoredNamesBecomePlainShortText) {
  struct Case {
    std::string stored;
    std::string shown;
  };
  // Control characters go, including the two-byte \xC2\x85, and so do invalid bytes and a cut-off
  // last character, while markup stays as plain text. The limit of 18 counts characters, not
  // bytes, as the two-byte é shows. The literal is split after \xfe because the b of "byte" would
  // otherwise be read as part of the hex escape.
  const Case cases[] = {
      {"Ada", "Ada"},
      {"<b>Ada</b>", "<b>Ada</b>"},
      {"A\nd\ta\x1b[31m\x7f", "Ada[31m"},
      {"Zoë \xC2\x85"
       "Ü",
       "Zoë Ü"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqr"},
      {"ééééééééééééééééééééé", "éééééééééééééééééé"},
      {"bad\xff\xfe"
       "byte\xC3",
       "badbyte"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::garage::displayName(c.stored, 18), c.shown) << c.stored;
}

}  // namespace garage_test
