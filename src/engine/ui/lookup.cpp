/*
 * Answers questions about the UI from the scene's present state: a rect's place on the screen, its
 * visibility and the calls bound to a button. The button searches walk the scene's components in
 * order and filter them with onShow or with argumentMatches. Positions come from screenRect, which
 * brings the layout up to date first, so no frame has to run before asking.
 */
#include "engine/ui/lookup.hpp"

#include <charconv>

#include "engine/core/gameobject.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"

namespace engine::ui {

namespace {

std::optional<double> number(std::string_view text) {
  double v = 0;
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a number: "3" passes, while "3px" stops early and is refused.
  if (err != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Without an argument to compare, any bound argument will do.
bool calls(const std::vector<core::Binding>& list, std::string_view type, std::string_view operation,
           const std::optional<std::string>& arg) {
  for (const core::Binding& b : list)
    if (b.kind == core::Binding::Kind::Call && b.type == type && b.operation == operation &&
        (!arg || argumentMatches(b.arg, *arg)))
      return true;
  return false;
}

}  // namespace

std::optional<core::Vec2> screenCentre(const core::GameObject& object) {
  const auto* rt = object.getComponent<RectTransform>();
  if (!rt) return std::nullopt;
  return rt->screenRect().center();
}

bool onShow(const core::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  // One disabled canvas anywhere up the parents hides the object, even when its nearest canvas is
  // enabled.
  for (const core::GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->getComponent<Canvas>(); c && !c->enabled()) return false;
  const Canvas* canvas = object.getComponentInParent<Canvas>();
  const auto* rt = object.getComponent<RectTransform>();
  if (!canvas || !rt) return false;
  Rect r = rt->screenRect();
  core::Vec2 s = screenSize();
  // Touching an edge is not enough: a rect at x -100 with width 100 has xMax 0 and is off the
  // screen.
  return r.xMax() > 0 && r.yMax() > 0 && r.xMin() < s.x && r.yMin() < s.y && r.width > 0 && r.height > 0;
}

bool argumentMatches(const core::OpArg& bound, std::string_view text) {
  // A call bound without an argument matches only empty text.
  if (std::holds_alternative<std::monostate>(bound)) return text.empty();
  if (auto* s = std::get_if<std::string>(&bound)) return *s == text;
  if (auto* b = std::get_if<bool>(&bound)) return text == (*b ? "true" : "false");
  auto n = number(text);
  if (!n) return false;
  // Compared as doubles, so "3.0" matches a bound 3 and "3.5" does not get truncated into a match.
  if (auto* i = std::get_if<int>(&bound)) return *n == *i;
  // Narrowed to float first: 0.1 as a double differs from 0.1f, so comparing unnarrowed would
  // miss.
  return static_cast<float>(*n) == std::get<float>(bound);
}

std::vector<Button*> buttonsOnShow(const core::Scene& scene) {
  std::vector<Button*> out;
  for (core::Component* c : scene.components())
    if (auto* b = dynamic_cast<Button*>(c))
      if (b->interactable && b->isActiveAndEnabled() && onShow(b->gameObject())) out.push_back(b);
  return out;
}

// The three lists are tested in one condition, so a button bound in several of them is listed
// once. Hidden and disabled buttons are included.
std::vector<Button*> buttonsBoundTo(const core::Scene& scene, std::string_view type, std::string_view operation,
                                    const std::optional<std::string>& arg) {
  std::vector<Button*> out;
  for (core::Component* c : scene.components())
    if (auto* b = dynamic_cast<Button*>(c))
      if (calls(b->onClick, type, operation, arg) || calls(b->onDown, type, operation, arg) ||
          calls(b->onUp, type, operation, arg))
        out.push_back(b);
  return out;
}

}  // namespace engine::ui
