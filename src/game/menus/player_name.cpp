/*
 * Edits the stored name in place: while typing is on, each update() reads the name, applies the
 * keys pressed in that frame and writes it back if it changed. The component keeps no copy of the
 * text, only the typing switch, and show() redraws label and caret from the two. setTyping()
 * passes the same switch to the platform's keyboard focus, so the two must change together.
 */
#include "game/menus/player_name.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/keyboard_focus.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;
using engine::input::Key;

namespace {

// The character a key types, or 0 for a key that types nothing.
char typed(Key key, bool shift) {
  auto k = static_cast<int>(key);
  if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z)) {
    // Counts on the letter keys being consecutive: the key two after A gives 'a' + 2 = 'c', and
    // Shift turns that into 'C'.
    char c = static_cast<char>('a' + (k - static_cast<int>(Key::A)));
    return shift ? static_cast<char>(c - 'a' + 'A') : c;
  }
  if (k >= static_cast<int>(Key::Num0) && k <= static_cast<int>(Key::Num9))
    return static_cast<char>('0' + (k - static_cast<int>(Key::Num0)));
  if (key == Key::Space) return ' ';
  return 0;
}

}  // namespace

void PlayerName::onEnable() { show(); }

// update() has to see Enter or Escape to end typing, so a field hidden halfway must release the
// keyboard here.
void PlayerName::onDisable() { setTyping(false); }

void PlayerName::edit() {
  setTyping(true);
  show();
}

void PlayerName::done() {
  setTyping(false);
  show();
}

void PlayerName::setTyping(bool on) {
  typing_ = on;
  platform::KeyboardFocus::setTyping(on);
}

void PlayerName::update() {
  if (!typing_) return;
  auto& in = engine::core::Runtime::current().service<engine::input::Input>();
  std::string name = p::getString("player");
  const std::string before = name;
  bool shift = in.keyHeld(Key::LeftShift) || in.keyHeld(Key::RightShift);
  for (int k = 0; k < engine::input::kKeyCount; ++k) {
    auto key = static_cast<Key>(k);
    if (!in.keyPressedThisFrame(key)) continue;
    if (key == Key::Enter || key == Key::Escape) {
      done();
      return;
    }
    if (key == Key::Backspace && !name.empty()) name.pop_back();
    char c = typed(key, shift);
    // A name of 15 characters takes one more; at 16 further characters are dropped, while
    // Backspace still works.
    if (c && name.size() < kMaxLength) name.push_back(c);
  }
  if (name != before) {
    p::setString("player", name);
    show();
  }
}

void PlayerName::show() {
  std::string name = p::getString("player");
  // The placeholder needs both an empty name and no typing, so a tap on an empty field clears it
  // for the first letter.
  if (label) label->text = name.empty() && !typing_ ? placeholder : name;
  if (caret) caret->setActive(typing_);
}

void registerPlayerName() {
  engine::core::registry()
      .add<PlayerName>("PlayerName")
      .field("label", &PlayerName::label)
      .field("caret", &PlayerName::caret)
      .field("placeholder", &PlayerName::placeholder)
      .op("edit", &PlayerName::edit)
      .op("done", &PlayerName::done);
}

}  // namespace game::menus
