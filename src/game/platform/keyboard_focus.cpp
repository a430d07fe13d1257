#include "game/platform/keyboard_focus.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/platform/input_map.hpp"
#include "game/platform/key_shortcut.hpp"

namespace game::platform {

namespace {

// Buttons whose centres lie within this many pixels of height share a row.
constexpr float kRowPixels = 24;

engine::ui::Rect screenRectOf(const engine::core::GameObject& o) {
  auto* r = o.getComponent<engine::ui::RectTransform>();
  return r ? r->screenRect() : engine::ui::Rect{};
}

bool goesFirst(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  float ay = a.y + a.height / 2, by = b.y + b.height / 2;
  if (std::fabs(ay - by) > kRowPixels) return ay > by;
  return a.x < b.x;
}

bool hasOwnKey(const engine::ui::Button& b, std::string_view key) {
  auto* own = b.getComponent<KeyShortcut>();
  return own && own->action == key;
}

bool hasOwnEnterKey(const engine::ui::Button& b) { return hasOwnKey(b, action::kGo); }

bool pointerWentDown(const engine::input::Input& in) {
  for (const auto& e : in.pointerEvents())
    if (e.kind == engine::input::PointerEventRecord::Kind::Down) return true;
  return false;
}

}  // namespace

const engine::core::GameObject* KeyboardFocus::focusedObject() {
  return keyboardInUse && live_ && live_->focused_ ? &live_->focused_->gameObject() : nullptr;
}

void KeyboardFocus::onEnable() {
  live_ = this;
  focused_ = nullptr;
  searchAll_ = true;
}

void KeyboardFocus::onDisable() {
  if (live_ == this) live_ = nullptr;
  focused_ = nullptr;
  if (frame) frame->setActive(false);
}

void KeyboardFocus::onDestroy() {
  if (live_ == this) live_ = nullptr;
}

std::vector<engine::ui::Button*> KeyboardFocus::reachableButtons() const {
  std::vector<engine::ui::Button*> out;
  for (engine::core::Component* c : scene().components()) {
    auto* b = dynamic_cast<engine::ui::Button*>(c);
    if (b && tapReaches(b->gameObject())) out.push_back(b);
  }
  std::stable_sort(out.begin(), out.end(), [](engine::ui::Button* a, engine::ui::Button* b) {
    return goesFirst(screenRectOf(a->gameObject()), screenRectOf(b->gameObject()));
  });
  return out;
}

engine::ui::Button* KeyboardFocus::mainChoice(bool searchScreen) const {
  for (engine::core::GameObject* o : mainChoices) {
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (b && tapReaches(*o)) return b;
  }
  if (!searchScreen) return nullptr;
  // A panel over the main choices: its Enter button as Enter would press it, else its
  // way out, never a choice the player did not make (the exit panel's Yes).
  std::vector<engine::ui::Button*> buttons = reachableButtons();
  for (std::string_view key : {action::kGo, action::kBack})
    for (engine::ui::Button* b : buttons)
      if (hasOwnKey(*b, key)) return b;
  return buttons.empty() ? nullptr : buttons.front();
}

void KeyboardFocus::follow() {
  if (focused_ && tapReaches(focused_->gameObject())) return;
  // The whole screen is searched when the focus has just gone or a key asks, not every
  // frame while there is nothing to focus.
  focused_ = mainChoice(searchAll_ || focused_ != nullptr);
  searchAll_ = false;
}

void KeyboardFocus::move(FocusDirection direction) {
  std::vector<engine::ui::Button*> buttons = reachableButtons();
  auto at = std::find(buttons.begin(), buttons.end(), focused_);
  if (at == buttons.end()) {
    focused_ = buttons.empty() ? nullptr : buttons.front();
    return;
  }
  std::vector<engine::ui::Rect> rects;
  rects.reserve(buttons.size());
  for (engine::ui::Button* b : buttons) rects.push_back(screenRectOf(b->gameObject()));
  int next = nearestInDirection(rects, static_cast<size_t>(at - buttons.begin()), direction);
  if (next >= 0) focused_ = buttons[static_cast<size_t>(next)];
}

void KeyboardFocus::readKeys() {
  const auto& in = engine::input::input();
  const auto& map = inputMap();
  const bool shown = keyboardInUse;
  if (pointerWentDown(in)) keyboardInUse = false;
  struct Move {
    std::string_view key;
    FocusDirection direction;
    bool sideways;
  };
  static constexpr Move kMoves[] = {{action::kPrevious, FocusDirection::Left, true},
                                    {action::kNext, FocusDirection::Right, true},
                                    {action::kFocusUp, FocusDirection::Up, false},
                                    {action::kFocusDown, FocusDirection::Down, false}};
  for (const Move& m : kMoves) {
    if (!map.pressedThisFrame(in, m.key)) continue;
    keyboardInUse = true;
    if (m.sideways && !sideways) continue;
    searchAll_ = true;
    follow();
    move(m.direction);
  }
  if (map.pressedThisFrame(in, action::kBack)) keyboardInUse = true;
  if (!map.pressedThisFrame(in, action::kGo)) return;
  keyboardInUse = true;
  follow();
  // Enter presses the highlighted button once the player can see which it is; a
  // button with its own Enter key is pressed by that key.
  if (shown && focused_ && !hasOwnEnterKey(*focused_))
    engine::ui::runBindings(focused_->onClick, focused_->gameObject(), "focus");
}

void KeyboardFocus::update() {
  live_ = this;
  follow();
  if (!typing_) readKeys();
  place();
}

void KeyboardFocus::place() {
  if (!frame) return;
  const bool on = keyboardInUse && focused_ != nullptr;
  frame->setActive(on);
  if (!on) return;
  auto* box = frame->getComponent<engine::ui::RectTransform>();
  auto* parent = frame->parent() ? frame->parent()->getComponent<engine::ui::RectTransform>() : nullptr;
  if (!box || !parent || parent->rect().width <= 0) return;
  engine::ui::Rect target = screenRectOf(focused_->gameObject());
  engine::ui::Rect area = parent->screenRect();
  float scale = area.width / parent->rect().width;
  constexpr float pad = 8;
  box->setAnchoredPosition({(target.x - area.x) / scale - pad, (target.y - area.y) / scale - pad});
  box->setSize({target.width / scale + 2 * pad, target.height / scale + 2 * pad});
}

void registerKeyboardFocus() {
  engine::core::registry()
      .add<KeyboardFocus>("KeyboardFocus")
      .field("frame", &KeyboardFocus::frame)
      .field("mainChoices", &KeyboardFocus::mainChoices)
      .field("sideways", &KeyboardFocus::sideways);
  engine::core::statics().add("KeyboardFocus.keyboardInUse", &KeyboardFocus::keyboardInUse, false);
}

}  // namespace game::platform
