// A layout screen built in code: ten controls of 100 x 100 pixels at the default size in a row on a pixel canvas,
// each with its marker, a button bound to its buttonIndex, a mousedrag and its two
// sliders, plus buttonReset and buttonset. Pointers play through the input service.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/register.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/slider.hpp"
#include "game/controls/button_index.hpp"
#include "game/controls/button_reset.hpp"
#include "game/controls/buttonset.hpp"
#include "game/controls/layout_keys.hpp"
#include "game/controls/layout_slider.hpp"
#include "game/controls/mousedrag.hpp"
#include "game/controls/register.hpp"

namespace controls_test {

using engine::core::GameObject;
using engine::core::Vec2;
using engine::core::Vec3;
namespace gc = game::controls;

// Component types are registered for the whole process, while each test makes its own runtime. The
// static flag keeps later calls from registering them again.
inline void registerOnce() {
  static bool done = false;
  if (done) return;
  engine::ui::registerComponents();
  gc::registerComponents();
  done = true;
}

// The binding names its component and operation as text and holds only the target object. That
// lets build() bind a button before the buttonIndex it calls has been added.
inline engine::core::Binding bound(GameObject& target, const char* op, engine::core::OpArg arg = {}) {
  engine::core::Binding b;
  b.target = &target;
  b.type = "buttonIndex";
  b.operation = op;
  b.arg = std::move(arg);
  return b;
}

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  // A new run: empty store, run-wide fields at their start values.
  void fresh() {
    registerOnce();
    // The old runtime must be gone before the static fields are reset and the next one is made; a
    // plain assignment would build the new runtime while the old one still lived. Pointers into an
    // earlier scene, such as controls, must be filled again before use.
    rt.reset();
    engine::core::statics().resetAll();
    rt = std::make_unique<engine::core::Runtime>();
    rt->log().setEcho(false);
  }
  void TearDown() override { rt.reset(); }

  engine::settings::Store& store() { return engine::settings::store(); }
  engine::input::Input& in() { return engine::input::input(); }
  bool logged(const char* line) { return rt->log().contains(line); }

  // Where control i stands in the scene: a row along the bottom of the screen.
  static Vec2 authored(int i) { return {100.0f + 110.0f * static_cast<float>(i), 200}; }

  // With both anchors on the parent's lower-left corner, sizeDelta is the plain size and centre is
  // measured from that corner.
  GameObject& uiObject(const std::string& name, GameObject* parent, Vec2 centre, Vec2 size) {
    GameObject& o = scene->createObject(name, parent);
    auto& r = o.addComponent<engine::ui::RectTransform>();
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = size;
    r.assignAnchoredPosition(centre);
    return o;
  }

  // Builds the screen; it starts with start().
  void build() {
    // Called again within one test, this makes a second visit: the runtime and the store stay, and
    // the lists are emptied because their pointers belong to the earlier scene.
    pending = std::make_unique<engine::core::Scene>("controlLayout", 0);
    scene = pending.get();
    canvas = &scene->createObject("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    canvas->addComponent<engine::ui::RectTransform>();
    controls.clear();
    alphas.clear();
    scales.clear();
    for (int i = 0; i < gc::kControlCount; ++i) {
      // The size is given before scaling, so a control at scale 0.5 is 120 wide.
      GameObject& c = uiObject("Control" + std::to_string(i), canvas, authored(i), {240, 240});
      c.transform().setLocalScale({gc::kDefaultScale, gc::kDefaultScale, gc::kDefaultScale});
      c.addComponent<engine::ui::Image>().color = {1, 1, 1, 0.8f};
      // The marker is the control's first child, and tests reach it as children()[0].
      uiObject("Marker", &c, {0, 0}, {10, 10}).setActive(false);
      controls.push_back(&c);
    }
    // Three passes are needed: slider() looks up its control by index, so all controls come first,
    // and each buttonIndex takes the full slider lists, so those come before it.
    std::vector<GameObject*> alphaObjects, scaleObjects;
    for (int i = 0; i < gc::kControlCount; ++i) {
      alphas.push_back(&slider<gc::buttonAlpha>("Alpha" + std::to_string(i), i, 0, 1, 0.8f));
      scales.push_back(&slider<gc::buttonScale>("Scale" + std::to_string(i), i, 0.2f, 0.8f, gc::kDefaultScale));
      alphaObjects.push_back(&alphas.back()->gameObject());
      scaleObjects.push_back(&scales.back()->gameObject());
    }
    for (int i = 0; i < gc::kControlCount; ++i) {
      GameObject& c = *controls[static_cast<size_t>(i)];
      auto& b = c.addComponent<engine::ui::Button>();
      // The press passes on the control's own number, which is how the screen learns which control
      // was selected; the release needs no argument.
      b.onDown.push_back(bound(c, "brakedown", i));
      b.onUp.push_back(bound(c, "brakeUp"));
      auto& index = c.addComponent<gc::buttonIndex>();
      index.Buttons = controls;
      index.AlphaSliders = alphaObjects;
      index.ScaleSliders = scaleObjects;
      c.addComponent<gc::mousedrag>();
    }
    // Defaults are recorded before the stored arrangement moves anything.
    reset = &scene->createObject("Reset").addComponent<gc::buttonReset>();
    reset->buttons = controls;
    layout = &scene->createObject("Layout").addComponent<gc::buttonset>();
    layout->buttons = controls;
  }

  // Runs the built screen's first frame.
  void start() {
    // This hands the scene to the runtime and leaves pending empty, so each start() needs a new
    // scene in pending. The raw pointers stay good, as the scene itself does not move.
    rt->scenes().setActive(std::move(pending));
    frame();
  }
  void frame(int n = 1) {
    // Sixty frames make one second of game time, so a test waits for a timer by counting frames.
    for (int i = 0; i < n; ++i) rt->frame(1.0 / 60);
  }

  GameObject& control(int i) { return *controls[static_cast<size_t>(i)]; }
  Vec3 position(int i) { return control(i).transform().position(); }
  float alphaOf(int i) { return control(i).getComponent<engine::ui::Image>()->color.a; }
  Vec2 centre(int i) {
    Vec3 p = position(i);
    return {p.x, p.y};
  }

  // Presses control i, moves the pointer by each step in its own frame, lets go.
  void drag(int i, const std::vector<Vec2>& steps) {
    // The steps add to the pointer and not to the control, so a move that the control refuses
    // still counts for the pointer. An empty list is a plain press and release, which selects the
    // control.
    Vec2 p = centre(i);
    in().pointerDown(engine::input::kMousePointer, p);
    frame();
    for (Vec2 s : steps) {
      p = p + s;
      in().pointerMove(engine::input::kMousePointer, p);
      frame();
    }
    in().pointerUp(engine::input::kMousePointer);
    frame();
  }

  std::unique_ptr<engine::core::Runtime> rt;
  // Owns the scene only until it is made active; scene and the pointers below own nothing.
  std::unique_ptr<engine::core::Scene> pending;
  engine::core::Scene* scene = nullptr;
  GameObject* canvas = nullptr;
  std::vector<GameObject*> controls;
  // Entry i belongs to control i in both lists.
  std::vector<gc::LayoutSlider*> alphas, scales;
  gc::buttonReset* reset = nullptr;
  gc::buttonset* layout = nullptr;

 private:
  // Makes the slider object for control j, which must already be in controls. All sliders share
  // one place on the canvas. The starting value is set without notifying, so building the screen
  // does not count as a player's change, and it goes into the alpha field of both kinds, scale
  // sliders too.
  template <class T>
  T& slider(const std::string& name, int j, float min, float max, float value) {
    GameObject& o = uiObject(name, canvas, {640, 600}, {300, 40});
    auto& s = o.addComponent<engine::ui::Slider>();
    s.minValue = min;
    s.maxValue = max;
    s.setValueWithoutNotify(value);
    auto& c = o.addComponent<T>();
    c.volume = &s;
    c.btn = controls[static_cast<size_t>(j)];
    c.j = j;
    c.alpha = value;
    return c;
  }
};

}  // namespace controls_test
