// Pointer, keys, tilt, widgets and immediate-mode labels. Gestures on UI objects
// (tap, press, release, drag, tap-bound, slider) go through the input service and the
// UI event system in real frames, as a player's finger would: down in one frame, up
// in a later one, so whatever lies on top at that point gets them, and their effect
// is visible on the next line. Raw device lines (pointer, key, tilt) only queue the
// event: it takes effect in the next frame that runs.
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/lookup.hpp"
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

void drag(Context& ctx, const Args& a) {
  a.expectCount(3, 4);
  core::Vec2 from = centreOf(ctx, a.word(0));
  core::Vec2 by{a.number(1), a.number(2)};
  int steps = a.has(3) ? a.integer(3) : 10;
  if (steps < 1) a.fail("STEPS must be at least 1, got " + std::to_string(steps));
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
  float want[4] = {a.number(1), a.number(2), a.number(3), a.number(4)};
  float got[4] = {img.color.r, img.color.g, img.color.b, img.color.a};
  float tol = tolerance(a, 5);
  Check c;
  c.held = true;
  std::string w, g;
  for (int i = 0; i < 4; ++i) {
    c.held = c.held && std::abs(want[i] - got[i]) <= tol;
    if (i) {
      w += ", ";
      g += ", ";
    }
    w += formatNumber(want[i]);
    g += formatNumber(got[i]);
  }
  c.expected = "color " + a.word(0) + " (" + w + ")";
  c.got = "(" + g + ")";
  return c;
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

Check label(Context& ctx, const Args& a) {
  (void)ctx;
  a.expectCount(2, 2);
  bool visible = a.choice(1, {"hidden", "visible"}) == 1;
  bool shown = ui::gui::labelShown(a.word(0));
  return {shown == visible, "label \"" + a.word(0) + "\" " + (visible ? "visible" : "hidden"),
          shown ? "visible" : "hidden"};
}

}  // namespace

void registerUiCommands(CommandTable& table) {
  table.add("tap", tap);
  table.add("press", press);
  table.add("release", release);
  table.add("drag", drag);
  table.add("tap-bound", tapBound);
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
}

}  // namespace engine::scenario
