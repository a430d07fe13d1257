/*
 * Keeps one focused button and moves it through a list that step rebuilds at each key press, so
 * buttons that appear or vanish need no registration. Each update first drops a focus that a tap
 * could not reach, then handles Next, Previous and Go unless a text field is typing, and last has
 * place fit the frame to the result. live_ and typing_ are static and shared by all instances:
 * live_ is the instance whose step last set a focus, and focusedObject answers from it alone.
 */
#include "game/platform/keyboard_focus.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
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

}  // namespace

const engine::core::GameObject* KeyboardFocus::focusedObject() {
  return live_ && live_->focused_ ? &live_->focused_->gameObject() : nullptr;
}

void KeyboardFocus::onDisable() {
  // Another instance may have taken over live_ since, so it is cleared only while it still points
  // here.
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

void KeyboardFocus::step(int direction) {
  std::vector<engine::ui::Button*> buttons = reachableButtons();
  if (buttons.empty()) {
    focused_ = nullptr;
    return;
  }
  auto at = std::find(buttons.begin(), buttons.end(), focused_);
  auto n = static_cast<long>(buttons.size());
  // With no focus in the list, Next starts at the first button and Previous at the last. Otherwise
  // the index wraps: with 4 buttons, going back from 0 gives (0 - 1 + 4) % 4 = 3. Adding n keeps
  // the remainder from turning negative.
  long i = at == buttons.end() ? (direction > 0 ? 0 : n - 1) : ((at - buttons.begin()) + direction + n) % n;
  focused_ = buttons[static_cast<size_t>(i)];
  live_ = this;
}

void KeyboardFocus::update() {
  const auto& in = engine::input::input();
  const auto& map = inputMap();
  // Comes before the keys are read, so Go cannot press a button that has been hidden or covered
  // since the last frame.
  if (focused_ && !tapReaches(focused_->gameObject())) focused_ = nullptr;
  if (typing_) {
    place();
    return;
  }
  if (map.pressedThisFrame(in, action::kNext)) step(1);
  if (map.pressedThisFrame(in, action::kPrevious)) step(-1);
  if (focused_ && map.pressedThisFrame(in, action::kGo)) {
    auto* own = focused_->getComponent<KeyShortcut>();
    // A button with its own Enter key is pressed by that key, once.
    if (!own || own->action != action::kGo) engine::ui::runBindings(focused_->onClick, focused_->gameObject(), "focus");
  }
  place();
}

void KeyboardFocus::place() {
  if (!frame) return;
  frame->setActive(focused_ != nullptr);
  if (!focused_) return;
  auto* box = frame->getComponent<engine::ui::RectTransform>();
  auto* parent = frame->parent() ? frame->parent()->getComponent<engine::ui::RectTransform>() : nullptr;
  // A parent without width would make the scale below a division by zero.
  if (!box || !parent || parent->rect().width <= 0) return;
  engine::ui::Rect on = screenRectOf(focused_->gameObject());
  engine::ui::Rect area = parent->screenRect();
  // Screen pixels per canvas unit. A parent 960 units wide that spans 1920 pixels gives 2, so a
  // button 100 pixels from its left edge puts the frame at 50 - 8 = 42 units.
  float scale = area.width / parent->rect().width;
  constexpr float pad = 8;
  box->setAnchoredPosition({(on.x - area.x) / scale - pad, (on.y - area.y) / scale - pad});
  box->setSize({on.width / scale + 2 * pad, on.height / scale + 2 * pad});
}

void registerKeyboardFocus() {
  engine::core::registry().add<KeyboardFocus>("KeyboardFocus").field("frame", &KeyboardFocus::frame);
}

}  // namespace game::platform
