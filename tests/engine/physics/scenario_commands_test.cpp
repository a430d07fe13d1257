/*
 * Runs short scenario scripts against scene files written into a temporary folder and checks exit
 * codes and printed text. play() hands a script to the scenario runner, whose inject commands
 * reach the Handler on the bus, and whose expect commands look at the log and the body's kinematic
 * state. In these tests 0 means the script passed, 1 that an expectation failed and 2 that a
 * command or a scene was refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/scene_switch.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scenario/runner.hpp"
#include "support/temp_dir.hpp"

namespace {

// Freezes its body on entering a "pick" volume and logs what reached it.
struct Handler : engine::core::Component {
  void onTriggerEnter(engine::core::GameObject& o) override {
    engine::core::log().info("enter " + o.tag);
    // Freezing the body gives the scripts a second sign of delivery, apart from the log line.
    if (o.tag == "pick") getComponent<engine::physics::RigidBody>()->setKinematic(true);
  }
  void onTriggerExit(engine::core::GameObject& o) override { engine::core::log().info("exit " + o.tag); }
  void onCollisionEnter(const engine::core::Collision& c) override {
    engine::core::log().info("hit " + c.other->name + " " + c.other->tag);
  }
};

class Inject : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda initialises a function-local static, so registration happens once per process
    // although SetUp runs before each test.
    static const bool registered = [] {
      engine::content::registerComponents();
      engine::physics::registerComponents();
      engine::core::registry().add<Handler>("InjectHandler");
      return true;
    }();
    (void)registered;
    folder.write("build.json", R"({"scenes": ["Stop", "Bad"], "start": "Stop"})");
    folder.write("scenes/Bad.json", R"({"objects": [
      {"name": "Bus", "components": [{"type": "VehicleBody", "wheelPositions": [[1, 0, 2]], "wheelRadius": [-0.4]},
                                     {"type": "RigidBody", "mass": 900}]}]})");
    // No object here carries the tag "pick", so an "enter pick" line has to come from an inject
    // command.
    folder.write("scenes/Stop.json", R"({"objects": [
      {"name": "Bus", "tag": "Player", "position": [0, 0.5, 0], "components": [
        {"type": "BoxCollider", "size": [2, 1, 4]}, {"type": "RigidBody", "mass": 900}, {"type": "InjectHandler"}]},
      {"name": "Wall", "tag": "damage", "position": [10, 1, 0], "components": [{"type": "BoxCollider"}]}
    ]})");
    options.contentDir = folder.path();
  }

  int play(const std::string& text) {
    // Both streams are emptied so that a second play() in the same test is not judged by text from
    // the first.
    out.str("");
    err.str("");
    return engine::scenario::runText(text, "t.scn", options, out, err).exitCode();
  }

  test_support::TempDir folder;
  engine::scenario::RunOptions options;
  std::ostringstream out, err;
};

}  // namespace

// The injected enter turns the kinematic check from false to true. The two frames at the end show
// that it is not delivered again, as its log count stays 1. Handler has no method for stay, so
// that command merely has to run without failing.
TEST_F(Inject, EventsReachTheBehavioursAsAStepWouldDeliverThem) {
  EXPECT_EQ(play("load Stop\nframes 1\n"
                 "expect kinematic name:Bus false\n"
                 "inject enter name:Bus stand-in:pick\n"
                 "expect log \"enter pick\"\n"
                 "expect kinematic name:Bus true\n"
                 "inject exit player stand-in:pick\n"
                 "expect log \"exit pick\"\n"
                 "inject hit player name:Wall\n"
                 "expect log \"hit Wall damage\"\n"
                 "inject stay player name:Wall\n"
                 "frames 2\n"
                 "expect log-count \"enter pick\" 1\n"),
            0)
      << out.str() << err.str();
}

TEST_F(Inject, KinematicOfAnObjectWithoutABodyFailsAndBadWordsStopTheFile) {
  // The wall has a collider but no RigidBody, so even asking for "false" fails instead of passing
  // by default.
  EXPECT_EQ(play("load Stop\nframes 1\nexpect kinematic name:Wall false\n"), 1);
  EXPECT_NE(out.str().find("t.scn:3: expected"), std::string::npos) << out.str();
  EXPECT_EQ(play("load Stop\nframes 1\ninject bump player name:Wall\n"), 2);
  EXPECT_NE(err.str().find("t.scn:3"), std::string::npos) << err.str();
  EXPECT_EQ(play("load Stop\nframes 1\ninject enter player\n"), 2);
}

TEST_F(Inject, AScenePartOutOfRangeIsRefusedNamingIt) {
  EXPECT_EQ(play("load Bad\nframes 1\nexpect scene Bad\n"), 2);
  // Both streams are searched because the test does not fix which of them carries the message.
  std::string all = out.str() + err.str();
  EXPECT_NE(all.find("wheel 0: radius must be positive"), std::string::npos) << all;
}
