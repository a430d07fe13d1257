// The transport HUD laid out on four window shapes: no two things a player presses or
// must read overlap (buttons, the map, the damage bar, the speed readout, the top-right
// banner), and nothing leaves the screen.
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

using engine::ui::Rect;

// One rectangle of the layout in screen pixels, named for the failure message. The banner entry
// carries no object, so it counts as related to nothing and is compared with every other entry.
struct Placed {
  std::string what;
  Rect rect;
  const engine::core::GameObject* object = nullptr;
};

// Both axes must intersect by more than half a pixel, so edges that merely touch, or differ by
// rounding, pass. With A ending at x = 100, a B starting at 99.6 is clear of it and a B starting
// at 99.4 is not.
bool overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
         b.yMin() < a.yMax() - 0.5f;
}

// True when one object is the other or an ancestor of it, so a button may lie on its own panel.
// Siblings are not related and must keep apart.
bool related(const engine::core::GameObject* a, const engine::core::GameObject* b) {
  if (!a || !b) return false;
  for (const auto* o = a; o; o = o->parent())
    if (o == b) return true;
  for (const auto* o = b; o; o = o->parent())
    if (o == a) return true;
  return false;
}

class HudLayout : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  // Registration comes before the scene is loaded from content, and the statics are reset so that
  // one window shape leaves nothing behind for the next. The level number is set before the scene
  // is loaded, and the screen size before the three frames, so those frames already run at the
  // tested shape.
  void SetUp() override {
    app::registerEverything();
    engine::core::statics().resetAll();
    rt.log().setEcho(false);
    rt.provide<engine::settings::Store>(std::make_unique<engine::settings::MemoryStore>());
    std::string error;
    auto folder = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
    // A fatal failure in SetUp keeps the test body from running, so a missing content folder shows
    // up as its own error text.
    ASSERT_TRUE(folder) << error;
    ASSERT_TRUE(folder->load("gameScene", error)) << error;
    engine::content::install(rt, *folder);
    engine::core::statics().find("LevelSelection.LevelNo")->set(engine::core::StaticValue{1});
    rt.scenes().loadScene("gameScene");
    engine::ui::setScreenSize({static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)});
    for (int i = 0; i < 3; ++i) rt.frame(1.0 / 60);
  }

  // Adds a named object if it is on show. A hidden one is skipped silently, so the same list
  // serves both states, but a path that does not exist fails the test.
  void place(std::vector<Placed>& out, const std::string& path) {
    auto* o = rt.scene()->findPath(path);
    ASSERT_NE(o, nullptr) << path;
    if (!engine::ui::onShow(*o)) return;
    out.push_back({path, o->getComponent<engine::ui::RectTransform>()->screenRect(), o});
  }

  // Every interactable button on show, what must stay readable, and the banner.
  std::vector<Placed> layout() {
    // The test switches panels on and off without running a frame, so the rectangles have to be
    // worked out anew before they are read.
    engine::ui::eventSystem().layoutAll();
    std::vector<Placed> out;
    for (engine::core::Component* c : rt.scene()->components())
      if (auto* b = dynamic_cast<engine::ui::Button*>(c); b && b->interactable && engine::ui::onShow(b->gameObject()))
        out.push_back({b->gameObject().path(), b->gameObject().getComponent<engine::ui::RectTransform>()->screenRect(),
                       &b->gameObject()});
    for (const char* path : {"HUD/MapFrame", "HUD/DamageBar", "HUD/Speedometer"}) place(out, path);
    // Worked out from the window size alone, so the corner is kept free whether or not an ad is
    // showing.
    auto banner =
        engine::desktop::ScreenPass::bannerRect(engine::services::Corner::TR, GetParam().first, GetParam().second);
    out.push_back({"banner TR", Rect{banner.x, banner.y, banner.width, banner.height}, nullptr});
    return out;
  }

  void check(const std::vector<Placed>& placed, const char* state) {
    const Rect screen{0, 0, static_cast<float>(GetParam().first), static_cast<float>(GetParam().second)};
    for (size_t i = 0; i < placed.size(); ++i) {
      const Rect& r = placed[i].rect;
      EXPECT_TRUE(r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= screen.width + 0.5f &&
                  r.yMax() <= screen.height + 0.5f)
          << state << ": " << placed[i].what << " leaves the screen";
      // Starting at i + 1 compares each pair once and no entry with itself.
      for (size_t j = i + 1; j < placed.size(); ++j) {
        if (related(placed[i].object, placed[j].object)) continue;
        EXPECT_FALSE(overlap(r, placed[j].rect)) << state << ": " << placed[i].what << " overlaps " << placed[j].what;
      }
    }
  }

  engine::core::Runtime rt;
};

TEST_P(HudLayout, DrivingAndAtAStopNothingOverlapsOrLeavesTheScreen) {
  std::vector<Placed> driving = layout();
  // Guards against an empty pass, since a layout that found nothing would satisfy every check. The
  // banner and at most three readouts count towards the twelve, so at least eight buttons must be
  // on show.
  EXPECT_GE(driving.size(), 12u);
  check(driving, "driving");
  // Puts the HUD by hand into the state of a stop: controls away, confirm panel and progress bar
  // up.
  rt.scene()->findPath("HUD/DrivingControls")->setActive(false);
  rt.scene()->findPath("HUD/StopPanels/PickConfirm1")->setActive(true);
  rt.scene()->findPath("HUD/Stops/loadingProps1")->setActive(true);
  std::vector<Placed> stop = layout();
  // The progress bar is neither a button nor on the fixed list in layout(), so it is added here.
  place(stop, "HUD/Stops/loadingProps1");
  check(stop, "at a stop");
}

// 16:9, 19.5:9, 4:3 and portrait.
INSTANTIATE_TEST_SUITE_P(WindowShapes, HudLayout,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1560, 720}, std::pair{960, 720},
                                           std::pair{720, 1280}));

}  // namespace
