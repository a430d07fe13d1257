/*
 * Checks the order of lifecycle callbacks, routine steps and service hooks within a frame.
 * Components and services append short labels to a list reached through a global pointer, and the
 * tests compare the list, or positions and counts in it, with what is expected. Each test sets the
 * pointer before it makes a runtime and clears it only after the runtime's block has ended,
 * because ending a scene still calls onDisable and onDestroy, which record too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

using namespace engine::core;

namespace {

std::vector<std::string>* g_calls = nullptr;

struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i) : id(std::move(i)) {}
  void rec(const char* what) { g_calls->push_back(id + ":" + what); }
  void awake() override { rec("awake"); }
  void onEnable() override { rec("enable"); }
  void start() override { rec("start"); }
  void fixedUpdate() override { rec("fixed"); }
  void update() override { rec("update"); }
  void lateUpdate() override { rec("late"); }
  void onDisable() override { rec("disable"); }
  void onDestroy() override { rec("destroy"); }
};

}  // namespace

TEST(FrameOrder, LifecycleOfASmallScene) {
  std::vector<std::string> calls;
  g_calls = &calls;
  {
    Runtime rt;
    auto scene = std::make_unique<Scene>("s", 0);
    GameObject& a = scene->createObject("a");
    a.addComponent<Recorder>("a");
    GameObject& b = scene->createObject("b");
    b.addComponent<Recorder>("b");
    // Switched off before the scene becomes active, so b is not awoken and leaves no label in this
    // test, not even when the scene ends.
    b.setActive(false);
    rt.scenes().setActive(std::move(scene));
    // Awake and enable happen inside setActive, before a frame has run; Start waits for the first
    // frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "a:enable"}));
    calls.clear();
    rt.frame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
    calls.clear();
  }
  // The runtime ended with the block above, while the list was still in place to receive these two
  // labels. A component that was never awoken gets neither.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:disable", "a:destroy"}));
  g_calls = nullptr;
}

namespace {

// Records every callback, routine step and service hook into one list, with the
// frame loop's step names, so one frame can be read against the frame as written down.
struct Trace {
  std::vector<std::string> calls;
  void add(std::string s) { calls.push_back(std::move(s)); }
};
Trace* g_trace = nullptr;

struct Traced : Component {
  std::string id;
  explicit Traced(std::string i) : id(std::move(i)) {}
  void rec(const std::string& what) { g_trace->add(id + ":" + what); }
  void awake() override { rec("awake"); }
  void onEnable() override { rec("enable"); }
  void start() override {
    rec("start");
    startRoutine(tick());
  }
  void fixedUpdate() override { rec("fixed"); }
  void update() override { rec("update"); }
  void lateUpdate() override { rec("late"); }
  void onGUI() override { rec("gui"); }
  void onDisable() override { rec("disable"); }
  void onDestroy() override { rec("destroy"); }
  // Suspends before it records, so the frame that starts the routine shows no label from it; the
  // first one appears a frame later.
  Routine tick() {
    for (;;) {
      co_await nextFrame();
      rec("routine");
    }
  }
};

struct TracedService : Service {
  void fixedStep(double) override { g_trace->add("svc:fixedStep"); }
  void afterFixedStep() override { g_trace->add("svc:afterFixedStep"); }
  void pollInput() override { g_trace->add("svc:pollInput"); }
  void dispatchUi() override { g_trace->add("svc:dispatchUi"); }
  void render() override { g_trace->add("svc:render"); }
  void renderScreen() override { g_trace->add("svc:renderScreen"); }
  void endFrame() override { g_trace->add("svc:endFrame"); }
  void sceneUnloading(Scene& s) override { g_trace->add("svc:unloading " + s.name()); }
  void sceneLoaded(Scene& s) override { g_trace->add("svc:loaded " + s.name()); }
};

std::unique_ptr<Scene> tracedScene(const std::string& name) {
  // The index matches the position in the build list used below: "one" is 0, "two" is 1.
  auto scene = std::make_unique<Scene>(name, name == "one" ? 0 : 1);
  scene->createObject(name + "-obj").addComponent<Traced>(name);
  return scene;
}

}  // namespace

// The eight steps of the frame, in order: 1 pending load (old scene disabled and
// destroyed, new one awoken and enabled), 2 Start, 3 fixed steps (FixedUpdate, the
// physics step, its events), 4 input then UI, 5 Update, 6 routines, 7 LateUpdate,
// the 3D view, labels and the screen drawn over them (the window's UI), 8 end of frame.
TEST(FrameOrder, OneFrameFollowsTheEightStepsAsWrittenDown) {
  Trace trace;
  g_trace = &trace;
  {
    Runtime rt;
    // Provided before the first load, so that the service is there to hear of both scenes.
    rt.provide<TracedService>(std::make_unique<TracedService>());
    rt.scenes().setBuildList({{"one", "two"}, "one"});
    rt.scenes().setFactory([](const std::string& name, int, std::string&) { return tracedScene(name); });
    rt.setStepObserver([&](const char* step) { trace.add(std::string("step:") + step); });
    rt.scenes().loadScene("one");
    // The first frame carries out the load of "one" and starts its component; the second lets its
    // routine run, so the scene is in full swing when it is replaced.
    rt.frame(0.02);
    rt.frame(0.02);
    ASSERT_TRUE(rt.scenes().loadScene("two"));
    EXPECT_EQ(rt.scene()->name(), "one");  // deferred to step 1 of the next frame
    // Emptied after the request, so the list holds exactly the one frame that carries out the
    // load.
    trace.calls.clear();
    rt.frame(0.02);
    // The observer's label comes ahead of the work of its step, so a callback that moved to
    // another step shows up as a difference. Services hear of the unloading before the old
    // components are disabled, and of the new scene before its components awake.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"step:load",
                                                     "svc:unloading one",
                                                     "one:disable",
                                                     "one:destroy",
                                                     "svc:loaded two",
                                                     "two:awake",
                                                     "two:enable",  // 1
                                                     "step:start",
                                                     "two:start",  // 2
                                                     "step:fixed",
                                                     "two:fixed",
                                                     "svc:fixedStep",  // 3
                                                     "step:physics-events",
                                                     "svc:afterFixedStep",  // 3
                                                     "step:input",
                                                     "svc:pollInput",
                                                     "svc:dispatchUi",  // 4
                                                     "step:update",
                                                     "two:update",     // 5
                                                     "step:routines",  // 6 (the routine waits for the next frame)
                                                     "step:late",
                                                     "two:late",
                                                     "step:render",
                                                     "svc:render",
                                                     "step:gui",
                                                     "two:gui",
                                                     "step:screen",
                                                     "svc:renderScreen",  // 7
                                                     "step:end",
                                                     "svc:endFrame"}));  // 8
    trace.calls.clear();
    // The routine was only started in the frame before. This frame resumes it, which shows its
    // place between Update and LateUpdate.
    rt.frame(0.02);
    auto at = [&](const std::string& s) { return std::find(trace.calls.begin(), trace.calls.end(), s); };
    EXPECT_LT(at("two:update"), at("two:routine"));
    EXPECT_LT(at("two:routine"), at("two:late"));
    rt.setStepObserver(nullptr);
  }
  g_trace = nullptr;
}

TEST(FrameOrder, FixedStepsFollowScaledTimeAndNoneRunAtTimeScaleZero) {
  Trace trace;
  g_trace = &trace;
  {
    Runtime rt;
    rt.scenes().setActive(tracedScene("one"));
    // Runs one frame of the given real length and counts the fixed updates in it. The remainder of
    // one call carries into the next, so the order of the checks below matters.
    auto fixedSteps = [&](double dt) {
      trace.calls.clear();
      rt.frame(dt);
      return std::count(trace.calls.begin(), trace.calls.end(), "one:fixed");
    };
    EXPECT_EQ(fixedSteps(0.05), 2);  // 0.05 s: two steps, 0.01 s carried over
    // The 0.01 s carried over and the new 0.01 s make up one step of 0.02 s.
    EXPECT_EQ(fixedSteps(0.01), 1);
    rt.time().setTimeScale(0);
    // At scale zero the 0.5 s add no scaled time, so no step falls due.
    EXPECT_EQ(fixedSteps(0.5), 0);
    rt.time().setTimeScale(0.5);
    // 0.08 s at half speed are 0.04 s of scaled time, which is two steps.
    EXPECT_EQ(fixedSteps(0.08), 2);
    rt.time().setTimeScale(1);
    // Ten seconds would be 500 steps of 0.02 s; the cap keeps one long frame from running them
    // all.
    EXPECT_EQ(fixedSteps(10.0), Time::kMaxCatchUpSteps);
  }
  g_trace = nullptr;
}

namespace {

// A service of a stated phase that records its name at every hook it shares with others.
struct PhasedService : Service {
  std::string name;
  ServicePhase at;
  PhasedService(std::string n, ServicePhase p) : name(std::move(n)), at(p) {}
  ServicePhase phase() const override { return at; }
  void pollInput() override { g_trace->add(name + ":pollInput"); }
  void render() override { g_trace->add(name + ":render"); }
  void endFrame() override { g_trace->add(name + ":endFrame"); }
};

}  // namespace

TEST(FrameOrder, ServiceHooksRunInTheStatedPhaseOrderWhateverTheOrderOfMaking) {
  Trace trace;
  g_trace = &trace;
  {
    Runtime rt;
    // service<T>() is called without arguments, so each type fixes its name and phase in its
    // default constructor.
    struct Other : PhasedService {
      Other() : PhasedService("other", ServicePhase::Other) {}
    };
    struct Render : PhasedService {
      Render() : PhasedService("render", ServicePhase::Render) {}
    };
    struct Input : PhasedService {
      Input() : PhasedService("input", ServicePhase::Input) {}
    };
    // Made in the reverse of the phase order, so the order of making cannot produce the expected
    // list by chance.
    rt.service<Other>();
    rt.service<Render>();
    rt.service<Input>();
    rt.frame(0.02);
    // Each hook goes through all three services before the next hook begins.
    EXPECT_EQ(trace.calls, (std::vector<std::string>{"input:pollInput", "render:pollInput", "other:pollInput",
                                                     "input:render", "render:render", "other:render", "input:endFrame",
                                                     "render:endFrame", "other:endFrame"}));
  }
  g_trace = nullptr;
}

TEST(FrameOrder, AServiceMadeDuringAHookTakesItsPlaceWithoutRepeatingTheOneRunning) {
  Trace trace;
  g_trace = &trace;
  {
    Runtime rt;
    struct Late : PhasedService {
      Late() : PhasedService("late-input", ServicePhase::Input) {}
    };
    struct Maker : PhasedService {
      Maker() : PhasedService("maker", ServicePhase::Render) {}
      void pollInput() override {
        PhasedService::pollInput();
        // Makes a service whose phase sorts ahead of the one now running. The list goes from
        // maker, other to late-input, maker, other, so a loop that simply moved on to position 1
        // would call the maker a second time.
        runtime().service<Late>();
      }
    };
    rt.service<Maker>();
    rt.provide(std::make_unique<PhasedService>("other", ServicePhase::Other));
    rt.frame(0.02);
    // The new service misses pollInput, because its place had already been passed, but leads the
    // later hooks of the same frame.
    EXPECT_EQ(trace.calls,
              (std::vector<std::string>{"maker:pollInput", "other:pollInput", "late-input:render", "maker:render",
                                        "other:render", "late-input:endFrame", "maker:endFrame", "other:endFrame"}));
  }
  g_trace = nullptr;
}
