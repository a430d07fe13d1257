/*
 * Covers the way into the game: a splash that holds adverts back until consent, and the hub it
 * leads to. A stored permission of 1 lets the splash start adverts and its six-second wait by
 * itself, while 0 and 2 leave it waiting for the player. The hub tests then work its panels, sound
 * switch, slideshow and links. Values in the store must be set before start() to affect start-up,
 * and they survive when a test replaces the scene.
 */
#include "engine/animation/animation.hpp"
#include "game/audio_ads/initialize_vendrix.hpp"
#include "game/menus/hub.hpp"
#include "game/menus/splash.hpp"
#include "support/menu_scene.hpp"

namespace menu_test {

using game::menus::sploading;

class SplashTest : public MenuScene {
 protected:
  std::string sceneName() const override { return "splash"; }
  int sceneIndex() const override { return 11; }
  // The splash tests watch adverts being started, so initialized() has to be false until consent
  // is given.
  bool advertisingStarted() const override { return false; }

  // Wires the splash next to the component that starts the adverts. The bar's animation is
  // switched off here, so barFilling() turning true means that the splash switched it on.
  sploading& splash() {
    GameObject& ads = object("Advertising");
    auto& start = ads.addComponent<game::audio_ads::InitializeVendrix>();
    start.TopBannerLeftID = "tl";
    start.TopBannerRightID = "tr";
    start.BottomBannerLeftID = "bl";
    start.BottomBannerRightID = "br";
    auto& s = object("Splash").addComponent<sploading>();
    s.permissionpannel = &object("Consent");
    GameObject& bar = object("Bar");
    bar.addComponent<engine::animation::Animation>().setEnabled(false);
    s.fillbar = &bar;
    return s;
  }
  bool barFilling(sploading& s) { return s.fillbar->getComponent<engine::animation::Animation>()->enabled(); }
};

TEST_F(SplashTest, FirstStartWaitsForConsentWithoutAnyAdvertRequest) {
  // A stored 2 must count as no consent, just like 0.
  for (int permission : {0, 2}) {
    SCOPED_TRACE(permission);
    scene = std::make_unique<Scene>("splash", 11);
    store().setInt("permission", permission);
    auto& s = splash();
    start();
    // Ten seconds are longer than the six-second wait for the hub, so a wait begun without consent
    // would show up as a load.
    seconds(10);
    EXPECT_TRUE(s.permissionpannel->activeSelf());
    EXPECT_FALSE(barFilling(s));
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(ads().initialized()) << "no advertising start-up before consent";
    EXPECT_EQ(ads().interstitialRequests(), 0);
    EXPECT_TRUE(ads().visibleBanners().empty());
  }
}

TEST_F(SplashTest, AcceptingStoresConsentStartsAdvertsAndOpensTheHubSixSecondsLater) {
  auto& s = splash();
  start();
  frames(2);
  // Acceptance takes two calls here, one on the advert component and one on the splash. No frame
  // runs before the checks below, so the stored value, the panel, the bar and the four banners
  // must all change within the calls.
  rt->scene()->findComponent<game::audio_ads::InitializeVendrix>()->Consented();
  s.acceptpermission();
  EXPECT_EQ(store().getInt("permission"), 1);
  EXPECT_FALSE(s.permissionpannel->activeSelf());
  EXPECT_TRUE(barFilling(s));
  EXPECT_TRUE(ads().initialized());
  EXPECT_EQ(ads().visibleBanners().size(), 4u);
  seconds(5.9);
  EXPECT_TRUE(loads.empty());
  seconds(0.2);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0], "mainManu");
}

// Sound and time scale both begin at 0 to make their resets visible. The six seconds run from
// start-up here, since no button is pressed.
TEST_F(SplashTest, ALaterStartSkipsConsentAndSwitchesSoundBackOn) {
  store().setInt("permission", 1);
  store().setInt("Sound", 0);
  rt->time().setTimeScale(0);
  auto& s = splash();
  start();
  frames(1);
  EXPECT_EQ(rt->time().timeScale(), 1);
  EXPECT_EQ(store().getInt("Sound"), 1);
  EXPECT_FALSE(s.permissionpannel->activeSelf());
  EXPECT_TRUE(ads().initialized());
  EXPECT_EQ(ads().visibleBanners().size(), 4u);
  seconds(6.1);
  EXPECT_EQ(lastLoad(), "mainManu");
}

TEST_F(SplashTest, ThePolicyLinkIsTheConsentOne) {
  splash().viewpermissions();
  ASSERT_EQ(app().openedUrls().size(), 1u);
  EXPECT_EQ(app().openedUrls()[0], app().settings().address("consentPrivacyPolicy"));
  // If both settings held the same address, the check above could not tell which of the two links
  // had been opened.
  EXPECT_NE(app().settings().address("consentPrivacyPolicy"), app().settings().address("hubPrivacyPolicy"));
}

class HubTest : public MenuScene {
 protected:
  game::menus::main& hub() {
    auto& h = object("Hub").addComponent<game::menus::main>();
    h.exitDia = &object("Exit", false);
    h.settingDia = &object("Settings", false);
    h.MorePanlDia = &object("More", false);
    h.GiftPanlDia = &object("Gifts", false);
    h.whatsnew = &object("WhatsNew", false);
    // Both fields point at one object, so CloseWhats() hides the same panel whose visibility the
    // tests read.
    h.CloseWhatsNew = h.whatsnew;
    h.musicon = &object("MusicOn");
    h.musicoff = &object("MusicOff");
    auto pics = objects("Picture", 4, false);
    pics[0]->setActive(true);
    h.imag = pics[0];
    h.imag1 = pics[1];
    h.imag2 = pics[2];
    h.imag3 = pics[3];
    return h;
  }
  // Gives the index of the one picture on show. With none or several on show it gives -2, which no
  // expected value matches, so a gap or an overlap in the slideshow fails the test.
  int shownPicture(game::menus::main& h) {
    int shown = -1, count = 0;
    GameObject* pics[] = {h.imag, h.imag1, h.imag2, h.imag3};
    for (int i = 0; i < 4; ++i)
      if (pics[i]->activeSelf()) shown = i, ++count;
    return count == 1 ? shown : -2;
  }
};

TEST_F(HubTest, StartSwitchesSoundOnAndClearsAllButTheTopRightBanner) {
  store().setInt("Sound", 0);
  // With all four banners up and the volume at 0, start-up has something to undo: three banners
  // must go and the volume must rise to 1.
  for (Corner c : engine::services::kCorners) ads().showBanner(c);
  engine::audio::audio().setListenerVolume(0);
  auto& h = hub();
  start();
  frames(1);
  EXPECT_EQ(store().getInt("Sound"), 1);
  EXPECT_EQ(volume(), 1);
  // While sound is on, `musicoff` is the object on show; musicOfff() swaps it for `musicon`.
  EXPECT_TRUE(h.musicoff->activeSelf());
  EXPECT_FALSE(h.musicon->activeSelf());
  EXPECT_EQ(ads().visibleBanners(), std::vector<Corner>{Corner::TR});
  EXPECT_EQ(app().sleepTimeout(), engine::services::AppServices::kNeverSleep);
}

TEST_F(HubTest, SoundSwitchesStoreSwapAndSetTheVolume) {
  auto& h = hub();
  start();
  frames(1);
  h.musicOfff();
  EXPECT_EQ(store().getInt("Sound"), 0);
  EXPECT_EQ(volume(), 0);
  EXPECT_TRUE(h.musicon->activeSelf());
  EXPECT_FALSE(h.musicoff->activeSelf());
  h.musicOnn();
  EXPECT_EQ(store().getInt("Sound"), 1);
  EXPECT_EQ(volume(), 1);
  EXPECT_FALSE(h.musicon->activeSelf());
}

TEST_F(HubTest, WhatsNewShowsUntilClosedOnce) {
  {
    auto& h = hub();
    start();
    frames(1);
    EXPECT_TRUE(h.whatsnew->activeSelf());
    h.CloseWhats();
    EXPECT_FALSE(h.whatsnew->activeSelf());
    EXPECT_EQ(store().getInt("whatsnew"), 1);
  }
  // The scene is replaced but the store is kept, so the 1 written by CloseWhats() keeps the panel
  // shut. `h` belongs to the old scene, which is why its block ends before this line.
  scene = std::make_unique<Scene>("mainManu", 0);
  auto& again = hub();
  start();
  frames(1);
  EXPECT_FALSE(again.whatsnew->activeSelf());
}

// The order of calls matters. settings() raises both left banners and no() takes them down again
// although the settings are still open, so the top left banner seen after GiftsPanl() was raised
// by that call.
TEST_F(HubTest, PanelsAndTheirBanners) {
  auto& h = hub();
  start();
  frames(1);
  h.settings();
  EXPECT_TRUE(h.settingDia->activeSelf());
  EXPECT_TRUE(banner(Corner::TL) && banner(Corner::BL));
  h.exit();
  h.no();
  EXPECT_TRUE(h.settingDia->activeSelf()) << "settings stay open";
  EXPECT_FALSE(h.exitDia->activeSelf());
  EXPECT_FALSE(banner(Corner::TL) || banner(Corner::BL)) << "declining exit hides them though settings are open";
  h.GiftsPanl();
  EXPECT_TRUE(h.GiftPanlDia->activeSelf());
  EXPECT_TRUE(banner(Corner::TL));
  h.GiftPanlclose();
  EXPECT_FALSE(banner(Corner::TL));
  h.MorePanl();
  EXPECT_TRUE(h.MorePanlDia->activeSelf());
  h.MorePanlClose();
  EXPECT_FALSE(h.MorePanlDia->activeSelf());
  h.settingclose();
  EXPECT_FALSE(h.settingDia->activeSelf());
  h.exit();
  h.yes();
  EXPECT_TRUE(h.exitDia->activeSelf());
  // yes() leaves the exit dialog open, and the quit request is looked for after one more frame.
  frames(1);
  EXPECT_TRUE(rt->quitRequested());
}

TEST_F(HubTest, SlideshowShowsEachPictureForFourSeconds) {
  auto& h = hub();
  start();
  frames(1);
  // picture on show at 1 s, 5 s, 9 s ... 37 s after the start: the scene's state first
  const int expected[] = {0, 0, 1, 2, 3, 0, 1, 2, 3, 0};
  // Samples fall at 1 s and then every 4 s, well away from the changes. Picture 0 is expected
  // twice at first, at 1 s and 5 s, because the slideshow itself begins with it; 17 s gives
  // picture 3 and 21 s is back at 0.
  for (int step = 0; step < 10; ++step) {
    seconds(step == 0 ? 1 : 4);
    EXPECT_EQ(shownPicture(h), expected[step]) << "at " << 1 + 4 * step << " s";
  }
}

TEST_F(HubTest, LinksAndPlay) {
  auto& h = hub();
  start();
  frames(1);
  const auto& links = app().settings();
  h.rate();
  h.privacy();
  h.moreGame();
  h.miniGame();
  h.busGame();
  h.carGame();
  h.truckGame();
  h.Ad("https://kerbside-games.example/news");
  // Opened addresses are compared in call order: store page, privacy policy and developer page,
  // then the hub's games in their settings order, and last the address handed to Ad().
  std::vector<std::string> expected = {links.storePage(), links.address("hubPrivacyPolicy"),
                                       links.address("developerPage")};
  const auto& games = links.addresses("hubGames");
  expected.insert(expected.end(), games.begin(), games.end());
  expected.push_back("https://kerbside-games.example/news");
  EXPECT_EQ(app().openedUrls(), expected);
  EXPECT_EQ(links.storePage(), links.storeDetailsPrefix + links.applicationIdentifier);
  h.play();
  frames(1);
  EXPECT_EQ(lastLoad(), "VehicleSelection");
}

}  // namespace menu_test
