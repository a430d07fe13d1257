/*
 * Sends the three button handlers through one exit path, leaveFor(), which shows the loading
 * object if there is one, requests the scene and takes down the banner that start() put up.
 */
#include "game/menus/mode_selection.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;

void modeSelection::start() {
  p::showBanner(p::Corner::BottomRight);
  // A scale of 0 carried over from a paused level would hold any scaled wait begun here.
  p::setTimeScale(1);
}

void modeSelection::leaveFor(const std::string& scene) {
  if (Loading) Loading->setActive(true);
  p::loadScene(scene);
  p::hideBanner(p::Corner::BottomRight);
}

void modeSelection::selParking() { leaveFor("LevelSelParking"); }
void modeSelection::selCargo() { leaveFor("LevelSelection"); }
void modeSelection::back() { leaveFor("VehicleSelection"); }

void registerModeSelection() {
  engine::core::registry()
      .add<modeSelection>("modeSelection")
      .field("Loading", &modeSelection::Loading)
      .op("selParking", &modeSelection::selParking)
      .op("selCargo", &modeSelection::selCargo)
      .op("back", &modeSelection::back);
}

}  // namespace game::menus
