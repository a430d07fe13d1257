/*
 * Checks how many level buttons LevelLockImages makes interactable from the stored "levels" count.
 * Buttons start disabled, their objects go into `levels`, and the result is read after start and
 * one frame.
 */
#include "game/route/level_lock_images.hpp"

#include "support/menu_scene.hpp"
#include "support/menu_widgets.hpp"

namespace route_test {

using game::route::LevelLockImages;

class LevelLockImagesTest : public menu_test::MenuScene {
 protected:
  std::string sceneName() const override { return "routeMenu"; }
  int sceneIndex() const override { return 9; }
};

TEST_F(LevelLockImagesTest, EnablesOneButtonFewerThanTheStoredCount) {
  struct Case {
    int stored;  // -1: missing
    int enabled;
  };
  // The number enabled is the stored count less one, held between 0 and the six buttons: 5 gives
  // 4, 40 gives 6, -3 gives 0.
  for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{5, 4}, Case{7, 6}, Case{40, 6}, Case{-3, 0}}) {
    // Cases -1 and 0 both expect exactly one "No: 0", so each case needs a fresh fixture.
    TearDown();
    SetUp();
    if (c.stored != -1) store().setInt("levels", c.stored);
    auto& images = object("Levels").addComponent<LevelLockImages>();
    std::vector<engine::ui::Button*> buttons;
    for (int k = 0; k < 6; ++k) {
      buttons.push_back(&test_support::addButton(object("Level" + std::to_string(k)), false));
      images.levels.push_back(&buttons.back()->gameObject());
    }
    start();
    frames(1);
    std::vector<bool> got, expected;
    for (size_t k = 0; k < buttons.size(); ++k) {
      got.push_back(buttons[k]->interactable);
      expected.push_back(static_cast<int>(k) < c.enabled);
    }
    EXPECT_EQ(got, expected) << "levels = " << c.stored;
    EXPECT_EQ(rt->log().count("No: " + std::to_string(c.stored == -1 ? 0 : c.stored)), 1);
  }
}

TEST_F(LevelLockImagesTest, EntriesWithoutAButtonAreSkipped) {
  store().setInt("levels", 4);
  auto& images = object("Levels").addComponent<LevelLockImages>();
  auto& last = test_support::addButton(object("Level2"), false);
  // Stored 4 enables three entries, so index 2 is reached only by passing the plain object and the
  // null.
  images.levels = {&object("Plain"), nullptr, &last.gameObject()};
  start();
  frames(1);
  EXPECT_TRUE(last.interactable);
}

}  // namespace route_test
