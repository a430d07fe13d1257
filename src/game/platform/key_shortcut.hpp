// KeyShortcut: a key that works a HUD button as a finger would, so the keyboard (or a
// gamepad mapped to keys) reaches the horn, the camera or pause: key down runs the
// button's press bindings, key up its release and click bindings. It works only while
// the button is on show and interactable.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/input/keys.hpp"

namespace game::platform {

class KeyShortcut : public engine::core::Component {
 public:
  std::string key;  // a key name: "h", "c", "escape", "p" ...

  void awake() override;
  void update() override;
  std::string validate() const override;

 private:
  std::optional<engine::input::Key> parsed_;
};

void registerKeyShortcut();

}  // namespace game::platform
