#include <gtest/gtest.h>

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
    b.setActive(false);
    rt.scenes().setActive(std::move(scene));
    EXPECT_EQ(calls, (std::vector<std::string>{"a:awake", "a:enable"}));
    calls.clear();
    rt.frame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
    calls.clear();
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"a:disable", "a:destroy"}));
  g_calls = nullptr;
}
