/*
 * Runs the bus's arrival at the final station as a timed routine and works the station door from
 * trigger events. A trigger entry starts arrival(), which gives up early, fails a race the rival
 * has already won, or plays the fireworks and then raises completelvl. From then on update()
 * stores the next level's unlock key. Both progress flags are statics that outlive the component,
 * so start() has to clear them before a new run.
 */
#include "game/route/station.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "game/platform/platform.hpp"
#include "game/route/alignment.hpp"
#include "game/route/game_play.hpp"
#include "game/route/main_menu.hpp"
#include "game/route/rival.hpp"

namespace game::route {

namespace p = game::platform;
using engine::core::seconds;

void PlayerScript::start() {
  completelvl = false;
  isTrigger = false;
}

void PlayerScript::update() {
  if (!completelvl) return;
  int level = MainMenu::LevelNo;
  // Level 4 sets the key built from 5. Level 13 is the last that writes, so 14 or a negative
  // number stores nothing.
  if (level >= 0 && level <= kLastUnlockingLevel) p::setInt(p::key("l", level + 1), 1);
}

void PlayerScript::onTriggerEnter(GameObject& other) { startRoutine(arrival(&other)); }

// The station may be gone by the end of the fireworks (a stand-in goes with its frame):
// it is looked up again after the waits.
Routine PlayerScript::arrival(engine::core::ObjectHandle station) {
  GameObject* arrivedAt = station.get();
  if (!arrivedAt || !arrivedAt->compareTag("complete")) co_return;
  setActive(controllerBtns, false);
  // A bus that comes in askew or backwards stands there without controls: the pause
  // panel still offers restart and the menu.
  if (!facesTheWayOf(gameObject(), *arrivedAt)) co_return;
  // Tested before isTrigger is raised, so a lost race shows no fireworks and leaves completelvl
  // false.
  if (AIBus::AIReached) {
    if (GamePlay::Instance) GamePlay::Instance->LevelFail();
    co_return;
  }
  isTrigger = true;
  setActive(mainSound1, false);
  setActive(FireWorksSound, true);
  setActive(complete_Anim, true);
  setActive(fireWorks_1, true);
  co_await seconds(0.2);
  setActive(fireWorks_2, true);
  co_await seconds(0.2);
  setActive(fireWorks_3, true);
  co_await seconds(3);
  setActive(station.get(), false);
  setActive(complete_Anim, false);
  // Raised only after all the waits, 3.4 seconds after the first firework, so the unlock is not
  // written while the celebration still runs.
  completelvl = true;
  if (GamePlay::Instance) GamePlay::Instance->LevelComplete();
}

void PlayerScript::onTriggerExit(GameObject& other) {
  // Clears the flag alone; an arrival that is already waiting carries on to its end.
  if (other.compareTag("complete")) isTrigger = false;
}

void StationDoor::onTriggerEnter(GameObject& other) {
  if (door && other.compareTag("Player")) door->setBool("Open", true);
}

void StationDoor::onTriggerExit(GameObject& other) {
  if (door && other.compareTag("Player")) door->setBool("Open", false);
}

void registerStation() {
  engine::core::registry()
      .add<PlayerScript>("PlayerScript")
      .field("complete_Anim", &PlayerScript::complete_Anim)
      .field("controllerBtns", &PlayerScript::controllerBtns)
      .field("fireWorks_1", &PlayerScript::fireWorks_1)
      .field("fireWorks_2", &PlayerScript::fireWorks_2)
      .field("fireWorks_3", &PlayerScript::fireWorks_3)
      .field("mainSound1", &PlayerScript::mainSound1)
      .field("FireWorksSound", &PlayerScript::FireWorksSound);
  engine::core::registry().add<StationDoor>("StationDoor").field("door", &StationDoor::door);
  engine::core::statics().add("PlayerScript.isTrigger", &PlayerScript::isTrigger, false);
  engine::core::statics().add("PlayerScript.completelvl", &PlayerScript::completelvl, false);
}

}  // namespace game::route
