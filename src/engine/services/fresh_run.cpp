/*
 * Gives one runtime's clock and advertising service their starting values, with the load time and
 * the identifiers handed over before initialize.
 */
#include "engine/services/fresh_run.hpp"

#include "engine/core/runtime.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/services/app_services.hpp"
#include "engine/services/local_clock.hpp"

namespace engine::services {

void prepareScenarioRun(core::Runtime& rt) {
  auto& clock = rt.service<LocalClock>();
  // make gives an optional; this constant date is valid, so it is read unchecked.
  clock.set(*DateTime::make(2026, 1, 1, 12, 0, 0));
  clock.setCulture(Culture::EnUS);

  auto& ads = rt.service<AdService>();
  ads.setInterstitialLoadTime(0.0);
  ads.setIdentifiers(adIdentifiers(rt.service<AppServices>().settings()));
  ads.initialize();
  for (Corner c : kCorners) ads.hideBanner(c);
}

}  // namespace engine::services
