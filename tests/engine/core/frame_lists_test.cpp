/*
 * Checks which components a scene visits for each frame callback, and in what order, while objects
 * and components are created, switched and destroyed. The fixture owns a runtime with one active
 * scene; tickers append their ids to a list in the fixture through a global pointer, and frame()
 * returns the ids of a single frame. Other tests read the scene's callback counts or its kept
 * lookup directly. The pointer has to be set before a ticker updates, which SetUp does.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

using namespace engine::core;

namespace {

std::vector<std::string>* g_updates = nullptr;

struct Ticker : Component {
  std::string id;
  // Applied in update() after the id is recorded, so the switching happens in the middle of the
  // update step.
  std::vector<Component*> switchOff, switchOn;
  explicit Ticker(std::string i = "") : id(std::move(i)) {}
  void update() override {
    g_updates->push_back(id);
    for (Component* c : switchOff) c->setEnabled(false);
    for (Component* c : switchOn) c->setEnabled(true);
  }
};

struct Idle : Component {};

struct Drawer : Component {
  void lateUpdate() override {}
  void onGUI() override {}
};

struct Frames : ::testing::Test {
  std::vector<std::string> updates;
  Runtime rt;
  Scene* scene = nullptr;
  void SetUp() override {
    g_updates = &updates;
    rt.scenes().setActive(std::make_unique<Scene>("s", 0));
    // Read back from the runtime because ownership of the scene has moved into it.
    scene = rt.scene();
  }
  void TearDown() override { g_updates = nullptr; }
  Ticker& ticker(const std::string& id) { return scene->createObject(id).addComponent<Ticker>(id); }
  std::vector<std::string> frame() {
    updates.clear();
    rt.frame(0.02);
    return updates;
  }
  using Counts = std::array<size_t, 4>;  // fixed, update, late, GUI
  Counts counts() const { return scene->frameCallbackCounts(); }
};

TEST_F(Frames, BehavioursKeepFileOrderAfterBeingSwitchedOffAndOnAgain) {
  Ticker& a = ticker("a");
  ticker("b");
  Ticker& c = ticker("c");
  frame();
  a.setEnabled(false);
  // Two routes to the same result: a is off by its own flag, c through its object.
  c.gameObject().setActive(false);
  EXPECT_EQ(frame(), (std::vector<std::string>{"b"}));
  c.gameObject().setActive(true);
  a.setEnabled(true);
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Frames, ACallbackThatSwitchesOthersIsFollowedWithinTheSameStep) {
  Ticker& a = ticker("a");
  Ticker& b = ticker("b");
  ticker("c");
  Ticker& d = ticker("d");
  frame();
  d.setEnabled(false);
  // a switches b off before its turn and the started d on again: b misses this
  // update, d takes its place in file order.
  a.switchOff = {&b};
  a.switchOn = {&d};
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "c", "d"}));
  // A behaviour made during the step waits for its Start, next frame.
  a.switchOff.clear();
  a.switchOn.clear();
  b.setEnabled(true);
  Ticker& e = ticker("e");
  // Switched off before e has seen a frame, so it is absent from the next list. Once on, it starts
  // and updates within one frame, and comes last because it was made last.
  e.gameObject().setActive(false);
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c", "d"}));
  e.gameObject().setActive(true);
  EXPECT_EQ(frame(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST_F(Frames, OnlyLiveBehavioursThatOverrideACallbackAreListedForIt) {
  for (int i = 0; i < 50; ++i) scene->createObject("idle").addComponent<Idle>();
  Ticker& t = ticker("t");
  GameObject& drawer = scene->createObject("drawer");
  drawer.addComponent<Drawer>();
  // The fifty idle components override nothing and add nothing: the ticker accounts for the update
  // entry, the drawer for the late and GUI ones.
  EXPECT_EQ(counts(), (Counts{0, 1, 1, 1}));

  t.setEnabled(false);
  drawer.setActive(false);
  EXPECT_EQ(counts(), (Counts{0, 0, 0, 0}));
  t.setEnabled(true);
  drawer.setActive(true);
  EXPECT_EQ(counts(), (Counts{0, 1, 1, 1}));

  drawer.destroy();
  frame();
  EXPECT_EQ(counts(), (Counts{0, 1, 0, 0}));
}

TEST_F(Frames, AClassIsListedByWhatItOverridesHoweverItIsMade) {
  registry().add<Drawer>("FrameListsDrawer");
  GameObject& o = scene->createObject("o");
  o.addComponent(registry().create("FrameListsDrawer"));
  EXPECT_EQ(counts(), (Counts{0, 0, 1, 1}));
  o.addComponent(std::make_unique<Drawer>());
  EXPECT_EQ(counts(), (Counts{0, 0, 2, 2}));
  // A class the registry does not know is visited by every callback.
  o.addComponent(std::unique_ptr<Component>(std::make_unique<Idle>()));
  // Idle overrides no callback, yet added through a base pointer it raises all four counts by one,
  // from {0, 0, 2, 2}.
  EXPECT_EQ(counts(), (Counts{1, 1, 3, 3}));
}

TEST_F(Frames, AKeptLookupFollowsTheSceneAsItChanges) {
  EXPECT_EQ(scene->findComponentKept<Drawer>(false), nullptr);
  GameObject& first = scene->createObject("first");
  Drawer& a = first.addComponent<Drawer>();
  EXPECT_EQ(scene->findComponentKept<Drawer>(false), &a);
  first.setActive(false);
  EXPECT_EQ(scene->findComponentKept<Drawer>(false), nullptr);
  // The flag admits inactive objects: with its object off, a is found with true but not with
  // false.
  EXPECT_EQ(scene->findComponentKept<Drawer>(true), &a);
  Drawer& b = scene->createObject("second").addComponent<Drawer>();
  // The earlier null result must not stick once a matching active component exists.
  EXPECT_EQ(scene->findComponentKept<Drawer>(false), &b);
  first.destroy();
  frame();
  EXPECT_EQ(scene->findComponentKept<Drawer>(true), &b);
}

}  // namespace
