/*
 * Moves an index over the button list from key input and turns the go key into a button press.
 * Each update first repairs a focus that is no longer reachable, then applies next and previous,
 * then redraws the marks, and last handles go, so the mark and the press use the same index.
 */
#include "game/route/level_focus.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "game/platform/input_map.hpp"
#include "game/platform/key_shortcut.hpp"

namespace game::route {

namespace action = game::platform::action;

void LevelFocus::onEnable() {
  focus = -1;
  down_ = false;
}

bool LevelFocus::reachable(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= buttons.size() || !buttons[static_cast<size_t>(index)]) return false;
  return game::platform::tapReaches(*buttons[static_cast<size_t>(index)]);
}

int LevelFocus::nearest(int from, int step) const {
  // The step must not be 0, or an unreachable start would loop for ever. If entry 2 is locked and
  // 3 is open, nearest(2, 1) gives 3.
  for (int k = from; k >= 0 && static_cast<size_t>(k) < buttons.size(); k += step)
    if (reachable(k)) return k;
  return -1;
}

void LevelFocus::update() {
  const auto& in = engine::input::input();
  const auto& map = game::platform::inputMap();
  if (!reachable(focus)) focus = nearest(0, 1);
  if (map.pressedThisFrame(in, action::kNext))
    if (int k = nearest(focus + 1, 1); k != -1) focus = k;
  if (map.pressedThisFrame(in, action::kPrevious) && focus > 0)
    if (int k = nearest(focus - 1, -1); k != -1) focus = k;
  showMark();
  if (!down_ && map.pressedThisFrame(in, action::kGo) && reachable(focus)) down_ = true;
  // The release counts only after a press seen here; onEnable clears down_, so a press from before
  // the menu opened is dropped.
  if (down_ && !map.held(in, action::kGo)) {
    down_ = false;
    if (reachable(focus)) press();
  }
}

void LevelFocus::showMark() {
  for (size_t k = 0; k < marks.size(); ++k)
    if (marks[k]) marks[k]->setActive(static_cast<int>(k) == focus);
}

// Needs a reachable focus, which update checks just before. All three binding lists run in the
// frame of the release.
void LevelFocus::press() {
  auto& object = *buttons[static_cast<size_t>(focus)];
  auto* button = object.getComponent<engine::ui::Button>();
  engine::ui::runBindings(button->onDown, object, "focus press");
  engine::ui::runBindings(button->onUp, object, "focus release");
  engine::ui::runBindings(button->onClick, object, "focus click");
}

void registerLevelFocus() {
  engine::core::registry()
      .add<LevelFocus>("LevelFocus")
      .field("buttons", &LevelFocus::buttons)
      .field("marks", &LevelFocus::marks)
      .field("focus", &LevelFocus::focus);
}

}  // namespace game::route
