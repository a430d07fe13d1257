/*
 * Restores control positions when the layout screen starts and saves them while one is dragged.
 * The drag is described by two statics: move says that one is under way, and buttonIndex::i says
 * which control it concerns. Opacity and size are not handled here.
 */
#include "game/controls/buttonset.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "game/controls/button_index.hpp"
#include "game/controls/layout_keys.hpp"
#include "game/platform/platform.hpp"

namespace game::controls {

void buttonset::start() {
  if (layoutMode() == kPlayerMode) {
    platform::log("if");
    // A control without a saved flag stays where the scene put it.
    for (int i = 0; i < kControlCount; ++i)
      if (flagged("ButtonX", i)) place(entry(buttons, i), storedPosition(i));
    return;
  }
  platform::log("else");
  for (int i = 0; i < kControlCount; ++i) place(entry(buttons, i), defaultPosition(i));
}

void buttonset::update() {
  if (!move) return;
  const int i = buttonIndex::i;
  // Keys hold the control number as one digit, so an index outside 0 to 9 must not reach
  // storePosition().
  if (i < 0 || i >= kControlCount) return;
  if (GameObject* control = entry(buttons, i)) storePosition(i, positionOf(*control));
}

void registerButtonset() {
  engine::core::registry().add<buttonset>("buttonset").field("buttons", &buttonset::buttons);
  engine::core::statics().add("buttonset.move", &buttonset::move, false);
  // The scene generators lay the controls out with these.
  engine::core::registry().addConstant("buttonset.controlCount", kControlCount);
  engine::core::registry().addConstant("buttonset.defaultScale", static_cast<double>(kDefaultScale));
}

}  // namespace game::controls
