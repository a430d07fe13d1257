#include "game/garage/register.hpp"

#include "game/garage/garage.hpp"
#include "game/garage/online_player_selection.hpp"

namespace game::garage {

void registerComponents() {
  registerGarage();
  registerOnlinePlayerSelection();
}

}  // namespace game::garage
