/*
 * Checks the reward paid when the level-complete panel is activated. The amount depends on the
 * static FailScript::failPoint at that moment, is added to the stored "coins", and decides how
 * many stars light up. The static Coinss holds the amount shown as the level's coins, so its
 * handling at scene start and on reopening matters.
 */
#include "game/garage/level_reward.hpp"

#include "engine/ui/text.hpp"
#include "game/route/fail_script.hpp"
#include "support/menu_scene.hpp"
#include "support/menu_widgets.hpp"

namespace garage_test {

using engine::core::GameObject;
using game::garage::CointextScript;
using game::route::FailScript;

class LevelRewardTest : public menu_test::MenuScene {
 protected:
  std::string sceneName() const override { return "routeLevel"; }
  int sceneIndex() const override { return 10; }

  CointextScript& panel() {
    // Created inactive, so that the payment waits until a test has set failPoint and activates the
    // panel.
    GameObject& p = object("CompletePanel", false);
    auto& c = p.addComponent<CointextScript>();
    c.lvlcoins = &test_support::addText(object("LevelCoins"));
    c.TotalCoins = &test_support::addText(object("TotalCoins"));
    c.star1 = &object("Star1", false);
    c.star2 = &object("Star2", false);
    c.star3 = &object("Star3", false);
    return c;
  }
};

TEST_F(LevelRewardTest, ThePanelPaysByTheHitsTakenAndLightsTheStars) {
  struct Case {
    int hits, paid;
    std::vector<bool> stars;
  };
  // No hits pay 1000 with three stars, one 750 with two, two 500 with one. From three hits on
  // there is neither pay nor star.
  for (const Case& c :
       {Case{0, 1000, {true, true, true}}, Case{1, 750, {true, true, false}}, Case{2, 500, {true, false, false}},
        Case{3, 0, {false, false, false}}, Case{7, 0, {false, false, false}}}) {
    TearDown();
    SetUp();
    store().setInt("coins", 40);
    // A leftover from an earlier level: if it were kept, the first case would show 1123 and not
    // 1000.
    CointextScript::Coinss = 123;
    auto& reward = panel();
    start();
    frames(1);
    FailScript::failPoint = c.hits;
    reward.gameObject().setActive(true);
    EXPECT_EQ(store().getInt("coins"), 40 + c.paid) << c.hits;
    EXPECT_EQ(reward.lvlcoins->text, std::to_string(c.paid)) << "the panel shows this level's reward";
    EXPECT_EQ(reward.TotalCoins->text, std::to_string(40 + c.paid));
    EXPECT_EQ(test_support::activeStates({reward.star1, reward.star2, reward.star3}), c.stars) << c.hits;
  }
}

TEST_F(LevelRewardTest, OpeningThePanelAgainPaysAgainAndShowsBothPayments) {
  auto& reward = panel();
  start();
  frames(1);
  FailScript::failPoint = 1;
  reward.gameObject().setActive(true);
  frames(2);
  reward.gameObject().setActive(false);
  reward.gameObject().setActive(true);
  // Each activation pays 750 for one hit, and Coinss adds up within the scene, so the level text
  // shows 1500 too.
  EXPECT_EQ(store().getInt("coins"), 1500);
  EXPECT_EQ(reward.lvlcoins->text, "1500");
  EXPECT_EQ(CointextScript::Coinss, 1500);
}

}  // namespace garage_test
