/*
 * Runs single scenario lines for adverts and the device, and checks both their effect on the
 * services and the wording of a failed expectation. The fixture is its own Context, so a command
 * reaches the runtime and the frame length through the test object itself. Lines are looked up by
 * name in a table that the constructor fills. An expectation that is not met comes back as a Check
 * with held false, while a malformed line throws ScenarioError.
 */
#include <gtest/gtest.h>

#include "engine/core/runtime.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/services/ad_service.hpp"
#include "engine/services/app_services.hpp"
#include "engine/services/local_clock.hpp"

namespace engine::scenario {
namespace {

// Plays the adverts' and the device's lines against a fresh run, without scene files.
class ServiceLines : public ::testing::Test, public Context {
 protected:
  // Registration comes before the loop because the hooks are read from the table it fills. They
  // prepare the runtime before a test body starts.
  ServiceLines() {
    rt_.log().setEcho(false);
    registerAdsCommands(table_);
    registerAppCommands(table_);
    for (const auto& hook : table_.freshRunHooks()) hook(rt_);
  }

  core::Runtime& runtime() override { return rt_; }
  void frame() override { rt_.frame(frameTime_); }
  double frameTime() const override { return frameTime_; }
  void setFrameTime(double s) override { frameTime_ = s; }
  // A fixed place for the Context to name, since these lines are not read from a file.
  const std::string& file() const override { return file_; }
  int line() const override { return 1; }

  void run(const std::string& name, std::vector<std::string> words) {
    // A failed assertion leaves only run(), not the calling test. Exceptions from the command
    // itself pass through, which the EXPECT_THROW checks need.
    const Action* a = table_.command(name);
    ASSERT_NE(a, nullptr) << name;
    (*a)(*this, Args(name, std::move(words)));
  }
  Check expect(const std::string& name, std::vector<std::string> words) {
    const Condition* c = table_.expectation(name);
    // Throws because GoogleTest's fatal assertions can be used only in functions that return void.
    if (!c) throw ScenarioError("no expectation " + name);
    return (*c)(*this, Args(name, std::move(words)));
  }

  CommandTable table_;
  core::Runtime rt_;
  double frameTime_ = 1.0 / 60;
  std::string file_ = "lines.scn";
};

TEST_F(ServiceLines, AdvertLinesSetLoadingAndReadTheRecord) {
  auto& ads = rt_.service<services::AdService>();
  EXPECT_TRUE(expect("banner", {"TL", "hidden"}).held);
  EXPECT_TRUE(expect("interstitial-requests", {"1"}).held);

  // The set-up's request loaded at once; the load time holds from the next request on.
  run("ads", {"interstitial-load", "never"});
  ads.showBanner(services::Corner::BR);
  // Shows the advert loaded during set-up. The second call, 600 frames or 10 s later, has nothing
  // loaded to show, so the count stays at 1.
  ads.showInterstitial();
  frames(600);
  ads.showInterstitial();
  Check shown = expect("interstitials-shown", {"2"});
  EXPECT_FALSE(shown.held);
  EXPECT_EQ(shown.expected, "interstitials shown 2");
  EXPECT_EQ(shown.got, "1");
  // One request from the set-up and two more since, although neither of those loads.
  EXPECT_TRUE(expect("interstitial-requests", {"3"}).held);
  Check banner = expect("banner", {"BR", "hidden"});
  EXPECT_FALSE(banner.held);
  EXPECT_EQ(banner.got, "visible");

  // The player closes the full-screen advert; with none showing there is nothing to close.
  EXPECT_TRUE(ads.interstitialShowing());
  run("ads", {"close-interstitial"});
  EXPECT_FALSE(ads.interstitialShowing());
  EXPECT_THROW(run("ads", {"close-interstitial"}), ScenarioError);

  // Faulty words throw instead of giving a failed check: a negative load time, an unknown setting
  // and an unknown corner.
  EXPECT_THROW(run("ads", {"interstitial-load", "-1"}), ScenarioError);
  EXPECT_THROW(run("ads", {"banner-load", "1"}), ScenarioError);
  EXPECT_THROW(expect("banner", {"TM", "visible"}), ScenarioError);
}

TEST_F(ServiceLines, DeviceLinesSetTheClockCultureAndScreen) {
  auto& clock = rt_.service<services::LocalClock>();
  EXPECT_EQ(clock.now().iso(), "2026-01-01 12:00:00");

  run("clock", {"2026-03-04", "05:06:07"});
  run("culture", {"de-DE"});
  // Sixty frames of 1/60 s are one second, which takes 05:06:07 to 05:06:08.
  frames(60);
  EXPECT_EQ(clock.format(clock.now()), "04.03.2026 05:06:08");
  run("screen", {"800", "480"});
  EXPECT_EQ(rt_.service<services::AppServices>().screenWidth(), 800);

  EXPECT_THROW(run("clock", {"2026-02-30", "05:06:07"}), ScenarioError);
  // A scenario must name a supported culture; there is no fallback to en-US here.
  EXPECT_THROW(run("culture", {"pt-BR"}), ScenarioError);
  EXPECT_THROW(run("screen", {"0", "480"}), ScenarioError);
}

TEST_F(ServiceLines, AddressAndQuitExpectations) {
  Check none = expect("url", {"https://x.example/"});
  EXPECT_FALSE(none.held);
  EXPECT_EQ(none.got, "no address opened");

  auto& app = rt_.service<services::AppServices>();
  app.openUrl("https://x.example/a");
  // Refused, so it does not count towards the two addresses expected below.
  app.openUrl("javascript:alert(1)");
  app.openUrl("https://x.example/b");
  EXPECT_TRUE(expect("url", {"https://x.example/b"}).held);
  EXPECT_TRUE(expect("urls", {"2"}).held);

  EXPECT_FALSE(expect("quit", {}).held);
  app.quit();
  EXPECT_TRUE(expect("quit", {}).held);
}

}  // namespace
}  // namespace engine::scenario
