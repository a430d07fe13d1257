/*
 * Runs the hub screen: start sets up the device, the sound switch and the what's-new panel, then
 * launches a slideshow that keeps restarting itself. After that the buttons drive everything, each
 * handler switching a panel, storing a choice, opening a page or leaving the scene. Panels come in
 * open and close pairs that show and hide the same banner corners, so a change to one side needs
 * the same change on the other. Sound and the dismissed panel are kept as stored integers, while
 * volume and button visibility go through showSoundSwitch.
 */
#include "game/menus/hub.hpp"

#include "engine/core/reflection.hpp"
#include "game/menus/banners.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;
using p::Corner;

namespace {}  // namespace

void main::start() {
  p::neverSleep();
  p::setTimeScale(1);
  // Any stored value other than 1 shows the panel; CloseWhats stores the 1 that keeps it hidden on
  // later visits.
  setActive(whatsnew, p::getInt("whatsnew") != 1);
  startRoutine(fun());
  p::setTimeScale(1);
  p::setInt("Sound", 1);
  int sound = p::getInt("Sound");
  if (sound == 1) showSoundSwitch(true);
  if (sound == 0) showSoundSwitch(false);
  // The panels here show banners at top left and bottom left only; bottom right is cleared too,
  // and no handler of the hub shows it again.
  hideBanners({Corner::TopLeft, Corner::BottomRight, Corner::BottomLeft});
}

// With starts at 0 s, imag shows at 4 s, imag1 at 8 s, imag2 at 12 s and imag3 at 16 s, then imag
// again at 20 s.
Routine main::fun() {
  co_await engine::core::seconds(4);
  // Each picture is read from its field when it is due, not kept across the wait.
  for (GameObject* main::*picture : {&main::imag, &main::imag1, &main::imag2}) {
    showPicture(this->*picture);
    co_await engine::core::seconds(4);
  }
  showPicture(imag3);
  // A fresh run takes over instead of a loop; its opening wait is what gives imag3 its four
  // seconds.
  startRoutine(fun());
}

// Compares pointers, so one call both shows the new picture and hides the previous one without
// remembering which it was.
void main::showPicture(GameObject* shown) {
  for (GameObject* picture : {imag, imag1, imag2, imag3}) setActive(picture, picture == shown);
}

// The visible button offers the opposite state: musicoff shows while sound is on, musicon while it
// is off. Nothing is stored here, so the button handlers write "Sound" themselves.
void main::showSoundSwitch(bool on) {
  p::setListenerVolume(on ? 1.0f : 0.0f);
  setActive(musicoff, on);
  setActive(musicon, !on);
}

void main::play() { p::loadScene("VehicleSelection"); }

void main::settings() {
  setActive(settingDia, true);
  showBanners({Corner::TopLeft, Corner::BottomLeft});
}

void main::settingclose() {
  setActive(settingDia, false);
  hideBanners({Corner::TopLeft, Corner::BottomLeft});
}

// Only asks; the game ends in yes, and no puts the dialog and its banners away.
void main::exit() {
  setActive(exitDia, true);
  showBanners({Corner::TopLeft, Corner::BottomLeft});
}

void main::no() {
  setActive(exitDia, false);
  hideBanners({Corner::TopLeft, Corner::BottomLeft});
}

void main::yes() { p::quit(); }

void main::MorePanl() {
  setActive(MorePanlDia, true);
  p::showBanner(Corner::TopLeft);
}

void main::MorePanlClose() {
  setActive(MorePanlDia, false);
  p::hideBanner(Corner::TopLeft);
}

void main::GiftsPanl() {
  setActive(GiftPanlDia, true);
  p::showBanner(Corner::TopLeft);
}

void main::GiftPanlclose() {
  setActive(GiftPanlDia, false);
  p::hideBanner(Corner::TopLeft);
}

void main::CloseWhats() {
  setActive(CloseWhatsNew, false);
  p::setInt("whatsnew", 1);
}

void main::musicOnn() {
  p::setInt("Sound", 1);
  showSoundSwitch(true);
}

void main::musicOfff() {
  p::setInt("Sound", 0);
  showSoundSwitch(false);
}

void main::rate() { p::openUrl(p::links().storePage()); }
void main::privacy() { p::openUrl(p::links().address("hubPrivacyPolicy")); }
void main::moreGame() { p::openUrl(p::links().address("developerPage")); }
// This and the next three handlers pick by position in the "hubGames" list, 0 to 3, so reordering
// that list changes which game each button opens.
void main::miniGame() { p::openListed(p::links().addresses("hubGames"), 0); }
void main::busGame() { p::openListed(p::links().addresses("hubGames"), 1); }
void main::carGame() { p::openListed(p::links().addresses("hubGames"), 2); }
void main::truckGame() { p::openListed(p::links().addresses("hubGames"), 3); }
void main::Ad(const std::string& link) { p::openUrl(link); }

// Being a friend of main lets this function take the address of the private routine fun.
void registerHub() {
  engine::core::registry()
      .add<main>("main")
      .field("exitDia", &main::exitDia)
      .field("settingDia", &main::settingDia)
      .field("MorePanlDia", &main::MorePanlDia)
      .field("GiftPanlDia", &main::GiftPanlDia)
      .field("whatsnew", &main::whatsnew)
      .field("CloseWhatsNew", &main::CloseWhatsNew)
      .field("musicon", &main::musicon)
      .field("musicoff", &main::musicoff)
      .field("imag", &main::imag)
      .field("imag1", &main::imag1)
      .field("imag2", &main::imag2)
      .field("imag3", &main::imag3)
      .op("play", &main::play)
      .op("settings", &main::settings)
      .op("settingclose", &main::settingclose)
      .op("exit", &main::exit)
      .op("no", &main::no)
      .op("yes", &main::yes)
      .op("MorePanl", &main::MorePanl)
      .op("MorePanlClose", &main::MorePanlClose)
      .op("GiftsPanl", &main::GiftsPanl)
      .op("GiftPanlclose", &main::GiftPanlclose)
      .op("CloseWhats", &main::CloseWhats)
      .op("musicOnn", &main::musicOnn)
      .op("musicOfff", &main::musicOfff)
      .op("rate", &main::rate)
      .op("privacy", &main::privacy)
      .op("moreGame", &main::moreGame)
      .op("miniGame", &main::miniGame)
      .op("busGame", &main::busGame)
      .op("carGame", &main::carGame)
      .op("truckGame", &main::truckGame)
      .op("Ad", &main::Ad)
      .routine("fun", &main::fun);
}

}  // namespace game::menus
