/*
 * Runs the register function of each garage module listed in the includes; a new module needs both
 * its include and its call in registerComponents to be registered with the others.
 */
#include "game/garage/register.hpp"

#include "game/garage/garage.hpp"
#include "game/garage/level_reward.hpp"
#include "game/garage/online_player_selection.hpp"
#include "game/garage/skins.hpp"
#include "game/garage/timer_24hrs.hpp"
#include "game/garage/turntable.hpp"
#include "game/garage/vehicle_selection.hpp"
#include "game/garage/vehicle_selection_n.hpp"

namespace game::garage {

void registerComponents() {
  registerGarage();
  registerOnlinePlayerSelection();
  registerVehicleSelectionN();
  registerVehicleSelection();
  registerTurntable();
  registerTimer24hrs();
  registerSkins();
  registerLevelReward();
}

}  // namespace game::garage
