/*
 * Checks a simulated advert service, in which loading is only a matter of elapsed frame time, and
 * the state from which scenario runs start. Identifiers are set first, then initialize() requests
 * each advert once, and only after that can banners be shown. Showing an interstitial always asks
 * for the next one, whether or not one was ready, so the request count runs ahead of the shown
 * count.
 */
#include "engine/services/ad_service.hpp"

#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/services/app_services.hpp"
#include "engine/services/fresh_run.hpp"
#include "engine/services/local_clock.hpp"

namespace engine::services {
namespace {

AdIdentifiers testIds() {
  return AdIdentifiers{"app", "tl-unit", "tr-unit", "bl-unit", "br-unit", "inters-unit", "rewarded-unit", "strata"};
}

// Adding 0.5 before the cut rounds to the nearest frame, so a product just under a whole number
// loses none: 1.5 s gives 90.5, cut to 90 frames.
void runSeconds(core::Runtime& rt, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) rt.frame(1.0 / 60);
}

class AdServiceTest : public ::testing::Test {
 protected:
  AdServiceTest() {
    rt.log().setEcho(false);
    ads.setIdentifiers(testIds());
  }
  core::Runtime rt;
  // Declared after rt because it is initialised from it; members are built in the order of
  // declaration.
  AdService& ads = rt.service<AdService>();
};

TEST_F(AdServiceTest, InitialisationCreatesAndRequestsEveryAdvertHidden) {
  ads.setInterstitialLoadTime(0.0);
  ads.showBanner(Corner::TL);
  EXPECT_FALSE(ads.bannerVisible(Corner::TL));  // no banner exists before initialisation

  ads.initialize();
  const char* units[] = {"tl-unit", "tr-unit", "bl-unit", "br-unit"};
  for (Corner c : kCorners) {
    const Banner& b = ads.banner(c);
    EXPECT_EQ(b.unitId, units[static_cast<int>(c)]);
    EXPECT_TRUE(b.created && b.loaded);
    EXPECT_EQ(b.requests, 1);
    EXPECT_FALSE(ads.bannerVisible(c));
  }
  EXPECT_EQ(ads.interstitialRequests(), 1);
  EXPECT_TRUE(ads.rewardedLoaded());
  EXPECT_TRUE(ads.secondNetworkInitialized());

  // A second call must change nothing, so the count of interstitial requests stays at 1.
  ads.initialize();
  EXPECT_EQ(ads.interstitialRequests(), 1);
}

// Showing twice, hiding and showing again reuse the loaded banner, so each corner stays at its one
// request.
TEST_F(AdServiceTest, BannersShowAndHideWithoutNewRequests) {
  ads.initialize();
  ads.showBanner(Corner::TR);
  ads.showBanner(Corner::TR);
  ads.showBanner(Corner::BL);
  ads.hideBanner(Corner::BL);
  EXPECT_TRUE(ads.bannerVisible(Corner::TR));
  EXPECT_FALSE(ads.bannerVisible(Corner::BL));
  EXPECT_TRUE(ads.banner(Corner::BL).loaded);
  EXPECT_EQ(ads.visibleBanners(), std::vector<Corner>{Corner::TR});
  for (Corner c : kCorners) EXPECT_EQ(ads.banner(c).requests, 1);

  ads.showBanner(Corner::BL);
  EXPECT_TRUE(ads.bannerVisible(Corner::BL));
  EXPECT_EQ(ads.calls().back(), "show banner BL");
}

TEST_F(AdServiceTest, ABannerWithoutUnitLeavesItsCornerEmpty) {
  AdIdentifiers ids = testIds();
  ids.BottomBannerRightID.clear();
  ads.setIdentifiers(ids);
  ads.initialize();
  ads.showBanner(Corner::BR);
  EXPECT_FALSE(ads.bannerVisible(Corner::BR));
  EXPECT_TRUE(rt.log().contains("advert: the BR banner has no unit identifier"));
}

TEST_F(AdServiceTest, AnInterstitialAskedForBeforeItLoadedShowsNothingButRequestsTheNext) {
  ads.setInterstitialLoadTime(2.0);
  ads.initialize();
  runSeconds(rt, 1);
  ads.showInterstitial();
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_EQ(ads.interstitialsShown(), 0);
  EXPECT_EQ(ads.interstitialRequests(), 2);

  // The new request started its own two seconds; the first request's time does not count.
  runSeconds(rt, 1.5);
  EXPECT_FALSE(ads.interstitialLoaded());
  // With game time stopped, the second request still grows from 1.5 to 2.1 seconds old and so
  // passes its 2 seconds.
  rt.time().setTimeScale(0);  // loads count unscaled time
  runSeconds(rt, 0.6);
  ads.showInterstitial();
  EXPECT_TRUE(ads.interstitialShowing());
  EXPECT_EQ(ads.interstitialsShown(), 1);
  EXPECT_EQ(ads.interstitialRequests(), 3);
  ads.closeInterstitial();
  EXPECT_FALSE(ads.interstitialShowing());
}

TEST_F(AdServiceTest, TwoShowCallsInARow) {
  ads.setInterstitialLoadTime(1.0);
  ads.initialize();
  runSeconds(rt, 1);
  ads.showInterstitial();
  ads.showInterstitial();
  EXPECT_EQ(ads.interstitialsShown(), 1);
  EXPECT_EQ(ads.interstitialRequests(), 3);

  // Loading at once, the second request has loaded before the second call.
  ads.setInterstitialLoadTime(0.0);
  // The pending third request still has its load time of 1 second, so this call shows nothing and
  // makes the fourth request. That one loads at once, the next call shows it and makes the fifth.
  ads.showInterstitial();
  ads.showInterstitial();
  EXPECT_EQ(ads.interstitialsShown(), 2);
  EXPECT_EQ(ads.interstitialRequests(), 5);
}

// An empty load time means never, yet the show call still adds a request to the one from
// initialize().
TEST_F(AdServiceTest, AnInterstitialThatNeverLoadsIsNeverShown) {
  ads.setInterstitialLoadTime(std::nullopt);
  ads.initialize();
  runSeconds(rt, 10);
  ads.showInterstitial();
  EXPECT_EQ(ads.interstitialsShown(), 0);
  EXPECT_EQ(ads.interstitialRequests(), 2);
}

TEST(ScenarioRun, StartsFromTheAgreedState) {
  core::Runtime rt;
  prepareScenarioRun(rt);
  auto& ads = rt.service<AdService>();
  EXPECT_TRUE(ads.initialized());
  EXPECT_EQ(ads.identifiers().PeltoIntersID, rt.service<AppServices>().settings().identifier("PeltoIntersID"));
  for (Corner c : kCorners) EXPECT_FALSE(ads.bannerVisible(c));
  EXPECT_EQ(ads.interstitialRequests(), 1);
  // No frame has run, so the prepared run must have its interstitial loaded already.
  ads.showInterstitial();
  EXPECT_EQ(ads.interstitialsShown(), 1);

  auto& clock = rt.service<LocalClock>();
  EXPECT_EQ(clock.culture(), Culture::EnUS);
  // The clock is fixed, so the text is the same on every machine.
  EXPECT_EQ(clock.format(clock.now()), "1/1/2026 12:00:00 PM");
}

}  // namespace
}  // namespace engine::services
