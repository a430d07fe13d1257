// KeyShortcut: the keys and gamepad buttons of an input-map action work a HUD button
// as a finger would: going down runs the button's press bindings, coming up its
// release and click bindings. Like a finger, they reach the button only while it is
// on show, interactable and not covered by another panel or a full-screen advert; a
// press that reached it is released when its key comes up, wherever the button is by
// then.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::platform {

class KeyShortcut : public engine::core::Component {
 public:
  std::string action;  // an action of the input map: "Horn", "Camera", "Pause" ...
  // A second action that works the button too, unbadged: a notice's one button also
  // answers "Back", as the open panel closes on Escape.
  std::string alternate;

  void update() override;
  std::string validate() const override;
  // Whether a tap at the button's centre would land on it now.
  bool reachable() const;

 private:
  bool pressedNow() const;
  bool held() const;
  bool down_ = false;
};

// Whether a tap at the centre of OBJECT, on show, would land on it or a child of it now
// (no panel, overlay or full-screen advert on top there).
bool tapLandsOn(const engine::core::GameObject& object);
// Whether such a tap lands on OBJECT and OBJECT carries an interactable button.
bool tapReaches(const engine::core::GameObject& object);

void registerKeyShortcut();

}  // namespace game::platform
