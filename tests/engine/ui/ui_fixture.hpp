// A run with one scene and a screen canvas, and helpers that build UI objects and
// play pointers through the input service, as a device would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/register.hpp"
#include "engine/ui/screen.hpp"

namespace uitest {

using engine::core::GameObject;
using engine::core::Vec2;

// A bindable target: counts calls and keeps the last number it was given.
struct Probe : engine::core::Component {
  int hits = 0;
  float last = 0;
  void hit() { ++hits; }
  void take(float v) {
    ++hits;
    last = v;
  }
  static void registerType() {
    engine::core::registry().add<Probe>("UiProbe").op("hit", &Probe::hit).op("take", &Probe::take);
  }
};

inline engine::core::Binding call(GameObject& target, const std::string& op) {
  engine::core::Binding b;
  b.target = &target;
  b.type = "UiProbe";
  b.operation = op;
  return b;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ui::registerComponents();
    Probe::registerType();
    rt.log().setEcho(false);
    auto s = std::make_unique<engine::core::Scene>("ui", 0);
    scene = s.get();
    canvasObject = &scene->createObject("Canvas");
    canvas = &canvasObject->addComponent<engine::ui::Canvas>();
    canvasObject->addComponent<engine::ui::RectTransform>();
    probeObject = &scene->createObject("Probe");
    probe = &probeObject->addComponent<Probe>();
    pending = std::move(s);
  }

  // Starts the scene; objects made before this wake with it.
  void start() {
    rt.scenes().setActive(std::move(pending));
    frame();
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) rt.frame(1.0 / 60);
  }

  // A panel with an image, its centre at CENTRE (canvas pixels) under PARENT.
  GameObject& panel(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = scene->createObject(name, parent ? parent : canvasObject);
    auto& r = o.addComponent<engine::ui::RectTransform>();
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = size;
    if (parent) r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    r.setAnchoredPosition(centre);
    o.addComponent<engine::ui::Image>();
    return o;
  }
  engine::ui::Button& button(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
    auto& b = panel(name, centre, size, parent).addComponent<engine::ui::Button>();
    b.onClick.push_back(call(*probeObject, "hit"));
    return b;
  }

  engine::input::Input& in() { return engine::input::input(); }
  void tap(Vec2 p, int id = engine::input::kMousePointer) {
    in().pointerDown(id, p);
    frame();
    in().pointerUp(id);
    frame();
  }

  engine::core::Runtime rt;
  engine::core::Scene* scene = nullptr;
  std::unique_ptr<engine::core::Scene> pending;
  GameObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
  GameObject* probeObject = nullptr;
  Probe* probe = nullptr;
};

}  // namespace uitest
