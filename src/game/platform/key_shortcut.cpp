#include "game/platform/key_shortcut.hpp"

#include "engine/core/reflection.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"

namespace game::platform {

void KeyShortcut::awake() { parsed_ = engine::input::keyFromName(key); }

void KeyShortcut::update() {
  auto* button = getComponent<engine::ui::Button>();
  if (!parsed_ || !button || !button->interactable) return;
  const auto& in = engine::input::input();
  if (in.keyPressedThisFrame(*parsed_)) engine::ui::runBindings(button->onDown, gameObject(), "key press");
  if (in.keyReleasedThisFrame(*parsed_)) {
    engine::ui::runBindings(button->onUp, gameObject(), "key release");
    engine::ui::runBindings(button->onClick, gameObject(), "key click");
  }
}

std::string KeyShortcut::validate() const {
  if (!engine::input::keyFromName(key)) return "KeyShortcut has no key named \"" + key + "\"";
  return {};
}

void registerKeyShortcut() { engine::core::registry().add<KeyShortcut>("KeyShortcut").field("key", &KeyShortcut::key); }

}  // namespace game::platform
