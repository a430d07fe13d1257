// The game's settings file holds every link and identifier its screens ask for by name.
#include <gtest/gtest.h>

#include "engine/services/ad_service.hpp"
#include "engine/services/service_settings.hpp"

namespace {

using engine::services::ServiceSettings;

TEST(LinkSettings, EveryScreensLinksAreInTheGamesFile) {
  const ServiceSettings s = engine::services::loadServiceSettings(engine::services::defaultServiceSettingsFile());
  struct Need {
    const char* name;
    std::size_t count;  // the buttons that open them
  };
  for (Need n : {Need{"hubGames", 4}, Need{"parkingLevelGames", 3}, Need{"transportLevelGames", 4},
                 Need{"routeMenuGames", 1}, Need{"developerPage", 1}, Need{"hubPrivacyPolicy", 1},
                 Need{"consentPrivacyPolicy", 1}, Need{"crossPromotion", 1}})
    EXPECT_EQ(s.addresses(n.name).size(), n.count) << n.name;
  // The cross-promotion page tells the other game where the player came from.
  EXPECT_NE(s.address("crossPromotion").find("referrer="), std::string::npos);
  const engine::services::AdIdentifiers ids = engine::services::adIdentifiers(s);
  for (const std::string* id : {&ids.PeltoAppID, &ids.TopBannerLeftID, &ids.TopBannerRightID, &ids.BottomBannerLeftID,
                                &ids.BottomBannerRightID, &ids.PeltoIntersID, &ids.PeltoRewardedID, &ids.StrataID})
    EXPECT_FALSE(id->empty());
}

}  // namespace
