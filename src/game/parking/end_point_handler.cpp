/*
 * Sorts what the vehicle touches by tag into the level's outcome, completed or failed. The outcome
 * goes into static flags of the transport controller, so no pointer to it is needed.
 */
#include "game/parking/end_point_handler.hpp"

#include "engine/core/reflection.hpp"
#include "game/menus/level_selection.hpp"
#include "game/platform/platform.hpp"
#include "game/state/counters.hpp"
#include "game/transport/level_controller.hpp"

namespace game::parking {

namespace p = game::platform;
using game::transport::uiButtons;

void player::onTriggerEnter(GameObject& other) {
  if (other.tag == "endpoint") {
    p::log("entered");
    // Gone once reached, so the reward is paid once.
    other.setActive(false);
    uiButtons::completFlag = true;
    p::setInt("CurrentLevels", game::menus::LevelSelection::LevelNo);
    p::setInt("TotalCash", game::state::saturatingAdd(p::getInt("TotalCash"), kReward));
  } else if (other.tag == "damag") {
    // "damag" is handled both as a trigger and as a solid contact, so a hazard may be built either
    // way.
    fail();
  }
}

void player::onCollisionEnter(const engine::core::Collision& collision) {
  if (collision.other && collision.other->tag == "damag") fail();
}

void player::fail() {
  // The reason is set before the flag, and only by the first failure.
  if (!uiButtons::failFlag) uiButtons::failReason = "Hit a hazard";
  uiButtons::failFlag = true;
}

void registerEndPointHandler() { engine::core::registry().add<player>("player"); }

}  // namespace game::parking
