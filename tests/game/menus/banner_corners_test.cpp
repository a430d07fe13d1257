// A banner shown on one screen stays up on the next until a screen hides it, so no menu
// may put a button or the coin balance where a corner banner can cover it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/bootstrap.hpp"
#include "engine/content/content.hpp"
#include "engine/core/gameobject.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/desktop/screen_pass.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/settings/memory_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/lookup.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"

namespace {

using engine::services::Corner;
using engine::ui::Rect;

struct Screen {
  const char* scene;
  // Objects shown one at a time in place of the scene's first state; empty keeps it.
  std::vector<std::string> panels;
  // Read-only elements that must stay readable as well as the buttons.
  std::vector<std::string> readouts;
  // The corners checked where a screen shows only the top banners: the vehicle shop, and
  // the layout screen, which keeps the level's controls where a level has them.
  std::vector<Corner> corners = {Corner::TL, Corner::TR, Corner::BL, Corner::BR};
};

const std::vector<Screen>& screens() {
  static const std::vector<Screen> all = {
      {"routeMenu",
       {"Canvas/MainPanel", "Canvas/PlayPanel", "Canvas/ModePanel", "Canvas/LevelPanel", "Canvas/SettingsPanel"},
       {}},
      {"routeGarage", {}, {"Canvas/CoinBar"}},
      {"mainManu", {}, {}},
      {"VehicleSelection", {}, {"Canvas/Coins"}, {Corner::TL, Corner::TR}},
      {"ModeSelection", {}, {}},
      {"LevelSelParking", {}, {}},
      {"LevelSelection", {}, {}},
      {"controlLayout", {}, {}, {Corner::TL, Corner::TR}},
  };
  return all;
}

bool overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
         b.yMin() < a.yMax() - 0.5f;
}

class BannerCorners : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  void open(const char* scene) {
    // One runtime at a time: the engine's services are the running runtime's.
    rt.reset();
    rt = std::make_unique<engine::core::Runtime>();
    app::registerEverything();
    engine::core::statics().resetAll();
    rt->log().setEcho(false);
    rt->provide<engine::settings::Store>(std::make_unique<engine::settings::MemoryStore>());
    std::string error;
    auto folder = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
    ASSERT_TRUE(folder) << error;
    ASSERT_TRUE(folder->load(scene, error)) << error;
    engine::content::install(*rt, *folder);
    rt->scenes().loadScene(scene);
    engine::ui::setScreenSize({static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)});
    for (int i = 0; i < 3; ++i) rt->frame(1.0 / 60);
  }

  void check(const Screen& s, const std::string& state) {
    engine::ui::eventSystem().layoutAll();
    std::vector<std::pair<std::string, Rect>> placed;
    for (engine::core::Component* c : rt->scene()->components())
      if (auto* b = dynamic_cast<engine::ui::Button*>(c); b && engine::ui::onShow(b->gameObject()))
        placed.emplace_back(b->gameObject().path(),
                            b->gameObject().getComponent<engine::ui::RectTransform>()->screenRect());
    for (const auto& path : s.readouts) {
      auto* o = rt->scene()->findPath(path);
      ASSERT_NE(o, nullptr) << path;
      if (engine::ui::onShow(*o)) placed.emplace_back(path, o->getComponent<engine::ui::RectTransform>()->screenRect());
    }
    EXPECT_FALSE(placed.empty()) << state;
    for (Corner corner : s.corners) {
      auto b = engine::desktop::ScreenPass::bannerRect(corner, GetParam().first, GetParam().second);
      const Rect banner{b.x, b.y, b.width, b.height};
      for (const auto& [what, rect] : placed)
        EXPECT_FALSE(overlap(rect, banner))
            << state << ": " << what << " lies under the " << engine::services::cornerName(corner) << " banner";
    }
  }

  std::unique_ptr<engine::core::Runtime> rt;
};

TEST_P(BannerCorners, NoButtonOrBalanceOfAMenuLiesUnderACornerBanner) {
  for (const Screen& s : screens()) {
    open(s.scene);
    if (s.panels.empty()) check(s, s.scene);
    for (const auto& shown : s.panels) {
      for (const auto& other : s.panels) rt->scene()->findPath(other)->setActive(other == shown);
      check(s, std::string(s.scene) + " " + shown);
    }
  }
}

// 16:9, 19.5:9, 4:3 and portrait.
INSTANTIATE_TEST_SUITE_P(WindowShapes, BannerCorners,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1560, 720}, std::pair{960, 720},
                                           std::pair{720, 1280}));

}  // namespace
