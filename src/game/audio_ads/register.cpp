/*
 * Puts this folder's components into the engine's registry through their own register functions; a
 * new component needs its call added here.
 */
#include "game/audio_ads/register.hpp"

#include "game/audio_ads/audio_system.hpp"
#include "game/audio_ads/audio_system_set.hpp"
#include "game/audio_ads/game_ads_links.hpp"
#include "game/audio_ads/initialize_vendrix.hpp"
#include "game/audio_ads/pause_watch.hpp"

namespace game::audio_ads {

void registerComponents() {
  registerInitializeVendrix();
  registerGameAdsLinks();
  registerAudioSystem();
  registerAudioSystemSet();
  registerPauseWatch();
}

}  // namespace game::audio_ads
