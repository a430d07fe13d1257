/*
 * Runs small scenario texts through the runner and checks the exit code, the pass and fail counts
 * and the exact output. Exit code 0 means that every expectation held, 1 that at least one failed
 * while the file went on, and 2 that the file was stopped or could not be read. Failed
 * expectations are written to the output stream and faults that stop a file to the error stream.
 * The fixture writes a small content directory for each test, while the component, static and
 * command registries are shared by the whole process. Later tests cover the presenter and the
 * splitting of a line into words.
 */
#include "engine/scenario/runner.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/content/probe.hpp"
#include "engine/content/scene_switch.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/render.hpp"
#include "engine/scenario/commands.hpp"
#include "engine/ui/pointer_event.hpp"

using namespace content_test;
namespace scn = engine::scenario;

namespace {

// Gives the scripts something that changes at a known rate: one update adds one to Score, so Score
// tells how many frames the scene has run. The three statics cover a number, a text and a flag;
// they belong to the process and not to a scene, so the runner has to reset them between files.
struct Counter : Component {
  static inline int Score = 0;
  static inline std::string Who = "nobody";
  static inline bool Ready = false;
  int updates = 0;
  void update() override {
    ++updates;
    ++Score;
  }
  void shout(const std::string& line) { engine::core::log().info(line); }
  void leave() { engine::core::Runtime::current().requestQuit(); }
};

// Writes every pointer event a scene object gets to the log, with the pointer's position.
struct Grip : Component, engine::ui::PointerDownHandler, engine::ui::PointerUpHandler, engine::ui::DragHandler {
  // Rounds to whole pixels, so that a projected 639.9999 and 640 give the same log line and the
  // tests can compare exact text.
  static void say(const std::string& what, engine::core::Vec2 p) {
    engine::core::log().info(what + " " + std::to_string(static_cast<int>(std::lround(p.x))) + " " +
                             std::to_string(static_cast<int>(std::lround(p.y))));
  }
  void onPointerDown(const engine::ui::PointerEvent& e) override { say("down", e.position); }
  void onPointerUp(const engine::ui::PointerEvent& e) override { say("up", e.position); }
  void onBeginDrag(const engine::ui::PointerEvent& e) override { say("begin", e.position); }
  void onDrag(const engine::ui::PointerEvent& e) override { say("drag", e.position); }
  void onEndDrag(const engine::ui::PointerEvent& e) override { say("end", e.position); }
};

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before every test, but the registries outlive the fixture. The initialiser of a
    // function-level static runs once, so each type and static is registered a single time.
    static const bool registered = [] {
      registerProbe();
      engine::content::registerComponents();
      engine::physics::registerComponents();
      engine::render::registerComponents();
      registry()
          .add<Counter>("Counter")
          .field("updates", &Counter::updates)
          .op("shout", &Counter::shout)
          .op("leave", &Counter::leave);
      registry().add<Grip>("Grip");
      // The last argument is the value the field goes back to when a new file starts.
      statics().add("Counter.Score", &Counter::Score, 0);
      statics().add("Counter.Who", &Counter::Who, std::string("nobody"));
      statics().add("Counter.Ready", &Counter::Ready, false);
      return true;
    }();
    (void)registered;
    dir.write("build.json", R"({"scenes": ["Yard", "Broken", "Absent", "Dock"], "start": "Yard"})");
    // The camera looks along +Z at the crate 10 m ahead, in the middle of a 1280 x 720 screen.
    dir.write("scenes/Dock.json", R"({"objects": [
      {"name": "Eye", "position": [0, 1, -10], "components": [{"type": "Camera"}]},
      {"name": "Crate", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}, {"type": "Grip"}]},
      {"name": "Far", "position": [40, 1, 0], "components": [{"type": "BoxCollider"}, {"type": "Grip"}]}
    ]})");
    // Hub has no position and stands at the origin, while Gate is at x = 4, so a position tells
    // which of the two a selector found. Both carry a Probe, and the tests rely on @Probe finding
    // Hub's. Bar is inactive, which gives the scripts an object that exists but is not active.
    dir.write("scenes/Yard.json", R"({"objects": [
      {"name": "Hub", "tag": "Player", "components": [
        {"type": "Probe", "target": "Gate", "partner": "Gate", "group": ["Gate", "Hub"], "partners": ["Gate"]},
        {"type": "Counter"}]},
      {"name": "Gate", "position": [4, 0, 0], "components": [{"type": "Probe"}],
       "children": [{"name": "Bar", "active": false}]}
    ]})");
    // Valid JSON that names an unregistered component type, so the failure comes from building the
    // scene and not from parsing.
    dir.write("scenes/Broken.json", R"({"objects": [{"name": "Hub", "components": [{"type": "Nope"}]}]})");
    options.contentDir = dir.path();
  }

  // Plays TEXT as the file "t.scn"; the exit code.
  int play(const std::string& text) {
    // A test may play several files; emptying both streams first lets it compare the output of the
    // latest one alone.
    out.str("");
    err.str("");
    result = scn::runText(text, "t.scn", options, out, err);
    return result.exitCode();
  }

  // A new fixture object is made for each test, so a changed option or a file written here does
  // not reach the next test.
  TempDir dir;
  scn::RunOptions options;
  std::ostringstream out, err;
  scn::RunResult result;
};

TEST_F(Runner, CountsExpectationsAndReportsFailuresByFileAndLine) {
  EXPECT_EQ(play("load Yard\nframes 1\nexpect scene Yard\nexpect position name:Gate 4 0 0\n"
                 "expect position name:Gate 4 0 1\nexpect active name:Bar\nexpect scene Yard\n"),
            1);
  EXPECT_EQ(result.passed, 3);
  EXPECT_EQ(result.failed, 2);
  EXPECT_EQ(out.str(),
            "t.scn:5: expected position of name:Gate (4, 0, 1), got (4, 0, 0)\n"
            "t.scn:6: expected name:Bar active, got inactive\n");
  EXPECT_EQ(err.str(), "");
}

TEST_F(Runner, AnExpectationWhoseObjectIsMissingFailsAndTheFileGoesOn) {
  EXPECT_EQ(play("expect active name:Hub\nload Yard\nframes 1\nexpect active name:Ghost\nexpect scene Yard\n"), 1);
  EXPECT_EQ(out.str(),
            "t.scn:1: expected active name:Hub, got no scene is loaded (a `load` takes effect at the next frame)\n"
            "t.scn:4: expected active name:Ghost, got no object name:Ghost in scene Yard\n");
  EXPECT_EQ(result.passed, 1);
}

// One script that must stop. The label `what` becomes part of the test's name, and `error` is the
// whole error output without its final newline.
struct Stop {
  const char* what;
  std::string text;
  std::string error;
};

class StoppedFile : public Runner, public ::testing::WithParamInterface<Stop> {};

TEST_P(StoppedFile, ExitsTwoNamingFileLineAndFault) {
  EXPECT_EQ(play(GetParam().text), 2);
  EXPECT_EQ(err.str(), GetParam().error + "\n");
}

// Several cases sit just past a limit. 86400 seconds is one day, 3000000000 exceeds the largest
// 32-bit int, 2147483647, and 1e39 exceeds the largest float, about 3.4e38. The list index is 2^64
// + 1, which would wrap to 1 in 64 unsigned bits and quietly pick a real entry. The escape byte
// must come back as the visible text \x1b, so that an error message cannot steer the terminal it
// is printed on.
INSTANTIATE_TEST_SUITE_P(
    Runner, StoppedFile,
    ::testing::Values(
        Stop{"unknown command", "frames 1\njump 3\n", "t.scn:2: unknown command \"jump\""},
        Stop{"unknown expectation", "expect colour x\n", "t.scn:1: unknown expectation \"colour\""},
        Stop{"bad number", "frames many\n", "t.scn:1: frames: argument 1 must be a whole number, got \"many\""},
        Stop{"too many words", "frames 1 2\n", "t.scn:1: frames: takes 1 argument, got 2"},
        Stop{"bad choice", "focus away\n", "t.scn:1: focus: argument 1 must be lost | gained, got \"away\""},
        Stop{"missing object in a command", "load Yard\nframes 1\nactivate name:Ghost\n",
             "t.scn:3: no object name:Ghost in scene Yard"},
        Stop{"no scene yet", "activate name:Hub\n",
             "t.scn:1: no scene is loaded (a `load` takes effect at the next frame)"},
        Stop{"not a selector", "load Yard\nframes 1\nactivate Hub\n",
             "t.scn:3: \"Hub\" is not a selector (name:, path:, tag:, player, @Class, @Class.field)"},
        Stop{"unclosed quote", "set text A \"open\n", "t.scn:1: a quoted text is not closed"},
        Stop{"a part not built", "drive 1 0\n", "t.scn:1: drive is not available yet"},
        Stop{"unknown run-wide field", "set static Counter.Nope 1\n",
             "t.scn:1: no run-wide field \"Counter.Nope\" is registered"},
        Stop{"wrong type for a run-wide field", "set static Counter.Score high\n",
             "t.scn:1: set: argument 3 must be a whole number, got \"high\""},
        Stop{"until without timeout", "until scene Yard\n", "t.scn:1: until: write `until CONDITION timeout S`"},
        Stop{"call of a missing operation", "load Yard\nframes 1\ncall Counter.whisper\n",
             "t.scn:3: call: Counter has no operation \"whisper\""},
        Stop{"call of an unknown class", "load Yard\nframes 1\ncall Nobody.run\n",
             "t.scn:3: no component class \"Nobody\" is registered"},
        Stop{"screenshot without a file", "screenshot\n", "t.scn:1: screenshot: takes 1 argument, got 0"},
        Stop{"a wait past a day", "wait 1e12\n",
             "t.scn:1: wait: argument 1 must be from 0 to 86400 seconds, got \"1e12\""},
        Stop{"a negative wait", "wait -1\n", "t.scn:1: wait: argument 1 must be from 0 to 86400 seconds, got \"-1\""},
        Stop{"a timeout past a day", "until scene Yard timeout 3000000000\n",
             "t.scn:1: until: argument 1 must be from 0 to 86400 seconds, got \"3000000000\""},
        Stop{"frames past an int", "frames 3000000000\n",
             "t.scn:1: frames: argument 1 must be a whole number from -2147483648 to 2147483647, got \"3000000000\""},
        Stop{"a place outside the world", "load Yard\nframes 1\nplace name:Hub 1e39 0 0\n",
             "t.scn:3: place: argument 2 must be within 100000 m of the origin, got \"1e39\""},
        Stop{"a turn no float holds", "load Yard\nframes 1\nturn name:Hub 1e39\n",
             "t.scn:3: turn: argument 2 is out of range, got \"1e39\""},
        Stop{"control bytes in a line", "jump\x1b[2J\n", "t.scn:1: unknown command \"jump\\x1b[2J\""},
        Stop{"a list index that would wrap", "load Yard\nframes 1\nactivate @Counter.items[18446744073709551617]\n",
             "t.scn:3: selector \"@Counter.items[18446744073709551617]\": the index is out of range"}),
    [](const ::testing::TestParamInfo<Stop>& param) {
      // GoogleTest accepts only letters, digits and underscores here, so "bad number" becomes
      // bad_number. Labels must still differ after this change. The cast matters because isalnum
      // is undefined for negative char values.
      std::string name;
      for (char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(Runner, NamesTheBuildListOfAMissingScene) {
  EXPECT_EQ(play("load Nowhere\n"), 2);
  EXPECT_NE(err.str().find((dir.path() / "build.json").string()), std::string::npos) << err.str();
}

TEST_F(Runner, AMalformedSceneStopsTheFileWithItsFileAndPath) {
  EXPECT_EQ(play("load Broken\nframes 1\nexpect scene Broken\n"), 2);
  std::string file = (dir.path() / "scenes" / "Broken.json").string();
  EXPECT_EQ(err.str(), "t.scn:2: a scene failed to load: " + file +
                           ": /objects/0/components/0/type: unknown component type \"Nope\"\n");
}

// An until counts as one expectation: the first passes and the second fails once its half second
// of game time is used up. The frames between them add nothing to the counts.
TEST_F(Runner, UntilRunsFramesUntilTheConditionHoldsOrTheTimeoutPasses) {
  EXPECT_EQ(play("load Yard\nuntil scene Yard timeout 1\nframes 9\n"
                 "until active name:Bar timeout 0.5\n"),
            1);
  EXPECT_EQ(result.passed, 1);
  EXPECT_EQ(out.str(), "t.scn:4: expected name:Bar active, got inactive after 0.5 s\n");
}

// Counter adds one to Score on every update.
TEST_F(Runner, FramesWaitsAndFrameRateAdvanceTheGame) {
  EXPECT_EQ(play("load Yard\nframes 1\nexpect static Counter.Score 1\nframes 4\nexpect static Counter.Score 5\n"
                 "wait 0.5\nexpect static Counter.Score 35\nfps 20\nwait 1\nexpect static Counter.Score 55\n"
                 "wait 0\nexpect static Counter.Score 55\n"),
            0)
      << out.str();
  EXPECT_EQ(result.passed, 5);
}

// Lists count from 0, so group holds Gate at [0] and Hub at [1]. Index [2] only fails its
// expectation, because the length of a list can change during play. A list without an index, or a
// field that holds a float, can never name an object, so those stop the file with 2.
TEST_F(Runner, SelectorsThroughFieldsAndLists) {
  EXPECT_EQ(play("load Yard\nframes 1\n"
                 "expect position @Probe 0 0 0\n"
                 "expect position @Probe.target 4 0 0\n"
                 "expect position @Probe.partner 4 0 0\n"
                 "expect position @Probe.group[0] 4 0 0\n"
                 "expect position @Probe.group[1] 0 0 0\n"
                 "expect position @Probe.partners[0] 4 0 0\n"
                 "expect position player 0 0 0\n"
                 "expect inactive path:Gate/Bar\n"
                 "expect active @Probe.group[2]\n"),
            1);
  EXPECT_EQ(result.passed, 8);
  EXPECT_EQ(out.str(), "t.scn:11: expected active @Probe.group[2], got Probe.group has 2 entries, no [2]\n");
  EXPECT_EQ(play("load Yard\nframes 1\nexpect active @Probe.group\n"), 2);
  EXPECT_EQ(err.str(), "t.scn:3: selector \"@Probe.group\": group is a list, give an index [i]\n");
  EXPECT_EQ(play("load Yard\nframes 1\nexpect active @Probe.mass\n"), 2);
  EXPECT_EQ(err.str(), "t.scn:3: selector \"@Probe.mass\": mass holds a float, not an object\n");
}

// Each >N steps to a child, counted from 0, and inactive children count too: Gate>0 is the
// inactive Bar. When a step fails, the message names the part of the selector that was still
// found.
TEST_F(Runner, ChildStepsFollowTheSelector) {
  EXPECT_EQ(play("load Yard\nframes 1\nexpect inactive name:Gate>0\nexpect inactive @Probe.target>0\n"
                 "expect active name:Hub>0\nexpect position name:Gate>0>0 0 0 0\n"),
            1);
  EXPECT_EQ(result.passed, 2);
  EXPECT_EQ(out.str(),
            "t.scn:5: expected active name:Hub>0, got name:Hub has 0 children, no >0\n"
            "t.scn:6: expected position name:Gate>0>0 0 0 0, got name:Gate>0 has 0 children, no >0\n");
}

// The drag of (40, -20) is split into 2 steps, so the pointer goes from (640, 360) through (660,
// 350) to (680, 340). The begin event carries the place of the press, not of the first move. The
// log is cleared before the second drag because the first has already written "down 640 360",
// which would spoil the count of 0.
TEST_F(Runner, ADragOnASceneObjectBeginsWhereTheMainCameraShowsItAndCarriesThePointer) {
  EXPECT_EQ(play("load Dock\nframes 1\ndrag-object name:Crate 40 -20 2\n"
                 "expect log \"down 640 360\"\nexpect log \"begin 640 360\"\nexpect log \"drag 660 350\"\n"
                 "expect log \"drag 680 340\"\nexpect log \"end 680 340\"\nexpect log \"up 680 340\"\n"
                 "log clear\ndrag-object name:Far 0 30\nexpect log-count \"down 640 360\" 0\n"),
            0)
      << out.str() << err.str();
  // Off to the side the crate is missed, so a press there reaches nothing.
  EXPECT_EQ(play("load Dock\nframes 1\npointer down 100 360\nframes 1\npointer up\nframes 1\n"
                 "expect no-log \"down 100 360\"\n"),
            0)
      << out.str();
}

// No frame runs between the call and the two expectations, so the request to quit must be visible
// at once.
TEST_F(Runner, NoQuitHoldsUntilTheGameAsksToQuit) {
  EXPECT_EQ(play("load Yard\nframes 1\nexpect no-quit\ncall Counter.leave\nexpect no-quit\nexpect quit\n"), 1);
  EXPECT_EQ(out.str(), "t.scn:5: expected no quit, got quit\n");
}

// Log expectations compare whole lines: "hello" is not found although "hello there" was logged
// twice. After log clear the earlier lines no longer count, so the last expectation fails.
TEST_F(Runner, CallsOperationsAndReadsTheLog) {
  EXPECT_EQ(play("load Yard\nframes 1\ncall Counter.shout \"hello there\"\ncall Counter.shout \"hello there\"\n"
                 "expect log \"hello there\"\nexpect log-count \"hello there\" 2\nexpect no-log \"hello\"\n"
                 "log clear\nexpect no-log \"hello there\"\nexpect log \"hello there\"\n"),
            1);
  EXPECT_EQ(result.passed, 4);
  EXPECT_EQ(out.str(), "t.scn:10: expected log \"hello there\", got no such line\n");
}

TEST_F(Runner, RunWideFieldsAndStoredSettingsStartAfreshInEveryFile) {
  EXPECT_EQ(play("set static Counter.Score 7\nset static Counter.Who \"the driver\"\nset static Counter.Ready true\n"
                 "expect static Counter.Score 7\nexpect static Counter.Who \"the driver\"\n"
                 "expect static Counter.Ready true\nset int Coins 3\nexpect int Coins 3\n"),
            0);
  // The value is still 7 after the run, so the reset belongs to the start of the next file and not
  // to the end of this one. No scene is loaded here, so no Counter update changes it.
  EXPECT_EQ(Counter::Score, 7);
  EXPECT_EQ(play("expect static Counter.Score 0\nexpect static Counter.Who nobody\nexpect static Counter.Ready false\n"
                 "expect missing Coins\nexpect static Counter.Score 1\n"),
            1);
  EXPECT_EQ(out.str(), "t.scn:5: expected static Counter.Score 1, got 0\n");
}

// The counterpart of the test above: with a data directory, the second file finds what the first
// one stored.
TEST_F(Runner, ADataDirectoryKeepsTheStoredSettingsBetweenFiles) {
  TempDir data;
  options.dataDir = data.path();
  EXPECT_EQ(play("set int Coins 40\nset text Name \"Ann\"\n"), 0);
  EXPECT_EQ(play("expect int Coins 40\nexpect text Name \"Ann\"\n"), 0);
  EXPECT_EQ(result.passed, 2);
}

TEST_F(Runner, AnAreaReplacesItsPlaceholderWhenItIsBuilt) {
  scn::commands().add("drive", [](scn::Context& ctx, const scn::Args& args) {
    args.expectCount(2, 2);
    ctx.runtime().log().info("drive " + args.word(0) + " " + args.word(1));
  });
  EXPECT_EQ(play("drive 1 0\nexpect log \"drive 1 0\"\n"), 0);
  // The command table is shared by all tests in the process, and one StoppedFile case needs drive
  // to be unavailable, so the placeholder is put back. The checks above are EXPECTs, which do not
  // leave the test early, so this line is reached even when one fails.
  scn::commands().addUnavailable("drive");
  EXPECT_EQ(play("drive 1 0\n"), 2);
}

// Without a scene the scene name reads "no scene", so a.scn passes one expectation and fails one;
// b.scn adds a pass, which makes 2 and 1. The closing count is printed even when the only file
// cannot be read.
TEST_F(Runner, RunFilesSumsEveryFileAndEndsWithTheCount) {
  dir.write("a.scn", "expect scene \"no scene\"\nexpect timescale 2\n");
  dir.write("b.scn", "expect timescale 1\n");
  std::ostringstream o, e;
  scn::RunResult r = scn::runFiles({(dir.path() / "a.scn").string(), (dir.path() / "b.scn").string()}, options, o, e);
  EXPECT_EQ(r.exitCode(), 1);
  EXPECT_EQ(o.str(), (dir.path() / "a.scn").string() + ":2: expected time scale 2, got 1\n2 passed, 1 failed\n");

  std::ostringstream o2, e2;
  EXPECT_EQ(scn::runFiles({(dir.path() / "none.scn").string()}, options, o2, e2).exitCode(), 2);
  EXPECT_EQ(e2.str(), (dir.path() / "none.scn").string() + ": cannot be read (No such file or directory)\n");
  EXPECT_EQ(o2.str(), "0 passed, 0 failed\n");
}

// The big file is one byte over the limit of 4 * 1024 * 1024 and is a single long comment, so
// nothing but its size can stop it. /dev/zero never ends, so it has to be refused before it is
// read.
TEST_F(Runner, AFolderADeviceOrAnOversizedFileIsRefusedWithExitTwo) {
  dir.write("big.scn", std::string(scn::kMaxScenarioBytes + 1, '#'));
  const std::string folder = dir.path().string(), big = (dir.path() / "big.scn").string();
  for (const auto& [file, fault] : std::vector<std::pair<std::string, std::string>>{
           {folder, "is a folder, not a scenario file"},
           {"/dev/zero", "is not a regular file (a device or a pipe)"},
           {big, "is more than 4194304 bytes, the limit of a scenario file"}}) {
    std::ostringstream o, e;
    EXPECT_EQ(scn::runFiles({file}, options, o, e).exitCode(), 2) << file;
    EXPECT_EQ(e.str(), file + ": " + fault + "\n");
  }
}

// Two screenshots in one file leave one log line. Playing the text again must give that line
// again, so the notice is limited per file and not per process.
TEST_F(Runner, HeadlessAScreenshotSavesNothingAndSaysSoOnceAFile) {
  const std::string shot = (dir.path() / "shot.png").string();
  const std::string text = "screenshot " + shot + "\nload Yard\nframes 1\nscreenshot " + shot +
                           "\nexpect log-count \"screenshot: headless, no window to save\" 1\n";
  EXPECT_EQ(play(text), 0) << out.str() << err.str();
  EXPECT_EQ(play(text), 0) << out.str() << err.str();
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// Stands in for the window: records what the runner shows and saves.
class Recorder final : public scn::Presenter {
 public:
  void begin(engine::core::Runtime& rt) override {
    calls.push_back("begin");
    runtime = &rt;
  }
  // Has to advance the runtime itself, since a loaded scene appears only when a frame runs.
  void frame(engine::core::Runtime& rt, double dt) override {
    EXPECT_EQ(&rt, runtime);
    frameTimes.push_back(dt);
    rt.frame(dt);
  }
  void end(engine::core::Runtime& rt) override {
    EXPECT_EQ(&rt, runtime);
    calls.push_back("end");
  }
  std::string screenshot(const std::string& path) override {
    // The number of frames run so far shows at which point of the script the picture was taken.
    calls.push_back("screenshot " + path + " after " + std::to_string(frameTimes.size()));
    return fault;
  }

  engine::core::Runtime* runtime = nullptr;
  std::vector<std::string> calls;
  std::vector<double> frameTimes;
  // What screenshot() returns: empty means saved, and any other text stops the file with that text
  // as the error.
  std::string fault;
};

// Two frames at 1/60 s and then 0.1 s at 30 frames a second, which is 3 frames, make 5. The until
// condition already holds, so it runs no frame and the total stays 5.
TEST_F(Runner, APresenterRunsEveryFrameAndSavesTheScreenshots) {
  Recorder window;
  options.presenter = &window;
  EXPECT_EQ(play("load Yard\nframes 2\nfps 30\nwait 0.1\nscreenshot a.png\nuntil active name:Hub timeout 1\n"
                 "expect no-log \"screenshot: headless, no window to save\"\n"),
            0)
      << out.str() << err.str();
  EXPECT_EQ(window.calls, (std::vector<std::string>{"begin", "screenshot a.png after 5", "end"}));
  ASSERT_EQ(window.frameTimes.size(), 5u);
  EXPECT_DOUBLE_EQ(window.frameTimes[0], 1.0 / 60);
  EXPECT_DOUBLE_EQ(window.frameTimes[4], 1.0 / 30);
}

// The frames command after the failed screenshot must not run, so one frame is recorded. end() is
// still called, which gives the presenter its chance to finish.
TEST_F(Runner, AScreenshotThatCannotBeSavedStopsTheFileAndTheWindowStillHearsTheEnd) {
  Recorder window;
  window.fault = "screenshot /nowhere/a.png: cannot open the file for writing";
  options.presenter = &window;
  EXPECT_EQ(play("load Yard\nframes 1\nscreenshot /nowhere/a.png\nframes 1\n"), 2);
  EXPECT_EQ(err.str(), "t.scn:3: screenshot /nowhere/a.png: cannot open the file for writing\n");
  EXPECT_EQ(window.frameTimes.size(), 1u);
  EXPECT_EQ(window.calls.back(), "end");
}

struct Split {
  std::string line;
  std::vector<std::string> words;
};

class Words : public ::testing::TestWithParam<Split> {};

TEST_P(Words, SplitsBlanksQuotesAndComments) {
  std::vector<std::string> words;
  std::string error;
  ASSERT_TRUE(scn::splitWords(GetParam().line, words, error)) << error;
  EXPECT_EQ(words, GetParam().words);
}

// A tab separates words as a space does, and the carriage return of a Windows line ending is
// dropped. Empty quotes give an empty word rather than none, and a # inside quotes does not begin
// a comment.
INSTANTIATE_TEST_SUITE_P(
    Runner, Words,
    ::testing::Values(Split{"  frames   3 ", {"frames", "3"}}, Split{"# all comment", {}},
                      Split{"wait 1 # then check", {"wait", "1"}},
                      Split{"set text K \"two words\"", {"set", "text", "K", "two words"}},
                      Split{R"(expect log "say \"hi\" \\ bye")", {"expect", "log", R"(say "hi" \ bye)"}},
                      Split{"set text K \"\"", {"set", "text", "K", ""}},
                      Split{"expect log \"# not a comment\"", {"expect", "log", "# not a comment"}},
                      Split{"tap\tname:A\r", {"tap", "name:A"}}));

// Inside quotes a backslash may stand only before a quote or another backslash, so \b is refused.
// Quotes must also enclose a whole word: ab"c" and "ab"c are errors and are not joined.
TEST(RunnerWords, RefusesBrokenQuotes) {
  std::vector<std::string> words;
  std::string error;
  EXPECT_FALSE(scn::splitWords(R"(set text K "a\b")", words, error));
  EXPECT_EQ(error, "a backslash in quotes is written \\\" or \\\\");
  EXPECT_FALSE(scn::splitWords(R"(set text K ab"c")", words, error));
  EXPECT_FALSE(scn::splitWords(R"(set text K "ab"c)", words, error));
}

}  // namespace
