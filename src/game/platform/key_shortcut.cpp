/*
 * Lets an input-map action work a button through the same binding lists a finger would run. Each
 * update first looks for a fresh press on a button that can be reached, then for the release of a
 * press it has already taken, with down_ linking the two across frames. The reach tests are free
 * functions because the keyboard focus picks its targets with them too.
 */
#include "game/platform/key_shortcut.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/lookup.hpp"
#include "game/platform/input_map.hpp"
#include "game/platform/keyboard_focus.hpp"
#include "game/platform/platform.hpp"

namespace game::platform {

bool tapLandsOn(const engine::core::GameObject& object) {
  if (!engine::ui::onShow(object) || interstitialShowing()) return false;
  auto centre = engine::ui::screenCentre(object);
  if (!centre) return false;
  engine::ui::Graphic* hit = engine::ui::eventSystem().raycast(*centre);
  // The ray may hit a label or icon inside the object, so the walk goes up through the parents; a
  // hit on a covering panel climbs to the root without meeting the object.
  for (const engine::core::GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
    if (o == &object) return true;
  return false;
}

bool tapReaches(const engine::core::GameObject& object) {
  auto* button = object.getComponent<engine::ui::Button>();
  return button && button->interactable && tapLandsOn(object);
}

bool KeyShortcut::reachable() const { return tapReaches(gameObject()); }

bool KeyShortcut::pressedNow() const {
  const auto& in = engine::input::input();
  const auto& map = inputMap();
  // While the keyboard's focus is on another button, Enter presses that one instead.
  const engine::core::GameObject* focus = KeyboardFocus::focusedObject();
  // Only the Go action gives way to the focused button; every other action still works its own
  // button.
  bool goTaken = focus && focus != &gameObject();
  auto pressed = [&](const std::string& a) {
    return !a.empty() && !(goTaken && a == action::kGo) && map.pressedThisFrame(in, a);
  };
  return pressed(action) || pressed(alternate);
}

bool KeyShortcut::held() const {
  const auto& in = engine::input::input();
  const auto& map = inputMap();
  return map.held(in, action) || (!alternate.empty() && map.held(in, alternate));
}

void KeyShortcut::update() {
  auto* button = getComponent<engine::ui::Button>();
  if (!button) return;
  if (!down_ && !KeyboardFocus::typing() && pressedNow() && reachable()) {
    down_ = true;
    engine::ui::runBindings(button->onDown, gameObject(), "key press");
  }
  // Not an else: a key that went down and up within one frame runs press and release in the same
  // update. The release does not ask for reach, so a button covered meanwhile still gets its
  // release.
  if (down_ && !held()) {
    down_ = false;
    engine::ui::runBindings(button->onUp, gameObject(), "key release");
    // Reach is tested again after the release bindings, which may themselves have hidden the
    // button; then no click follows.
    if (reachable()) engine::ui::runBindings(button->onClick, gameObject(), "key click");
  }
}

std::string KeyShortcut::validate() const {
  auto unknown = [](const std::string& a) { return "KeyShortcut has no action named \"" + a + "\" in the input map"; };
  if (!inputMap().find(action)) return unknown(action);
  if (!alternate.empty() && !inputMap().find(alternate)) return unknown(alternate);
  return {};
}

void registerKeyShortcut() {
  engine::core::registry()
      .add<KeyShortcut>("KeyShortcut")
      .field("action", &KeyShortcut::action)
      .field("alternate", &KeyShortcut::alternate);
}

}  // namespace game::platform
