/*
 * Each press fetches the application service from the current runtime and reads the address from
 * its settings anew, so nothing about the link is kept in the component.
 */
#include "game/audio_ads/game_ads_links.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/app_services.hpp"

namespace game::audio_ads {

void GameAdsLinks::ZevEvodo_GameLink() {
  auto& app = engine::core::Runtime::current().service<engine::services::AppServices>();
  app.openUrl(app.settings().address("crossPromotion"));
}

void registerGameAdsLinks() {
  engine::core::registry().add<GameAdsLinks>("GameAdsLinks").op("ZevEvodo_GameLink", &GameAdsLinks::ZevEvodo_GameLink);
}

}  // namespace game::audio_ads
