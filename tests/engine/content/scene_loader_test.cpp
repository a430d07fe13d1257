/*
 * Feeds scene text straight to the loader, without files, and checks either the objects it builds
 * or the error it reports. One large scene covers the accepted forms, and a table of small broken
 * ones covers the refusals, each with the path to its fault. The fixture's load keeps the last
 * error in a member so that tests can compare it. Scenes come back unstarted, so values are read
 * just as the loader left them.
 */
#include "engine/content/scene_loader.hpp"

#include <gtest/gtest.h>

#include "engine/content/probe.hpp"
#include "engine/core/runtime.hpp"

using namespace content_test;

namespace {

// Registers Probe before each test, since the loader can only build component types it knows by
// name.
class SceneLoader : public ::testing::Test {
 protected:
  void SetUp() override { registerProbe(); }

  // Clears the error first, so a second load in one test cannot show the first one's fault. The
  // names and the build index 3 are fixed and reappear in the tests' expectations; the limits fall
  // back to the loader's defaults.
  std::unique_ptr<Scene> load(const std::string& text, const engine::content::Limits& limits = {}) {
    error.clear();
    return engine::content::loadSceneText(text, "test.json", "Test", 3, error, limits);
  }

  Runtime rt;
  std::string error;
};

// Root refers to "Later" and "Later/Child", which come after it in the text, so references cannot
// be settled while objects are still being read in order. The scene also mixes the two forms of
// several values: yaw and rotation, a single scale and one per axis, a colour as text and as a
// list.
const char* kFullScene = R"({
  "settings": [{"type": "Probe", "label": "scene-wide"}],
  "objects": [
    {"name": "Root", "tag": "Player", "position": [1, 2, 3], "yaw": 90, "scale": 2,
     "components": [{"type": "Probe", "flag": true, "count": -4, "mass": 2.5, "label": "bus",
                     "size": [3, 4], "offset": [1, 0, -1], "tint": "#FF8000",
                     "target": "Later", "partner": "Later/Child",
                     "counts": [1, 2], "weights": [0.5], "names": ["a", "b"], "points": [[0, 0, 1]],
                     "switches": [true, false], "group": ["Root", null, "Later"],
                     "partners": ["Later/Child"],
                     "onClick": [{"target": "Later/Child", "call": "Probe.add", "arg": 5},
                                 {"target": "Later", "active": false}]}],
     "children": [{"name": "Arm", "rotation": [0, 0, 90], "active": false}]},
    {"name": "Later", "children": [{"name": "Child", "scale": [1, 2, 3],
                                    "components": [{"type": "Probe", "enabled": false, "tint": [0, 0.5, 1]}]}]}
  ]
})";

TEST_F(SceneLoader, ReadsObjectsTransformsAndEveryFieldKind) {
  auto scene = load(kFullScene);
  ASSERT_TRUE(scene) << error;
  EXPECT_EQ(scene->name(), "Test");
  EXPECT_EQ(scene->buildIndex(), 3);
  EXPECT_EQ(scene->sourceFile, "test.json");

  // Objects are kept parent first, then its children, then the next root. The component under
  // "settings" lands on an extra object placed last.
  std::vector<std::string> order;
  for (auto& o : scene->objects()) order.push_back(o->path());
  EXPECT_EQ(order, (std::vector<std::string>{"Root", "Root/Arm", "Later", "Later/Child", "Scene Settings"}));

  GameObject& root = *scene->find("Root");
  EXPECT_EQ(root.tag, "Player");
  EXPECT_EQ(root.transform().localPosition(), (Vec3{1, 2, 3}));
  EXPECT_NEAR(root.transform().localRotation().yawDegrees(), 90, 1e-3);
  // A single number scales all three axes.
  EXPECT_EQ(root.transform().localScale(), (Vec3{2, 2, 2}));
  EXPECT_FALSE(scene->find("Arm")->activeSelf());
  // Turning 90 degrees about z carries the up vector (0, 1, 0) to (-1, 0, 0). Checking a turned
  // vector avoids depending on how the rotation is stored.
  Vec3 armUp = scene->find("Arm")->transform().localRotation() * Vec3{0, 1, 0};
  EXPECT_NEAR(armUp.x, -1, 1e-5);
  EXPECT_EQ(scene->find("Child")->transform().localScale(), (Vec3{1, 2, 3}));

  Probe& p = *root.getComponent<Probe>();
  Probe& child = *scene->find("Child")->getComponent<Probe>();
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.count, -4);
  EXPECT_FLOAT_EQ(p.mass, 2.5f);
  EXPECT_EQ(p.label, "bus");
  EXPECT_EQ(p.size, (Vec2{3, 4}));
  EXPECT_EQ(p.offset, (Vec3{1, 0, -1}));
  EXPECT_NEAR(p.tint.r, 1, 1e-6);
  // Hex 80 is 128, and 128 / 255 is about 0.502, not exactly one half. A colour without an alpha
  // part is opaque.
  EXPECT_NEAR(p.tint.g, 128 / 255.0, 1e-6);
  EXPECT_NEAR(p.tint.b, 0, 1e-6);
  EXPECT_NEAR(p.tint.a, 1, 1e-6);
  // References are written as paths but held as pointers, so identity is compared, not the name.
  EXPECT_EQ(p.target, scene->find("Later"));
  EXPECT_EQ(p.partner, &child);
  EXPECT_EQ(p.counts, (std::vector<int>{1, 2}));
  EXPECT_EQ(p.weights, (std::vector<float>{0.5f}));
  EXPECT_EQ(p.names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p.points, (std::vector<Vec3>{{0, 0, 1}}));
  EXPECT_EQ(p.switches, (std::vector<bool>{true, false}));
  // A null inside a list keeps its place as a null pointer instead of being dropped, so later
  // entries do not shift.
  EXPECT_EQ(p.group, (std::vector<GameObject*>{&root, nullptr, scene->find("Later")}));
  EXPECT_EQ(p.partners, (std::vector<Probe*>{&child}));
  EXPECT_FALSE(child.enabled());
  // Three numbers give red, green and blue, and alpha is filled in as 1.
  EXPECT_EQ(child.tint, (Color{0, 0.5f, 1, 1}));
  EXPECT_EQ(scene->find("Scene Settings")->getComponent<Probe>()->label, "scene-wide");

  // An ASSERT, because the lines below index into the list.
  ASSERT_EQ(p.onClick.size(), 2u);
  // Running the binding shows that it is tied to the right component: the argument 5 must arrive
  // in Child's counter, not in Root's. The second binding is only inspected, so Later stays
  // active.
  EXPECT_EQ(runBinding(p.onClick[0]), "");
  EXPECT_EQ(child.added, 5);
  EXPECT_EQ(p.onClick[1].kind, Binding::Kind::SetActive);
  EXPECT_EQ(p.onClick[1].target, scene->find("Later"));
}

// A null reference is a valid value, unlike a path that leads nowhere, which is refused. No awake
// may have run, which leaves the caller to decide when the scene starts.
TEST_F(SceneLoader, ReturnsTheSceneUnstartedAndExplicitNullIsAllowed) {
  auto scene =
      load(R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": null, "partner": null}]}]})");
  ASSERT_TRUE(scene) << error;
  Probe& p = *scene->find("A")->getComponent<Probe>();
  EXPECT_EQ(p.target, nullptr);
  EXPECT_EQ(p.awakes, 0);
  EXPECT_FALSE(scene->started());
}

// One refused scene: a label for the test's name, the text to load, and the start of the error
// expected.
struct BadFile {
  const char* what;
  std::string text;
  std::string error;
};

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Lists inside lists: a depth of 3 gives [[[]]].
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Wraps one component's JSON in object A, so its faults are found under /objects/0/components/0.
// Object B has no components, which makes it a target that exists but lacks a Probe.
std::string objectWith(const std::string& component) {
  return R"({"objects": [{"name": "A", "components": [)" + component + "]}, {\"name\": \"B\"}]}";
}

// Takes WithParamInterface rather than TestWithParam, because SceneLoader already derives from
// Test and a second Test base would be ambiguous.
class RefusedFile : public SceneLoader, public ::testing::WithParamInterface<BadFile> {};

// The error starts with the expected text (the JSON parser adds what it last read).
TEST_P(RefusedFile, NamesTheFileThePathAndTheFault) {
  auto scene = load(GetParam().text);
  EXPECT_FALSE(scene);
  // Cuts the error to the expected length before comparing. An error shorter than expected is
  // compared whole and fails; the full text is printed on a mismatch.
  EXPECT_EQ(error.substr(0, GetParam().error.size()), GetParam().error) << error;
}

// Paths count from 0 and end at the faulty value, or at its owner if something is missing.
// 3000000000 is whole but above the largest 32-bit int, 2147483647. In "too deep" the scene and
// its "objects" list are levels 1 and 2, so 63 further steps reach level 65, the first past 64.
// The truncated text has 25 characters, so its fault is at column 26. For a repeated key both
// places are given. The escape character in the last case must be spelled out as \x1b, so that no
// raw control byte reaches the message.
INSTANTIATE_TEST_SUITE_P(
    Loader, RefusedFile,
    ::testing::Values(
        BadFile{"unknown component", objectWith(R"({"type": "Nope"})"),
                "test.json: /objects/0/components/0/type: unknown component type \"Nope\""},
        BadFile{"wrong field type", objectWith(R"({"type": "Probe", "mass": "heavy"})"),
                "test.json: /objects/0/components/0/mass: expected a number, got the text \"heavy\""},
        BadFile{"fraction for an int", objectWith(R"({"type": "Probe", "count": 2.5})"),
                "test.json: /objects/0/components/0/count: expected a whole number, got the number 2.5"},
        BadFile{"int out of range", objectWith(R"({"type": "Probe", "count": 3000000000})"),
                "test.json: /objects/0/components/0/count: expected a whole number that fits an int, got the number "
                "3000000000"},
        BadFile{"wrong list entry", objectWith(R"({"type": "Probe", "points": [[0, 0, 0], [1, 2]]})"),
                "test.json: /objects/0/components/0/points/1: expected [x, y, z], got a list of 2"},
        BadFile{"bad colour", objectWith(R"({"type": "Probe", "tint": "#12345G"})"),
                "test.json: /objects/0/components/0/tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got the "
                "text \"#12345G\""},
        BadFile{"unknown field", objectWith(R"({"type": "Probe", "weight": 1})"),
                "test.json: /objects/0/components/0/weight: Probe has no field \"weight\""},
        BadFile{"dangling reference", objectWith(R"({"type": "Probe", "target": "Ghost"})"),
                "test.json: /objects/0/components/0/target: no object at \"Ghost\" in this scene"},
        BadFile{"dangling list entry", objectWith(R"({"type": "Probe", "group": ["B", "B/Ghost"]})"),
                "test.json: /objects/0/components/0/group/1: no object at \"B/Ghost\" in this scene"},
        BadFile{"reference to an object without the component", objectWith(R"({"type": "Probe", "partner": "B"})"),
                "test.json: /objects/0/components/0/partner: \"B\" has no component of the type this field holds"},
        BadFile{"reference that is not a path", objectWith(R"({"type": "Probe", "target": 4})"),
                "test.json: /objects/0/components/0/target: expected the path of an object (\"A/B\") or null, got the "
                "number 4"},
        BadFile{"binding to a missing operation",
                objectWith(R"({"type": "Probe", "onClick": [{"target": "A", "call": "Probe.pong"}]})"),
                "test.json: /objects/0/components/0/onClick/0/call: Probe has no operation \"pong\""},
        BadFile{"binding without its argument",
                objectWith(R"({"type": "Probe", "onClick": [{"target": "A", "call": "Probe.add"}]})"),
                "test.json: /objects/0/components/0/onClick/0: operation \"add\" needs an \"arg\""},
        BadFile{"binding with a wrong argument",
                objectWith(R"({"type": "Probe", "onClick": [{"target": "A", "call": "Probe.add", "arg": "x"}]})"),
                "test.json: /objects/0/components/0/onClick/0/arg: expected a whole number, got the text \"x\""},
        BadFile{"binding to an object without the component",
                objectWith(R"({"type": "Probe", "onClick": [{"target": "B", "call": "Probe.ping"}]})"),
                "test.json: /objects/0/components/0/onClick/0/target: \"B\" has no Probe"},
        BadFile{"binding that both calls and switches",
                objectWith(R"({"type": "Probe", "onClick": [{"target": "A", "call": "Probe.ping", "active": true}]})"),
                "test.json: /objects/0/components/0/onClick/0: a binding has either \"call\": \"Class.op\" or "
                "\"active\": true|false"},
        BadFile{"component check", objectWith(R"({"type": "Probe", "mass": -1})"),
                "test.json: /objects/0/components/0: mass cannot be negative"},
        BadFile{"component without a type", objectWith(R"({"mass": 1})"),
                "test.json: /objects/0/components/0: a component needs a \"type\""},
        BadFile{"misspelt object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})",
                "test.json: /objects/0/postion: unknown key in an object (it takes active, children, components, "
                "name, position, rotation, scale, tag, yaw)"},
        BadFile{"object without a name", R"({"objects": [{"name": "A", "children": [{"tag": "x"}]}]})",
                "test.json: /objects/0/children/0: an object needs a \"name\""},
        BadFile{"name with a slash", R"({"objects": [{"name": "A/B"}]})",
                "test.json: /objects/0/name: a name must be non-empty and hold no '/'"},
        BadFile{"rotation and yaw", R"({"objects": [{"name": "A", "rotation": [0, 0, 0], "yaw": 3}]})",
                "test.json: /objects/0/yaw: give \"rotation\" or \"yaw\", not both"},
        BadFile{"objects not a list", R"({"objects": {"name": "A"}})",
                "test.json: /objects: expected a list of objects, got an object"},
        BadFile{"no objects", R"({})", "test.json: a scene needs \"objects\": [ ... ]"},
        BadFile{"truncated JSON", R"({"objects": [{"name": "A")",
                "test.json: truncated JSON at line 1, column 26: syntax error while parsing object - unexpected end "
                "of input; expected '}'"},
        BadFile{"not JSON", "{\"objects\": [\n  {name: 1}]}",
                "test.json: not valid JSON at line 2, column 5: syntax error while parsing object key - invalid "
                "literal"},
        BadFile{"too deep", R"({"objects": )" + nested(80) + "}",
                "test.json: /objects" + repeat("/0", 63) + ": nested deeper than 64 levels"},
        BadFile{"key written twice", "{\"objects\": [{\"name\": \"A\",\n  \"tag\": \"x\", \"name\": \"B\"}]}",
                "test.json: /objects/0/name: the key \"name\" is written twice, at line 1, column 15 and at line 2, "
                "column 15"},
        BadFile{"number no double holds", objectWith(R"({"type": "Probe", "mass": 1e999})"),
                "test.json: /objects/0/components/0/mass: the number 1e999 is out of range"},
        BadFile{"control bytes in the file", objectWith(R"({"type": "\u001b[2J"})"),
                "test.json: /objects/0/components/0/type: unknown component type \"\\x1b[2J\""}),
    [](const ::testing::TestParamInfo<BadFile>& param) {
      // Turns a label such as "no objects" into "no_objects", since test names allow no blanks.
      // Two labels must not end up the same, because names within a suite have to be unique.
      std::string name;
      for (char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST_F(SceneLoader, RefusesAFileAboveTheSizeLimit) {
  engine::content::Limits small;
  small.maxBytes = 64;
  // 23 characters before the name, 100 in it and 4 after make 127 bytes. The JSON is valid, so
  // only the limit of 64 can refuse it.
  std::string text = R"({"objects": [{"name": ")" + std::string(100, 'x') + R"("}]})";
  EXPECT_FALSE(load(text, small));
  EXPECT_EQ(error, "test.json: the text is " + std::to_string(text.size()) + " bytes, more than the limit of 64");
}

TEST_F(SceneLoader, DeepChildrenWithinTheLimitLoad) {
  std::string text = R"({"objects": [)";
  // Each round opens an object and its list of children, adding two levels of nesting. With the
  // scene, its "objects" list and the leaf that makes 2 + 40 + 1 = 43, below the limit of 64.
  for (int i = 0; i < 20; ++i) text += R"({"name": "n", "children": [)";
  text += R"({"name": "leaf"})";
  // Closes the 20 lists and objects opened above; the counts of both loops must agree or the text
  // is not valid JSON.
  for (int i = 0; i < 20; ++i) text += "]}";
  text += "]}";
  auto scene = load(text);
  ASSERT_TRUE(scene) << error;
  EXPECT_EQ(scene->objects().size(), 21u);
  // The path repeats "n/" 20 times and ends in "leaf": 40 + 4 = 44 characters. Children may share
  // their parent's name, as the full path still shows where they are.
  EXPECT_EQ(scene->find("leaf")->path().size(), std::string("n/").size() * 20 + 4);
}

}  // namespace
