// Pointer, keys, tilt, widgets and immediate-mode labels. Gestures on UI objects
// (tap, press, release, drag, tap-bound, slider) go through the input service and the
// UI event system in real frames, as a player's finger would: down in one frame, up
// in a later one, so whatever lies on top at that point gets them, and their effect
// is visible on the next line; drag-object does the same on a scene object, where the
// main camera shows it. Raw device lines (pointer, key, tilt) only queue the
// event: it takes effect in the next frame that runs.
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/lookup.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace engine::scenario {

namespace {

constexpr int kFinger = input::kMousePointer;

input::Input& device() { return input::input(); }

core::Vec2 centreOf(Context& ctx, const std::string& selector) {
  core::GameObject& o = ctx.object(selector);
  auto centre = ui::screenCentre(o);
  if (!centre) throw ScenarioError(selector + " is not a UI object (it has no RectTransform)");
  return *centre;
}

void tapAt(Context& ctx, core::Vec2 p) {
  device().pointerDown(kFinger, p);
  ctx.frame();
  device().pointerUp(kFinger, p);
  ctx.frame();
}

void tap(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  tapAt(ctx, centreOf(ctx, a.word(0)));
}

void press(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  device().pointerDown(kFinger, centreOf(ctx, a.word(0)));
  ctx.frame();
}

void release(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  device().pointerUp(kFinger, centreOf(ctx, a.word(0)));
  ctx.frame();
}

// Pointer down at FROM, moved by DX, DY (words 1 and 2) in STEPS frames (word 3,
// default 10), then up.
void dragFrom(Context& ctx, const Args& a, core::Vec2 from) {
  core::Vec2 by{a.number(1), a.number(2)};
  int steps = a.has(3) ? a.integer(3) : 10;
  if (steps < 1 || steps > kMaxSteps)
    a.fail("STEPS must be from 1 to " + std::to_string(kMaxSteps) + ", got " + std::to_string(steps));
  device().pointerDown(kFinger, from);
  ctx.frame();
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    device().pointerMove(kFinger, from + by * t);
    ctx.frame();
  }
  device().pointerUp(kFinger);
  ctx.frame();
}

void drag(Context& ctx, const Args& a) {
  a.expectCount(3, 4);
  dragFrom(ctx, a, centreOf(ctx, a.word(0)));
}

// drag-object SEL DX DY [STEPS]: from where the main camera shows SEL's position.
void dragObject(Context& ctx, const Args& a) {
  a.expectCount(3, 4);
  core::GameObject& o = ctx.object(a.word(0));
  const render::Camera* camera = ctx.runtime().service<render::RenderWorld>().mainCamera();
  if (!camera) throw ScenarioError("drag-object: no camera is on, so nothing shows " + a.word(0));
  auto at = camera->worldToScreenPoint(o.transform().position(), ui::screenSize());
  if (!at) throw ScenarioError("drag-object: " + a.word(0) + " lies behind the main camera");
  dragFrom(ctx, a, *at);
}

void tapBound(Context& ctx, const Args& a) {
  a.expectCount(1, 2);
  const std::string& target = a.word(0);
  size_t dot = target.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
    a.fail("the operation must be written Class.op, got \"" + target + "\"");
  std::string type = target.substr(0, dot), op = target.substr(dot + 1);
  std::optional<std::string> arg;
  if (a.has(1)) arg = a.word(1);
  for (ui::Button* b : ui::buttonsBoundTo(ctx.scene(), type, op, arg))
    if (b->interactable && b->isActiveAndEnabled() && ui::onShow(b->gameObject())) {
      tapAt(ctx, *ui::screenCentre(b->gameObject()));
      return;
    }
  throw NotFound("no visible, interactable button calls " + target + (arg ? " with " + *arg : ""));
}

// tap-any-button: a tap on one of the buttons on show, picked by the game's random
// numbers (so a seeded run taps the same ones); with none on show, a tap anywhere.
void tapAnyButton(Context& ctx, const Args& a) {
  a.expectCount(0, 0);
  std::vector<ui::Button*> shown = ui::buttonsOnShow(ctx.scene());
  core::Random& random = ctx.runtime().random();
  if (shown.empty()) {
    core::Vec2 size = ui::screenSize();
    tapAt(ctx, {static_cast<float>(random.range(0, static_cast<int>(size.x))),
                static_cast<float>(random.range(0, static_cast<int>(size.y)))});
    return;
  }
  ui::Button* b = shown[static_cast<std::size_t>(random.range(0, static_cast<int>(shown.size())))];
  tapAt(ctx, *ui::screenCentre(b->gameObject()));
}

void pointer(Context& ctx, const Args& a) {
  (void)ctx;
  std::size_t kind = a.choice(0, {"down", "move", "up"});
  if (kind == 2) {
    a.expectCount(1, 1);
    device().pointerUp(kFinger);
    return;
  }
  a.expectCount(3, 3);
  core::Vec2 p{a.number(1), a.number(2)};
  if (kind == 0)
    device().pointerDown(kFinger, p);
  else
    device().pointerMove(kFinger, p);
}

void key(Context& ctx, const Args& a) {
  (void)ctx;
  a.expectCount(2, 2);
  std::size_t kind = a.choice(0, {"down", "up", "tap"});
  auto k = input::keyFromName(a.word(1));
  if (!k) a.fail("unknown key \"" + a.word(1) + "\" (escape, up, down, left, right, space, a to z, f1 to f12)");
  if (kind == 0) device().keyDown(*k);
  if (kind == 1) device().keyUp(*k);
  if (kind == 2) device().keyTap(*k);
}

void tilt(Context& ctx, const Args& a) {
  (void)ctx;
  a.expectCount(1, 1);
  float x = a.number(0);
  if (x < -1 || x > 1) a.fail("tilt lies between -1 and 1, got " + a.word(0));
  device().setTilt(x);
}

void slider(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  const std::string& sel = a.word(0);
  auto& s = ctx.componentOn<ui::Slider>(sel, "Slider");
  float v = a.number(1);
  if (!s.interactable || !s.isActiveAndEnabled() || !ui::onShow(s.gameObject()))
    throw ScenarioError("the slider on " + sel + " is not on show and interactable, so no drag can move it");
  // Take the slider at its current value and drag it to the new one.
  device().pointerDown(kFinger, s.screenPointFor(s.value()));
  ctx.frame();
  device().pointerMove(kFinger, s.screenPointFor(v));
  ctx.frame();
  device().pointerUp(kFinger);
  ctx.frame();
}

float tolerance(const Args& a, std::size_t i) { return a.numberOr(i, 0.001f); }

Check uiText(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  auto& t = ctx.componentOn<ui::Text>(a.word(0), "Text");
  return checkText("ui-text " + a.word(0), a.word(1), t.text);
}

Check fill(Context& ctx, const Args& a) {
  a.expectCount(2, 3);
  auto& img = ctx.componentOn<ui::Image>(a.word(0), "Image");
  return checkNumber("fill " + a.word(0), a.number(1), img.fillAmount(), tolerance(a, 2));
}

Check imageEnabled(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  auto& img = ctx.componentOn<ui::Image>(a.word(0), "Image");
  return checkBool("image-enabled " + a.word(0), a.boolean(1), img.enabled());
}

Check color(Context& ctx, const Args& a) {
  a.expectCount(5, 6);
  auto& img = ctx.componentOn<ui::Image>(a.word(0), "Image");
  return checkNumbers("color " + a.word(0), {a.real(1), a.real(2), a.real(3), a.real(4)},
                      {img.color.r, img.color.g, img.color.b, img.color.a}, tolerance(a, 5));
}

Check sliderValue(Context& ctx, const Args& a) {
  a.expectCount(2, 3);
  auto& s = ctx.componentOn<ui::Slider>(a.word(0), "Slider");
  return checkNumber("slider " + a.word(0), a.number(1), s.value(), tolerance(a, 2));
}

Check interactable(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  auto& b = ctx.componentOn<ui::Button>(a.word(0), "Button");
  return checkBool("interactable " + a.word(0), a.boolean(1), b.interactable);
}

// expect label "T" at X Y W H [TOL]: origin top-left, as labels are placed.
Check labelAt(const Args& a) {
  a.expectCount(6, 7);
  const std::vector<double> want{a.real(2), a.real(3), a.real(4), a.real(5)};
  const std::string what = "label \"" + a.word(0) + "\" at";
  const ui::gui::Label* l = ui::gui::findLabel(a.word(0));
  if (!l)
    return {false, what + " (" + a.word(2) + ", " + a.word(3) + ", " + a.word(4) + ", " + a.word(5) + ")",
            "no such label"};
  return checkNumbers(what, want, {l->rect.x, l->rect.y, l->rect.width, l->rect.height}, tolerance(a, 6));
}

Check label(Context& ctx, const Args& a) {
  (void)ctx;
  if (a.has(1) && a.word(1) == "at") return labelAt(a);
  a.expectCount(2, 2);
  bool visible = a.choice(1, {"hidden", "visible"}) == 1;
  bool shown = ui::gui::labelShown(a.word(0));
  return {shown == visible, "label \"" + a.word(0) + "\" " + (visible ? "visible" : "hidden"),
          shown ? "visible" : "hidden"};
}

// expect rect SEL X Y W H [TOL]: the screen bounds of the rect's four world corners.
Check rect(Context& ctx, const Args& a) {
  a.expectCount(5, 6);
  auto& r = ctx.componentOn<ui::RectTransform>(a.word(0), "RectTransform");
  ui::Rect got = r.screenRect();
  return checkNumbers("rect " + a.word(0), {a.real(1), a.real(2), a.real(3), a.real(4)},
                      {got.x, got.y, got.width, got.height}, tolerance(a, 5));
}

}  // namespace

void registerUiCommands(CommandTable& table) {
  table.add("tap", tap);
  table.add("press", press);
  table.add("release", release);
  table.add("drag", drag);
  table.add("drag-object", dragObject);
  table.add("tap-bound", tapBound);
  table.add("tap-any-button", tapAnyButton);
  table.add("pointer", pointer);
  table.add("key", key);
  table.add("tilt", tilt);
  table.add("slider", slider);
  table.addExpectation("ui-text", uiText);
  table.addExpectation("fill", fill);
  table.addExpectation("image-enabled", imageEnabled);
  table.addExpectation("color", color);
  table.addExpectation("slider", sliderValue);
  table.addExpectation("interactable", interactable);
  table.addExpectation("label", label);
  table.addExpectation("rect", rect);
}

}  // namespace engine::scenario
