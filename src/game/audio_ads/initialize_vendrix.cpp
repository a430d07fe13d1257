/*
 * Starts advertising once consent is known, through three routes that end in startUp(): the check
 * at scene start, the poll in update() and the direct call from the consent button. The done_ flag
 * is what they share; once set, it stops the poll and makes later Consented() calls do nothing.
 */
#include "game/audio_ads/initialize_vendrix.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/ad_service.hpp"
#include "game/platform/platform.hpp"

namespace game::audio_ads {

void InitializeVendrix::start() {
  if (game::platform::getInt("permission") == 1) startUp();
}

void InitializeVendrix::update() {
  if (!done_ && game::platform::getInt("permission") == 1) startUp();
}

// Does not read the permission key: the call itself counts as the consent, without waiting for the
// next poll.
void InitializeVendrix::Consented() {
  if (!done_) startUp();
}

void InitializeVendrix::startUp() {
  done_ = true;
  using engine::services::Corner;
  auto& ads = engine::core::Runtime::current().service<engine::services::AdService>();
  // The identifiers are matched by position and all are strings, so a swapped pair would still
  // compile. They are handed over before initialize().
  ads.setIdentifiers({PeltoAppID, TopBannerLeftID, TopBannerRightID, BottomBannerLeftID, BottomBannerRightID,
                      PeltoIntersID, PeltoRewardedID, StrataID});
  ads.initialize();
  for (Corner c : {Corner::TL, Corner::TR, Corner::BL, Corner::BR}) ads.hideBanner(c);
  for (Corner c : {Corner::TL, Corner::TR, Corner::BL, Corner::BR}) ads.showBanner(c);
}

void registerInitializeVendrix() {
  engine::core::registry()
      .add<InitializeVendrix>("InitializeVendrix")
      .field("PeltoAppID", &InitializeVendrix::PeltoAppID)
      .field("TopBannerLeftID", &InitializeVendrix::TopBannerLeftID)
      .field("TopBannerRightID", &InitializeVendrix::TopBannerRightID)
      .field("BottomBannerLeftID", &InitializeVendrix::BottomBannerLeftID)
      .field("BottomBannerRightID", &InitializeVendrix::BottomBannerRightID)
      .field("PeltoIntersID", &InitializeVendrix::PeltoIntersID)
      .field("PeltoRewardedID", &InitializeVendrix::PeltoRewardedID)
      .field("StrataID", &InitializeVendrix::StrataID)
      .op("Consented", &InitializeVendrix::Consented);
}

}  // namespace game::audio_ads
