// The simulated advertising service: how long interstitials take to load, and what
// the game asked of it (banner corners, interstitials shown and requested).
#include <optional>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/services/fresh_run.hpp"

namespace engine::scenario {

namespace {

services::AdService& adverts(Context& ctx) { return ctx.runtime().service<services::AdService>(); }

// ads interstitial-load S|never: how long an interstitial takes to load.
void loadTime(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  std::optional<double> seconds;
  if (a.word(1) != "never") {
    seconds = a.real(1);
    if (*seconds < 0) a.fail("S must be 0 or more seconds, or never, got " + a.word(1));
  }
  adverts(ctx).setInterstitialLoadTime(seconds);
}

// ads close-interstitial: the player closes the full-screen advert with its close button.
void closeInterstitial(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  services::AdService& service = adverts(ctx);
  if (!service.interstitialShowing()) a.fail("no interstitial is showing");
  service.closeInterstitial();
}

void ads(Context& ctx, const Args& a) {
  if (a.choice(0, {"interstitial-load", "close-interstitial"}) == 0)
    loadTime(ctx, a);
  else
    closeInterstitial(ctx, a);
}

// expect banner TL|TR|BL|BR visible|hidden
Check banner(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  auto corner = static_cast<services::Corner>(a.choice(0, {"TL", "TR", "BL", "BR"}));
  bool visible = a.choice(1, {"hidden", "visible"}) == 1;
  bool got = adverts(ctx).bannerVisible(corner);
  auto state = [](bool v) { return v ? "visible" : "hidden"; };
  return {got == visible, "banner " + a.word(0) + " " + state(visible), state(got)};
}

Check count(const Args& a, const std::string& what, int got) {
  a.expectCount(1, 1);
  return checkNumber(what, a.integer(0), got, 0);
}

}  // namespace

void registerAdsCommands(CommandTable& table) {
  table.add("ads", ads);
  table.addExpectation("banner", banner);
  table.addExpectation("interstitials-shown", [](Context& ctx, const Args& a) {
    return count(a, "interstitials shown", adverts(ctx).interstitialsShown());
  });
  table.addExpectation("interstitial-requests", [](Context& ctx, const Args& a) {
    return count(a, "interstitial requests", adverts(ctx).interstitialRequests());
  });
  table.addFreshRun([](core::Runtime& rt) { services::prepareScenarioRun(rt); });
}

}  // namespace engine::scenario
