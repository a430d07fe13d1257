/*
 * Hides one object and shows another at two moments of a stop: when an object tagged "Player"
 * enters the volume, and when the panel is closed, which also sets the time scale back to 1.
 */
#include "game/transport/stop_helpers.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"

namespace game::transport {

void pickTrigger::onTriggerEnter(GameObject& other) {
  if (other.tag != "Player") return;
  gameObject().setActive(false);
  // Only the first entry is shown; further entries of parkObj are ignored.
  if (!parkObj.empty() && parkObj[0]) parkObj[0]->setActive(true);
}

std::string pickTrigger::validate() const {
  if (parkObj.empty() || !parkObj[0]) return "parkObj needs at least one object to show";
  return {};
}

void PICK::crossbtn() {
  game::platform::setTimeScale(1);
  if (rigcanvs) rigcanvs->setActive(true);
  gameObject().setActive(false);
}

void registerStopHelpers() {
  engine::core::registry().add<pickTrigger>("pickTrigger").field("parkObj", &pickTrigger::parkObj);
  engine::core::registry().add<PICK>("PICK").field("rigcanvs", &PICK::rigcanvs).op("crossbtn", &PICK::crossbtn);
}

}  // namespace game::transport
