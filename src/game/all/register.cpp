#include "game/all/register.hpp"

#include "game/art/register.hpp"
#include "game/audio_ads/initialize_vendrix.hpp"
#include "game/menus/level_selection.hpp"
#include "game/transport/register.hpp"
#include "game/vehicle/register.hpp"

namespace game {

void registerAll() {
  art::registerArt();
  menus::registerLevelSelection();
  transport::registerComponents();
  audio_ads::registerInitializeVendrix();
  vehicle::registerComponents();
  vehicle::registerScenarioCommands();
}

}  // namespace game
