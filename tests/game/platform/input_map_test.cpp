/*
 * Holds the action map to everything that repeats its keys: the README table, the badges in the
 * scene files and the values the input layer reports. The text tests load files from the source
 * tree through readSource, and the scene tests pair each shortcut's action with its badge text
 * through collectHints. The last test installs the map in a runtime, feeds it key and gamepad
 * events and steps a frame before reading. Changing a key in the map therefore means changing the
 * README and the scenes with it.
 */
#include "game/platform/input_map.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"

using engine::input::GamepadAxis;
using engine::input::GamepadButton;
using engine::input::Key;
namespace act = game::platform::action;

namespace {

// A file that cannot be opened yields an empty string, not an error here; the scene tests then
// fail when the JSON parser throws on empty input.
std::string readSource(const std::string& relative) {
  std::ifstream in(std::string(KERB_SOURCE_DIR) + "/" + relative);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The rows of the README's key table, after its header and rule.
std::vector<std::string> readmeKeyRows() {
  std::istringstream readme(readSource("README.md"));
  std::vector<std::string> rows;
  bool inTable = false;
  for (std::string line; std::getline(readme, line);) {
    // Searching backwards from position 0 makes this a prefix test, so the header may carry
    // further columns, such as the on-screen one each expected row ends with.
    if (line.rfind("| Action | Keyboard | Gamepad |", 0) == 0) {
      inTable = true;
      std::getline(readme, line);  // the rule under the header
      continue;
    }
    if (!inTable) continue;
    // The first line that does not begin with a bar ends the table, which keeps later tables in
    // the README out of the result.
    if (line.rfind("|", 0) != 0) break;
    rows.push_back(line);
  }
  return rows;
}

TEST(InputMap, TheReadmeKeyTableIsTheMap) {
  std::vector<std::string> want;
  for (const auto& h : game::platform::actionHelp()) {
    const auto* b = game::platform::inputMap().find(h.action);
    // A fatal check, because the binding is dereferenced in the next statement.
    ASSERT_NE(b, nullptr) << h.action;
    want.push_back("| " + std::string(h.what) + " | " + game::platform::keysText(*b) + " | " +
                   game::platform::padText(*b) + " | " + std::string(h.onScreen) + " |");
  }
  // Whole rows are compared in order, so spacing and row order in the README matter as much as the
  // key names.
  EXPECT_EQ(readmeKeyRows(), want);
}

TEST(InputMap, KeysAndPadTextsNameWhatThePlayerPresses) {
  const auto& map = game::platform::inputMap();
  EXPECT_EQ(game::platform::keysText(*map.find(act::kSteer)), "Left / Right, A / D");
  EXPECT_EQ(game::platform::keysText(*map.find(act::kHandbrake)), "Left Ctrl");
  EXPECT_EQ(game::platform::padText(*map.find(act::kGas)), "right trigger");
  EXPECT_EQ(game::platform::keyHint(act::kGo), "Enter");
  EXPECT_EQ(game::platform::keyHint("NoSuchAction"), "");
}

// Every HUD button with a key shortcut names its key on a badge; the names are the map's.
void collectHints(const nlohmann::json& object, std::vector<std::pair<std::string, std::string>>& out) {
  for (const auto& c : object.value("components", nlohmann::json::array())) {
    if (c.value("type", "") != "KeyShortcut") continue;
    // This text differs from the empty hint an unknown action gets, so a shortcut without a badge
    // fails the comparison even when its action is not in the map.
    std::string hint = "(no badge)";
    // The badge text sits two levels down: a child named KeyHint, then a Text component on one of
    // that child's own children. If there are several, the last one found is kept.
    for (const auto& child : object.value("children", nlohmann::json::array()))
      if (child.value("name", "") == "KeyHint")
        for (const auto& label : child["children"])
          for (const auto& lc : label["components"])
            if (lc.value("type", "") == "Text") hint = lc.value("text", "");
    out.emplace_back(c.value("action", ""), hint);
  }
  for (const auto& child : object.value("children", nlohmann::json::array())) collectHints(child, out);
}

TEST(InputMap, HudKeyBadgesNameTheMapsKeys) {
  auto scene = nlohmann::json::parse(readSource("content/scenes/gameScene.json"));
  std::vector<std::pair<std::string, std::string>> hints;
  for (const auto& o : scene["objects"]) collectHints(o, hints);
  // A set, since several buttons may share one action; the exact comparison below also fails when
  // a HUD shortcut is added or removed.
  std::set<std::string> actions;
  for (const auto& [action, hint] : hints) {
    EXPECT_EQ(hint, game::platform::keyHint(action)) << action;
    actions.insert(action);
  }
  EXPECT_EQ(actions,
            (std::set<std::string>{"Back", "Camera", "Go", "Handbrake", "Horn", "Menu", "Pause", "Restart", "Resume"}));
}

TEST(InputMap, MenuKeyBadgesNameTheMapsKeys) {
  for (const char* file :
       {"content/scenes/routeMenu.json", "content/scenes/routeGarage.json", "content/scenes/splash.json",
        "content/scenes/mainManu.json", "content/scenes/VehicleSelection.json", "content/scenes/ModeSelection.json"}) {
    auto scene = nlohmann::json::parse(readSource(file));
    std::vector<std::pair<std::string, std::string>> hints;
    for (const auto& o : scene["objects"]) collectHints(o, hints);
    // With no hints the loop below would check nothing and pass, so an empty list has to fail by
    // itself.
    EXPECT_FALSE(hints.empty()) << file;
    for (const auto& [action, hint] : hints) EXPECT_EQ(hint, game::platform::keyHint(action)) << file << ": " << action;
  }
}

class InstalledMap : public ::testing::Test {
 protected:
  void SetUp() override {
    game::platform::installInputMap();
    rt.log().setEcho(false);
  }
  void frame() { rt.frame(1.0 / 60); }
  engine::input::Input& in() { return engine::input::input(); }
  engine::core::Runtime rt;
};

TEST_F(InstalledMap, ActionsReadKeysFirstThenButtonsThenTheAxis) {
  const auto& map = in().map();
  in().gamepadConnected(true);
  in().gamepadAxis(GamepadAxis::RightTrigger, 0.4f);
  in().gamepadButton(GamepadButton::B, true);
  frame();
  EXPECT_FLOAT_EQ(map.value(in(), act::kGas), 0.4f);
  EXPECT_TRUE(map.held(in(), act::kHandbrake));
  EXPECT_TRUE(map.pressedThisFrame(in(), act::kHandbrake));
  in().keyDown(Key::W);
  in().keyDown(Key::Left);
  frame();
  // The trigger is still at 0.4, yet the key wins with a full 1: the values are neither added nor
  // averaged.
  EXPECT_EQ(map.value(in(), act::kGas), 1);
  EXPECT_EQ(in().axis("Horizontal"), -1);
  in().gamepadButton(GamepadButton::B, false);
  frame();
  // The release shows only in the frame that takes in the button change, and held() is already
  // false in that same frame.
  EXPECT_TRUE(map.releasedThisFrame(in(), act::kHandbrake));
  EXPECT_FALSE(map.held(in(), act::kHandbrake));
  // Start works both pause and resume; an action the map lacks reads nothing.
  in().gamepadButton(GamepadButton::Start, true);
  frame();
  EXPECT_TRUE(map.pressedThisFrame(in(), act::kPause));
  EXPECT_TRUE(map.pressedThisFrame(in(), act::kResume));
  EXPECT_EQ(map.value(in(), "Wobble"), 0);
  EXPECT_FALSE(map.held(in(), "Wobble"));
}

}  // namespace
