/*
 * Runs a game from a temporary content folder and checks which scene is active after each load. A
 * folder is opened on its build list and installed into the Runtime, and from then on scenes are
 * requested by name. A request takes effect at the next frame, so the tests call loadScene, run
 * one frame and then look. Failed loads must leave the running scene in place and log the reason.
 */
#include <gtest/gtest.h>

#include "engine/content/content.hpp"
#include "engine/content/probe.hpp"
#include "engine/content/scene_loader.hpp"
#include "engine/content/scene_switch.hpp"
#include "engine/core/runtime.hpp"

using namespace content_test;
using engine::content::ContentFolder;

namespace {

// One refused build list: a label that becomes the test's name, the JSON text, and the whole error
// expected for it.
struct BadList {
  const char* what;
  std::string text;
  std::string error;
};

class RefusedBuildList : public ::testing::TestWithParam<BadList> {};

TEST_P(RefusedBuildList, NamesTheFault) {
  std::string error;
  EXPECT_FALSE(engine::content::parseBuildList(GetParam().text, "build.json", error));
  EXPECT_EQ(error, GetParam().error);
}

// Each list breaks one rule. The path in an error leads to the faulty value, with list places
// counted from 0, as in /scenes/0. Where a key is missing there is nothing to point at, so only
// the file is named.
INSTANTIATE_TEST_SUITE_P(
    Content, RefusedBuildList,
    ::testing::Values(
        BadList{"start not listed", R"({"scenes": ["A", "B"], "start": "C"})",
                "build.json: /start: \"C\" is not in the scene list"},
        BadList{"name leaving the folder", R"({"scenes": ["../secret"], "start": "../secret"})",
                "build.json: /scenes/0: \"../secret\" cannot name a scene file (letters, digits, _ - . and blanks)"},
        BadList{"empty list", R"({"scenes": [], "start": "A"})",
                "build.json: /scenes: expected a list of scene names, got a list of 0"},
        BadList{"no start", R"({"scenes": ["A"]})", "build.json: a build list needs a \"start\" scene"},
        BadList{"unknown key", R"({"scenes": ["A"], "start": "A", "first": "A"})",
                "build.json: /first: unknown key in a build list (it takes scenes, start)"}),
    [](const ::testing::TestParamInfo<BadList>& param) {
      // Test names may hold only letters, digits and underscores, so "empty list" becomes
      // "empty_list". The cast is needed because isalnum is undefined for negative char values.
      std::string name;
      for (char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    registerProbe();
    engine::content::registerComponents();
    // Four scenes are listed but only three get a file: Absent has none, and Broken gives text
    // where Probe's count needs a number. Both faults surface when the scene is loaded, not when
    // the folder is opened.
    dir.write("build.json", R"({"scenes": ["Menu", "Level", "Broken", "Absent"], "start": "Menu"})");
    dir.write("scenes/Menu.json", R"({"objects": [{"name": "Title"},
                                      {"name": "Go", "components": [{"type": "SceneSwitch", "scene": "Level"}]}]})");
    dir.write("scenes/Level.json", R"({"objects": [{"name": "Road", "components": [{"type": "Probe"}]}]})");
    dir.write("scenes/Broken.json",
              R"({"objects": [{"name": "Road", "components": [{"type": "Probe", "count": "x"}]}]})");
  }

  // The game in scene Menu, through the folder's factory.
  void startInMenu() {
    std::string error;
    folder = ContentFolder::open(dir.path(), error);
    ASSERT_TRUE(folder) << error;
    engine::content::install(rt, *folder);
    rt.log().setEcho(false);
    ASSERT_TRUE(rt.scenes().loadScene("Menu"));
    // loadScene only files the request, and this frame carries it out. The ASSERTs here end this
    // helper alone, not the test that called it.
    rt.frame(1.0 / 60);
    ASSERT_EQ(rt.scene()->name(), "Menu");
  }

  // Declared first and so destroyed last, after the Runtime and the folder that use it.
  TempDir dir;
  Runtime rt;
  std::optional<ContentFolder> folder;
};

TEST_F(Folder, ReadsTheBuildListAndLoadsScenesByName) {
  startInMenu();
  EXPECT_EQ(folder->buildList().scenes, (std::vector<std::string>{"Menu", "Level", "Broken", "Absent"}));
  EXPECT_EQ(folder->buildList().start, "Menu");
  EXPECT_EQ(callOperation(*rt.scene()->findComponentByType("SceneSwitch"), "load", {}), "");
  // Still the old scene: an operation called from inside a scene must not pull that scene away
  // before the frame switches it.
  EXPECT_EQ(rt.scene()->name(), "Menu");
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->name(), "Level");
  // The build index is the scene's place in the list counted from 0, so Level, the second, has 1.
  EXPECT_EQ(rt.scene()->buildIndex(), 1);
  EXPECT_EQ(rt.scene()->find("Road")->getComponent<Probe>()->awakes, 1);
}

TEST_F(Folder, AMalformedSceneLeavesTheGameWhereItWasAndLogsFileAndPath) {
  startInMenu();
  GameObject* title = rt.scene()->find("Title");
  rt.scenes().loadScene("Broken");
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->name(), "Menu");
  // Comparing the pointer shows that the running scene was left alone. A reload of Menu would have
  // the same name but a different Title.
  EXPECT_EQ(rt.scene()->find("Title"), title);
  std::string file = (dir.path() / "scenes" / "Broken.json").string();
  EXPECT_TRUE(rt.log().contains("cannot load scene \"Broken\": " + file +
                                ": /objects/0/components/0/count: expected a whole number, got the text \"x\""))
      << rt.log().lines().back();
}

TEST_F(Folder, ASceneWithoutAFileOrNotInTheListLeavesTheGameWhereItWas) {
  startInMenu();
  // Being in the list is enough for the request to be taken, so the missing file is noticed during
  // the frame. An unlisted name, tried below, is turned down by loadScene itself, which returns
  // false.
  rt.scenes().loadScene("Absent");
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->name(), "Menu");
  std::string file = (dir.path() / "scenes" / "Absent.json").string();
  EXPECT_TRUE(
      rt.log().contains("cannot load scene \"Absent\": " + file + ": cannot be read (No such file or directory)"))
      << rt.log().lines().back();

  EXPECT_FALSE(rt.scenes().loadScene("Elsewhere"));
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->name(), "Menu");
  EXPECT_TRUE(rt.log().contains("cannot load scene \"Elsewhere\": it is not in the build list"));
}

TEST_F(Folder, ASceneLoadedAgainIsBuiltAfreshFromItsFileParsedOnceUntilTheFileChanges) {
  startInMenu();
  // From the second round on, Level replaces a Level whose Road was switched off. A fresh Road
  // must be active and have woken exactly once, which rules out reusing the played objects.
  for (int round = 0; round < 3; ++round) {
    rt.scenes().loadScene("Level");
    rt.frame(1.0 / 60);
    GameObject* road = rt.scene()->find("Road");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->getComponent<Probe>()->awakes, 1);
    EXPECT_TRUE(road->activeSelf());
    road->setActive(false);  // a change to a played scene must not reach the next load
  }
  // Three loads of Level cost one parse, and Menu cost the other. Rewriting the file adds the
  // third.
  EXPECT_EQ(folder->sceneParses(), 2);  // Menu and Level

  dir.write("scenes/Level.json", R"({"objects": [{"name": "Bridge", "components": [{"type": "Probe"}]}]})");
  rt.scenes().loadScene("Level");
  rt.frame(1.0 / 60);
  EXPECT_NE(rt.scene()->find("Bridge"), nullptr);
  EXPECT_EQ(rt.scene()->find("Road"), nullptr);
  EXPECT_EQ(folder->sceneParses(), 3);
}

TEST_F(Folder, AMalformedSceneIsNotKeptAndLoadsOnceMended) {
  startInMenu();
  for (int attempt = 0; attempt < 2; ++attempt) {
    rt.scenes().loadScene("Broken");
    rt.frame(1.0 / 60);
    EXPECT_EQ(rt.scene()->name(), "Menu");
  }
  // One parse for Menu and one for each failed attempt: a failure is not remembered, so mending
  // the file is enough.
  EXPECT_EQ(folder->sceneParses(), 3);
  dir.write("scenes/Broken.json", R"({"objects": [{"name": "Mended"}]})");
  rt.scenes().loadScene("Broken");
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->name(), "Broken");
  EXPECT_NE(rt.scene()->find("Mended"), nullptr);
}

TEST_F(Folder, APreparedSceneIsPlayedAsBuiltUnlessAnotherLoadComesFirst) {
  std::string error;
  folder = ContentFolder::open(dir.path(), error);
  ASSERT_TRUE(folder) << error;
  engine::content::install(rt, *folder);
  rt.log().setEcho(false);
  // Built by hand instead of through startInMenu, because the test needs a pointer into the scene
  // before the Runtime gets it.
  std::unique_ptr<engine::core::Scene> menu = folder->load("Menu", error);
  ASSERT_TRUE(menu) << error;
  GameObject* title = menu->find("Title");
  rt.scenes().loadPrepared(std::move(menu));
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->find("Title"), title);

  rt.scenes().loadPrepared(folder->load("Menu", error));
  // Both requests come before the same frame and the later one wins. Loading Menu by name
  // afterwards shows that the prepared scene left behind does not get in the way.
  rt.scenes().loadScene("Level");
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->name(), "Level");
  rt.scenes().loadScene("Menu");
  rt.frame(1.0 / 60);
  EXPECT_EQ(rt.scene()->name(), "Menu");
}

TEST_F(Folder, AMissingBuildListIsNamed) {
  // A second directory, since the fixture's own already holds a build list.
  TempDir empty;
  std::string error;
  EXPECT_FALSE(ContentFolder::open(empty.path(), error));
  EXPECT_EQ(error, (empty.path() / "build.json").string() + ": cannot be read (No such file or directory)");
}

TEST_F(Folder, AFileAboveTheSizeLimitIsRefusedBeforeItIsRead) {
  engine::content::Limits small;
  small.maxBytes = 16;
  std::string error;
  auto scene = engine::content::loadSceneFile(dir.path() / "scenes" / "Level.json", "Level", 1, error, small);
  EXPECT_FALSE(scene);
  // The error is searched in pieces, because the directory and the file's size are not fixed here.
  EXPECT_NE(error.find("Level.json: the file is "), std::string::npos) << error;
  EXPECT_NE(error.find("more than the limit of 16"), std::string::npos) << error;
}

}  // namespace
