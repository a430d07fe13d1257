/*
 * Checks when components are awoken, enabled, started and stopped, and when scene loads, waits and
 * delayed calls take effect. Small components count their callbacks or note what they saw, and the
 * tests read those fields after activating a scene, switching objects or running frames. Each
 * frame is a sixtieth of a second long, so a wait can be stated as a frame number. Further tests
 * cover fields that outlive a scene, services made during a load, and which runtime is current
 * while two exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"

using namespace engine::core;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Waiter : Component {
  enum class Kind { Scaled, Real, Frames };
  Kind kind = Kind::Scaled;
  double seconds = 1;
  int awakes = 0, enables = 0, disables = 0;
  // Stays at -1 until the wait is over, which the loop in the Waits test uses as its stop
  // condition.
  int resumedAtFrame = -1;
  int ticks = 0;

  void awake() override { ++awakes; }
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
  void start() override { startRoutine(run()); }
  Routine run() {
    if (kind == Kind::Frames) {
      for (;;) {
        // Waiting comes before counting, so the first tick falls in the frame after Start.
        co_await nextFrame();
        ++ticks;
      }
    }
    // The scaled wait is called by its full name because the member seconds hides the function.
    if (kind == Kind::Scaled)
      co_await engine::core::seconds(seconds);
    else
      co_await realSeconds(seconds);
    resumedAtFrame = static_cast<int>(time().frameCount());
  }
};

struct Loader : Component {
  std::string target;
  bool sawSceneAfterRequest = false;
  void update() override {
    if (target.empty()) return;
    runtime().scenes().loadScene(target);
    // The handler finishes in the scene it started in.
    sawSceneAfterRequest = &gameObject().scene() == runtime().scene();
    // Cleared so that the load is requested once and not again at every update.
    target.clear();
  }
};

struct Keeper : Component {
  // Static, so it belongs to no scene or runtime; a new value carries over until something resets
  // it.
  static inline int Coins = 0;
};

// Kind and length are set before the scene becomes active, since start() reads them. The reference
// stays valid because moving the pointer does not move the scene it owns.
Waiter& addWaiter(Runtime& rt, Waiter::Kind kind, double seconds) {
  auto scene = std::make_unique<Scene>("s", 0);
  Waiter& w = scene->createObject("w").addComponent<Waiter>();
  w.kind = kind;
  w.seconds = seconds;
  rt.scenes().setActive(std::move(scene));
  return w;
}

// The frame a wait resumes in: Start runs in frame 1, the wait counts from there.
struct WaitCase {
  Waiter::Kind kind;
  float timeScale;
  double seconds;
  int resumesAtFrame;  // -1: not within 1200 frames
};

class Waits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Waits, CountTheirOwnClock) {
  Runtime rt;
  rt.time().setTimeScale(GetParam().timeScale);
  Waiter& w = addWaiter(rt, GetParam().kind, GetParam().seconds);
  // Ends at the frame that resumes the wait, or after 1200 frames with resumedAtFrame still -1.
  for (int i = 0; i < 1200 && w.resumedAtFrame < 0; ++i) rt.frame(kFrame);
  EXPECT_EQ(w.resumedAtFrame, GetParam().resumesAtFrame);
}

// One second is 60 frames, and counted from Start in frame 1 it ends in frame 61. At scale 0.1 it
// takes 600 frames and ends in 601; at scale 0 the scaled clock stands still. Real waits ignore
// the scale, so two seconds end in frame 121 even at 0.1.
INSTANTIATE_TEST_SUITE_P(Lifecycle, Waits,
                         ::testing::Values(WaitCase{Waiter::Kind::Scaled, 1, 1, 61},
                                           WaitCase{Waiter::Kind::Scaled, 0.1f, 1, 601},
                                           WaitCase{Waiter::Kind::Scaled, 0, 1, -1},
                                           WaitCase{Waiter::Kind::Real, 0, 1, 61},
                                           WaitCase{Waiter::Kind::Real, 0.1f, 2, 121}));

TEST(Lifecycle, AnObjectInactiveInTheFileIsNotAwokenUntilActivated) {
  Runtime rt;
  auto scene = std::make_unique<Scene>("s", 0);
  GameObject& parent = scene->createObject("parent");
  GameObject& child = scene->createObject("child", &parent);
  Waiter& w = child.addComponent<Waiter>();
  w.kind = Waiter::Kind::Frames;
  // Only the parent is switched off; the child is inactive through it, although its own flag is
  // untouched.
  parent.setActive(false);
  rt.scenes().setActive(std::move(scene));
  for (int i = 0; i < 3; ++i) rt.frame(kFrame);
  EXPECT_EQ(w.awakes, 0);
  EXPECT_EQ(w.enables, 0);

  parent.setActive(true);
  // Read without a frame in between: activation awakes and enables within the setActive call.
  EXPECT_EQ(w.awakes, 1);
  EXPECT_EQ(w.enables, 1);
  for (int i = 0; i < 3; ++i) rt.frame(kFrame);
  EXPECT_EQ(w.ticks, 2);  // started in the first of them, resumed in the next two

  parent.setActive(false);
  EXPECT_EQ(w.disables, 1);
  // Switching off drops the routine at once, so the three frames below add no ticks.
  EXPECT_EQ(rt.routines().count(w), 0);
  for (int i = 0; i < 3; ++i) rt.frame(kFrame);
  EXPECT_EQ(w.ticks, 2);

  parent.setActive(true);
  // Awake happens once in a component's life, while enable follows every switching on.
  EXPECT_EQ(w.awakes, 1);
  EXPECT_EQ(w.enables, 2);
}

struct Switcher : Component {
  GameObject* other = nullptr;
  // Runs in the middle of another object's activation and starts a second one inside it.
  void onEnable() override { other->setActive(true); }
};

TEST(Lifecycle, AnObjectSwitchedOnWhileAnotherIsSwitchingOnLeavesNeitherHalfDone) {
  Runtime rt;
  auto scene = std::make_unique<Scene>("s", 0);
  GameObject& a = scene->createObject("a");
  Switcher& first = scene->createObject("a1", &a).addComponent<Switcher>();
  Waiter& second = scene->createObject("a2", &a).addComponent<Waiter>();
  GameObject& b = scene->createObject("b");
  Waiter& inB = scene->createObject("b1", &b).addComponent<Waiter>();
  // The switcher sits in a1, ahead of a2, so b is switched on before the activation of a has
  // reached a2. Both a2 and b1 must still be enabled, and exactly once.
  first.other = &b;
  a.setActive(false);
  b.setActive(false);
  rt.scenes().setActive(std::move(scene));
  rt.frame(kFrame);

  // The round number is also the expected count. The second round shows that the first left
  // nothing behind that would skip or double a callback.
  for (int round = 1; round <= 2; ++round) {
    a.setActive(true);
    EXPECT_EQ(second.enables, round);
    EXPECT_EQ(inB.enables, round);
    a.setActive(false);
    b.setActive(false);
    EXPECT_EQ(second.disables, round);
    EXPECT_EQ(inB.disables, round);
  }
}

TEST(Lifecycle, ALoadRequestedInAHandlerTakesEffectAtTheNextFrame) {
  Runtime rt;
  rt.scenes().setBuildList({{"first", "second"}, "first"});
  rt.scenes().setFactory([](const std::string& name, int index, std::string&) {
    auto s = std::make_unique<Scene>(name, index);
    s->createObject("loader").addComponent<Loader>();
    return s;
  });
  rt.scenes().loadScene("first");
  rt.frame(kFrame);
  ASSERT_EQ(rt.scene()->name(), "first");
  Loader* loader = rt.scene()->findComponent<Loader>();
  loader->target = "second";
  // The loader makes its request in this frame's update. The load step of this frame is already
  // past, so "first" stays active and the load stays pending.
  rt.frame(kFrame);
  // Has to be read before the next frame, which destroys the first scene and the loader with it.
  EXPECT_TRUE(loader->sawSceneAfterRequest);
  EXPECT_EQ(rt.scene()->name(), "first");
  EXPECT_TRUE(rt.scenes().hasPendingLoad());
  rt.frame(kFrame);
  EXPECT_EQ(rt.scene()->name(), "second");
  EXPECT_EQ(rt.scenes().activeBuildIndex(), 1);
}

TEST(Lifecycle, ASceneListedTwiceReportsItsFirstPositionByNameAndTheGivenOneByIndex) {
  Runtime rt;
  // "modes" stands at positions 1 and 3: loading by name gives 1, loading by index keeps the index
  // asked for.
  rt.scenes().setBuildList({{"hub", "modes", "list", "modes"}, "hub"});
  rt.scenes().setFactory(
      [](const std::string& name, int index, std::string&) { return std::make_unique<Scene>(name, index); });
  rt.scenes().loadScene("modes");
  rt.frame(kFrame);
  EXPECT_EQ(rt.scenes().activeBuildIndex(), 1);
  rt.scenes().loadScene(3);
  rt.frame(kFrame);
  EXPECT_EQ(rt.scene()->name(), "modes");
  EXPECT_EQ(rt.scenes().activeBuildIndex(), 3);
  // Reloading by the active index must stay at 3 and not fall back to 1, the first position of
  // that name.
  rt.scenes().loadScene(rt.scenes().activeBuildIndex());
  rt.frame(kFrame);
  EXPECT_EQ(rt.scenes().activeBuildIndex(), 3);
}

TEST(Lifecycle, RunWideFieldsSurviveLoadsAndANewRuntimeStartsThemAfresh) {
  statics().add("Keeper.Coins", &Keeper::Coins, 0);
  // Adding the same key again must not make a second entry, as the count below shows.
  statics().add("Keeper.Coins", &Keeper::Coins, 0);
  size_t entries = 0;
  for (const StaticField& f : statics().all()) entries += f.key == "Keeper.Coins";
  EXPECT_EQ(entries, 1u);
  Runtime rt;
  rt.scenes().setBuildList({{"a", "b"}, "a"});
  rt.scenes().setFactory([](const std::string& name, int index, std::string&) {
    auto s = std::make_unique<Scene>(name, index);
    s->createObject("keeper").addComponent<Keeper>();
    return s;
  });
  rt.scenes().loadScene("a");
  rt.frame(kFrame);
  statics().find("Keeper.Coins")->set(StaticValue{25});
  rt.scenes().loadScene("b");
  rt.frame(kFrame);
  ASSERT_EQ(rt.scene()->name(), "b");
  EXPECT_EQ(Keeper::Coins, 25);
  // Making a runtime puts registered fields back to the initial value they were added with, here
  // 0, even though rt still exists.
  Runtime next;
  EXPECT_EQ(Keeper::Coins, 0);
}

}  // namespace

namespace {
struct LateService : Service {};
// Makes another service when a scene loads, as a lazily made one would.
struct MakesAService : Service {
  void sceneLoaded(Scene&) override {
    // Lengthens the runtime's list of services while the sceneLoaded hook is being called across
    // it.
    for (int i = 0; i < 8; ++i) Runtime::current().provide<Service>(std::make_unique<LateService>());
  }
};
}  // namespace

TEST(Lifecycle, AServiceMadeWhileAScenesLoadsIsSafe) {
  Runtime rt;
  rt.provide<MakesAService>(std::make_unique<MakesAService>());
  rt.scenes().setActive(std::make_unique<Scene>("a", 0));
  rt.scenes().setActive(std::make_unique<Scene>("b", 1));
  // The maker itself and eight services for each of the two scenes: 1 + 2 * 8 = 17.
  EXPECT_GE(rt.services().size(), 17u);
}

namespace {
// After half a second each hider switches off the object it is given, whose routine stops.
struct Hider : Component {
  GameObject* target = nullptr;
  int hides = 0;
  void start() override { invoke("hide", 0.5); }
  void hide() {
    ++hides;
    if (target) target->setActive(false);
  }
};
}  // namespace

TEST(Lifecycle, DelayedCallsThatStopOtherRoutinesAllRun) {
  // invoke() names its method by a string, so "hide" is registered as an operation before any
  // hider starts.
  registry().add<Hider>("LifecycleHider").op("hide", &Hider::hide);
  Runtime rt;
  auto scene = std::make_unique<Scene>("calls", 0);
  std::vector<Hider*> hiders;
  for (int i = 0; i < 4; ++i) {
    GameObject& waiting = scene->createObject("waiting");
    waiting.addComponent<Waiter>().kind = Waiter::Kind::Frames;
    Hider& h = scene->createObject("hider").addComponent<Hider>();
    // Switching this object off stops its routine while the delayed calls are being run. All four
    // calls fall due together, so none may be lost when the set of routines changes under them.
    h.target = &waiting;
    hiders.push_back(&h);
  }
  rt.scenes().setActive(std::move(scene));
  // Half a second is 30 frames, so 40 leave time for every call to run, and for a repeated one to
  // be noticed.
  for (int f = 0; f < 40; ++f) rt.frame(kFrame);
  for (Hider* h : hiders) EXPECT_EQ(h->hides, 1);
  // The message is built only when the check fails, and then there is a first line to read.
  EXPECT_TRUE(rt.log().lines().empty()) << rt.log().lines().front();
}

namespace {
// Notes which runtime is current when its object goes.
struct RunWitness : Component {
  // Points at a variable outside the scene, because the witness is gone by the time the result is
  // read.
  Runtime** seen = nullptr;
  void onDestroy() override { *seen = Runtime::currentOrNull(); }
};
}  // namespace

TEST(Lifecycle, AnOlderRuntimeIsCurrentWhileItEndsAndLeavesNoDanglingCurrent) {
  Runtime* seen = nullptr;
  auto older = std::make_unique<Runtime>();
  // Kept for comparison only; it must not be followed after the reset below.
  Runtime* olderAddress = older.get();
  auto scene = std::make_unique<Scene>("older", 0);
  scene->createObject("witness").addComponent<RunWitness>().seen = &seen;
  older->scenes().setActive(std::move(scene));
  older->frame(kFrame);
  auto newer = std::make_unique<Runtime>();
  // The older runtime becomes current while its scene ends, so onDestroy sees its own runtime, and
  // afterwards the newer one is current again.
  older.reset();
  EXPECT_EQ(seen, olderAddress) << "its scene ended on the newer runtime's services";
  EXPECT_EQ(Runtime::currentOrNull(), newer.get());
  newer.reset();
  EXPECT_EQ(Runtime::currentOrNull(), nullptr) << "the older runtime is gone";
}
