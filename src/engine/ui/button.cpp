/*
 * Turns pointer events into calls of a button's bindings and listeners. A press records its
 * pointer id and a release counts only while that id is recorded, whereas a click depends on
 * interactable alone. Accepted events share one path, bindings before listeners, and the recorded
 * ids also darken the tint.
 */
#include "engine/ui/button.hpp"

#include <algorithm>
#include <string>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"

namespace engine::ui {

void runBindings(const std::vector<core::Binding>& bindings, const core::GameObject& owner, const char* what) {
  // A binding may change the list's owner (switch it off, load a scene): run a copy.
  std::vector<core::Binding> copy = bindings;
  for (const core::Binding& b : copy) {
    std::string error = core::runBinding(b);
    if (error.empty()) continue;
    // Appended piece by piece: GCC 12 at -O3 warns falsely on a literal plus a temporary string.
    std::string line = "\"";
    line += owner.path();
    line += "\" ";
    line += what;
    line += ": ";
    line += error;
    core::log().error(line);
  }
}

core::Color Button::tint() const {
  // Tested first, so a button disabled while held turns half transparent, not opaque grey.
  if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
  if (held() || shownPressed_) return {0.78f, 0.78f, 0.78f, 1};
  return {1, 1, 1, 1};
}

void Button::fire(const std::vector<core::Binding>& bindings, const std::vector<std::function<void()>>& listeners,
                  const char* what) {
  runBindings(bindings, gameObject(), what);
  // Copied after the bindings ran: a listener they add runs now, one added by a listener waits for
  // the next event.
  std::vector<std::function<void()>> copy = listeners;
  for (auto& fn : copy) fn();
}

void Button::onPointerDown(const PointerEvent& e) {
  if (!interactable) return;
  // Each id is stored once, so one release clears it even after a repeated press.
  if (std::find(heldBy_.begin(), heldBy_.end(), e.pointerId) == heldBy_.end()) heldBy_.push_back(e.pointerId);
  fire(onDown, downListeners_, "onDown");
}

void Button::onPointerUp(const PointerEvent& e) {
  auto it = std::find(heldBy_.begin(), heldBy_.end(), e.pointerId);
  // Ignores pointers whose press was refused or cleared by onDisable. Interactable is not tested,
  // so a press already begun still gets its onUp.
  if (it == heldBy_.end()) return;
  heldBy_.erase(it);
  fire(onUp, upListeners_, "onUp");
}

void Button::onPointerClick(const PointerEvent&) {
  if (!interactable) return;
  fire(onClick, clickListeners_, "onClick");
}

void Button::onDisable() {
  heldBy_.clear();
  shownPressed_ = false;
}

void registerButton() {
  core::registry()
      .add<Button>("Button")
      .field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("onDown", &Button::onDown)
      .field("onUp", &Button::onUp);
}

}  // namespace engine::ui
