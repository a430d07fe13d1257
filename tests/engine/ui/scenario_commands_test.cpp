// The scenario's UI lines against a scene built here, through a context that runs
// real frames of the run.
#include <gtest/gtest.h>

#include "engine/scenario/commands.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "ui_fixture.hpp"

using namespace uitest;
using engine::scenario::Args;
using engine::scenario::Check;

namespace {

// A scenario context over the fixture's runtime. Each frame() runs one real frame of the current
// frame time and counts it, so a test can see how many frames a command spent.
class FakeContext : public engine::scenario::Context {
 public:
  explicit FakeContext(engine::core::Runtime& rt) : rt_(rt) {}
  engine::core::Runtime& runtime() override { return rt_; }
  void frame() override {
    rt_.frame(dt_);
    ++frames;
  }
  double frameTime() const override { return dt_; }
  void setFrameTime(double s) override { dt_ = s; }
  const std::string& file() const override { return file_; }
  int line() const override { return 1; }
  int frames = 0;

 private:
  engine::core::Runtime& rt_;
  double dt_ = 1.0 / 60;
  std::string file_ = "test.scn";
};

class ScenarioUiTest : public UiTest {
 protected:
  // Runs one command line by name. ASSERT_NE leaves only this helper, not the calling test, when
  // the name is unknown, and errors the command throws pass through to EXPECT_THROW.
  void run(const std::string& name, std::vector<std::string> words) {
    auto* action = engine::scenario::commands().command(name);
    ASSERT_NE(action, nullptr) << name;
    (*action)(ctx, Args(name, std::move(words)));
  }
  // Returns a value, so it cannot use ASSERT_NE, which needs a void function.
  Check expect(const std::string& name, std::vector<std::string> words) {
    auto* cond = engine::scenario::commands().expectation(name);
    EXPECT_NE(cond, nullptr) << name;
    return (*cond)(ctx, Args(name, std::move(words)));
  }
  // Holds a reference to the base fixture's runtime, which is built before this member and
  // destroyed after it.
  FakeContext ctx{rt};
};

TEST_F(ScenarioUiTest, TapPressReleaseAndDragGoThroughTheEventSystem) {
  auto& ok = button("Ok", {300, 300}, {100, 100});
  // button() has already bound "hit" to the click, so with this press binding one full tap on Ok
  // counts two hits.
  ok.onDown.push_back(call(*probeObject, "hit"));
  auto& cover = button("Cover", {600, 300}, {100, 100});
  // Replaces the default click binding. take() also adds to hits, so a click on Cover counts once
  // and leaves 9 in last.
  cover.onClick = {call(*probeObject, "take")};
  cover.onClick[0].arg = 9.0f;
  // Sits at offset zero from its parent's centre, so tapping Hidden aims at (600, 300), where the
  // active Cover receives it.
  panel("Hidden", {0, 0}, {40, 40}, &cover.gameObject()).setActive(false);
  start();
  run("tap", {"name:Ok"});
  EXPECT_EQ(probe->hits, 2);
  EXPECT_EQ(ctx.frames, 2);
  run("tap", {"name:Hidden"});  // whatever is on top there gets it
  EXPECT_EQ(probe->last, 9);
  run("press", {"name:Ok"});
  EXPECT_TRUE(ok.held());
  run("release", {"name:Ok"});
  EXPECT_FALSE(ok.held());
  // Ends at (340, 280), still inside Ok, which spans 250 to 350 both ways, so the release counts
  // as a click. The hits run 2 after the first tap, 3 after Cover, 5 after press and release, and
  // 7 here.
  run("drag", {"name:Ok", "40", "-20", "4"});
  // Press and click for the tap, the press and release and the drag, and the cover's click.
  EXPECT_EQ(probe->hits, 7);
  EXPECT_THROW(run("tap", {"name:Probe"}), engine::scenario::ScenarioError);
  // A last word of 0 is refused instead of dragging nowhere.
  EXPECT_THROW(run("drag", {"name:Ok", "1", "1", "0"}), engine::scenario::ScenarioError);
}

TEST_F(ScenarioUiTest, TapBoundFindsTheVisibleInteractableButton) {
  auto& hidden = button("Hidden", {100, 100}, {50, 50});
  hidden.onClick[0].arg = std::string("Play");
  auto& off = button("Off", {200, 100}, {50, 50});
  off.onClick[0].arg = std::string("Play");
  off.interactable = false;
  auto& shown = button("Shown", {300, 100}, {50, 50});
  // Shown calls take, so it must not be picked for UiProbe.hit even though it is visible and
  // interactable.
  shown.onClick = {call(*probeObject, "take")};
  shown.onClick[0].arg = 4.0f;
  start();
  hidden.gameObject().setActive(false);
  // Two buttons are bound to hit with "Play", but one is inactive and the other not interactable,
  // so neither qualifies.
  EXPECT_THROW(run("tap-bound", {"UiProbe.hit", "Play"}), engine::scenario::NotFound);
  hidden.gameObject().setActive(true);
  run("tap-bound", {"UiProbe.hit", "Play"});
  // One hit shows that Hidden alone was tapped, though Off has the same binding.
  EXPECT_EQ(probe->hits, 1);
  // The bound argument is the float 4.0, which matches the text "4" by value.
  run("tap-bound", {"UiProbe.take", "4"});
  EXPECT_EQ(probe->last, 4);
  EXPECT_THROW(run("tap-bound", {"take"}), engine::scenario::ScenarioError);
}

TEST_F(ScenarioUiTest, RawPointerAndKeysTakeEffectInTheNextFrame) {
  start();
  // The pointer lines only queue input and run no frame themselves, which is why the button still
  // reads as up until ctx.frame().
  run("pointer", {"down", "100", "100"});
  run("pointer", {"move", "150", "100"});
  EXPECT_FALSE(in().primaryHeld());
  ctx.frame();
  EXPECT_TRUE(in().primaryHeld());
  // The move is measured from the down position: 50 pixels give 5, and the later 20 pixels give 2,
  // a tenth of the distance.
  EXPECT_FLOAT_EQ(in().axis("Mouse X"), 5);  // the move after the down, in the same frame
  run("pointer", {"move", "170", "100"});
  ctx.frame();
  EXPECT_FLOAT_EQ(in().axis("Mouse X"), 2);
  run("pointer", {"up"});
  // A key tap is seen as pressed in the next frame and is no longer held in the one after.
  run("key", {"tap", "escape"});
  ctx.frame();
  EXPECT_TRUE(in().backPressed());
  EXPECT_FALSE(in().primaryHeld());
  ctx.frame();
  EXPECT_FALSE(in().keyHeld(engine::input::Key::Escape));
  run("tilt", {"-0.5"});
  ctx.frame();
  EXPECT_EQ(in().tilt(), -0.5f);
  EXPECT_THROW(run("key", {"down", "hyper"}), engine::scenario::ScenarioError);
  // -0.5 was accepted above, while 2 is refused instead of being clamped.
  EXPECT_THROW(run("tilt", {"2"}), engine::scenario::ScenarioError);
}

TEST_F(ScenarioUiTest, SliderLineDragsTheSliderAndClamps) {
  GameObject& o = panel("Volume", {200, 100}, {200, 20});
  auto& s = o.addComponent<engine::ui::Slider>();
  s.onValueChanged.push_back(call(*probeObject, "take"));
  start();
  run("slider", {"name:Volume", "0.3"});
  EXPECT_TRUE(expect("slider", {"name:Volume", "0.3"}).held);
  // 0.3 lies at x 160 on a track from 100 to 300. The tolerance allows for float rounding.
  EXPECT_NEAR(probe->last, 0.3f, 1e-4);
  // A value past the range is no error: 4 ends at the maximum, 1.
  run("slider", {"name:Volume", "4"});
  EXPECT_TRUE(expect("slider", {"name:Volume", "1"}).held);
  s.interactable = false;
  EXPECT_THROW(run("slider", {"name:Volume", "0.5"}), engine::scenario::ScenarioError);
}

struct Notice : engine::core::Component {
  void onGUI() override { engine::ui::gui::label({0, 0, 100, 20}, "Paused"); }
};

TEST_F(ScenarioUiTest, ExpectationsReadTheWidgets) {
  GameObject& bar = panel("Bar", {100, 100}, {100, 10});
  auto& img = *bar.getComponent<engine::ui::Image>();
  img.setFillAmount(0.4f);
  img.color = {1, 235.0f / 255, 4.0f / 255, 1};
  auto& text = panel("Score", {100, 200}, {100, 30}).addComponent<engine::ui::Text>();
  text.text = "Level No: 1";
  auto& b = button("Next", {300, 300}, {50, 50});
  b.interactable = false;
  // Must be in place before start(), whose one frame draws the label that the label cases read.
  probeObject->addComponent<Notice>();
  start();
  struct Case {
    const char* name;
    std::vector<std::string> words;
    bool held;
  };
  // The bar is filled to 0.4, so 0.5 fails until a third word, 0.2, widens the tolerance. The
  // colour words are rounded, 235/255 to 0.9216 and 4/255 to 0.0157, and must still match.
  const Case cases[] = {
      {"fill", {"name:Bar", "0.4"}, true},
      {"fill", {"name:Bar", "0.5"}, false},
      {"fill", {"name:Bar", "0.5", "0.2"}, true},
      {"color", {"name:Bar", "1", "0.9216", "0.0157", "1"}, true},
      {"color", {"name:Bar", "1", "0", "0", "1"}, false},
      {"image-enabled", {"name:Bar", "true"}, true},
      {"ui-text", {"name:Score", "Level No: 1"}, true},
      {"ui-text", {"name:Score", "Level No: 2"}, false},
      {"interactable", {"name:Next", "false"}, true},
      {"label", {"Paused", "visible"}, true},
      {"label", {"Resumed", "hidden"}, true},
      {"label", {"Paused", "hidden"}, false},
  };
  for (const Case& c : cases) {
    Check r = expect(c.name, c.words);
    EXPECT_EQ(r.held, c.held) << c.name << " " << c.words[0] << ": expected " << r.expected << ", got " << r.got;
  }
  // The text found is reported in quotes.
  EXPECT_EQ(expect("ui-text", {"name:Score", "x"}).got, "\"Level No: 1\"");
  // Bar has an image but no text component, which throws NotFound and does not count as a failed
  // check.
  EXPECT_THROW(expect("ui-text", {"name:Bar", "x"}), engine::scenario::NotFound);
}

}  // namespace
