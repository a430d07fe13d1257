/*
 * Carries a transport level from scene load to its result, pause or exit. awake() shows the saved
 * vehicle and places it in the selected level, and start() sets up time, sound and banners.
 * Completion, failure and pause then share one pattern: a public method puts up the advertisement
 * panel and starts a routine, which waits two seconds and swaps that panel for the proper dialog.
 * The base class supplies the helpers these steps lean on, such as hidePlayControls(),
 * closePause() and reloadLevel().
 */
#include "game/transport/level_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/level_selection.hpp"
#include "game/platform/platform.hpp"
#include "game/state/counters.hpp"

namespace game::transport {

namespace p = game::platform;
using p::Corner;

void uiButtons::awake() {
  // DelayP() stops time by setting the scale to 0, and the scale is not tied to this component, so
  // a scene loaded from the pause dialog would otherwise begin frozen.
  if (p::timeScale() == 0) p::setTimeScale(1);
  p::applySoundSwitch();
  int v = p::getInt("VehicleNo");
  // The saved number must lie in 0 to 4 and point at a filled slot of bike. With three vehicles
  // listed, a saved 3 is refused: nothing is activated here and SelectedBike keeps the value it
  // had.
  if (v >= 0 && v <= 4 && v < static_cast<int>(bike.size()) && bike[static_cast<size_t>(v)]) {
    bike[static_cast<size_t>(v)]->setActive(true);
    SelectedBike = v;
  }
  // Comes after the vehicle choice because setUpLevel() places bike[SelectedBike].
  setUpLevel(game::menus::LevelSelection::LevelNo);
}

void uiButtons::setUpLevel(int level) {
  if (level < 0 || level > kLastLevel) return;
  auto l = static_cast<size_t>(level);
  if (l < Levels.size()) setActive(Levels[l], true);
  // A negative SelectedBike turns into a huge size_t here, so the single size test below rejects
  // it as well.
  auto b = static_cast<size_t>(SelectedBike);
  if (b < bike.size() && bike[b] && l < _Position.size() && _Position[l]) p::placeAt(*bike[b], *_Position[l]);
}

void uiButtons::start() {
  p::setTimeScale(1);
  p::applySoundSwitch();
  p::hideBanner(Corner::BottomRight);
  p::hideBanner(Corner::BottomLeft);
  p::hideBanner(Corner::TopLeft);
  p::showBanner(Corner::TopRight);
}

// The key is built from the stored "CurrentLevels", while setUpLevel() and the Next button go by
// LevelSelection::LevelNo; keep the two in step when changing either.
void uiButtons::completionSeen() { p::setInt(p::key("LevelOpens", p::getInt("CurrentLevels")), 1); }

// Shared first step of both results: the controls and the stops' panels go before the
// advertisement panel appears, so no driving button can be pressed during the two-second wait.
void uiButtons::endPlay() {
  hidePlayControls();
  for (GameObject* panel : stopPanels) setActive(panel, false);
}

void uiButtons::complDia() {
  endPlay();
  setActive(advertisementpannel, true);
  p::showInterstitial();
  startRoutine(DelayC());
}

Routine uiButtons::DelayC() {
  co_await engine::core::seconds(2);
  setActive(advertisementpannel, false);
  showResultBanners();
  // Looks one level ahead. After level 4 the button shows if Levels[5] is filled; after level 9 it
  // is hidden, because 10 is past kLastLevel. raised() stops at INT_MAX, which is refused too.
  if (nextButton) nextButton->setActive(levelHasContent(game::state::raised(game::menus::LevelSelection::LevelNo)));
  setActive(compDia, true);
}

void uiButtons::FailDia() {
  endPlay();
  setActive(advertisementpannel, true);
  startRoutine(DelayF());
}

Routine uiButtons::DelayF() {
  p::showInterstitial();
  co_await engine::core::seconds(2);
  setActive(advertisementpannel, false);
  showResultBanners();
  showFailReason("Wrong way");
  setActive(failedDia, true);
}

// pausing_ covers the two seconds in which the pause dialog is not open yet, so a second press
// cannot start another DelayP(). The two checked flags must both still be true, which blocks
// pausing once a result sequence has begun.
bool uiButtons::canPause() const {
  return !pausing_ && comflachecked && failflagchecked && !(pauseDia && pauseDia->activeSelf());
}

void uiButtons::pause() {
  if (!canPause()) return;
  pausing_ = true;
  p::setListenerVolume(0);
  setActive(advertisementpannel, true);
  startRoutine(DelayP());
}

Routine uiButtons::DelayP() {
  p::showInterstitial();
  co_await engine::core::seconds(2);
  setActive(advertisementpannel, false);
  showResultBanners();
  // Time stops only here, after the wait and just before the dialog opens; until then the game
  // keeps running behind the advertisement panel.
  p::setTimeScale(0);
  setActive(pauseDia, true);
}

void uiButtons::resume() {
  // Without this reset canPause() would refuse every later pause in the same level.
  pausing_ = false;
  closePause();
  p::hideBanner(Corner::TopLeft);
}

void uiButtons::restart() {
  reloadLevel();
  p::hideBanner(Corner::BottomLeft);
  p::hideBanner(Corner::TopLeft);
}

void uiButtons::next() {
  goOn(game::menus::LevelSelection::LevelNo, "CurrentLevels", advertisementpannel);
  // The scene is loaded two seconds later by the routine, so goOn() has already run when
  // "gameScene" starts again.
  startRoutine(nextLoaing());
}

Routine uiButtons::nextLoaing() {
  p::showBanner(Corner::BottomLeft);
  p::showBanner(Corner::BottomRight);
  co_await engine::core::seconds(2);
  p::loadScene("gameScene");
}

void uiButtons::levels() { leaveTo("LevelSelection"); }

void uiButtons::tiltt() { btns(); }

// A level counts as having content only if it is within 0 to 9 and its slot in Levels is not null;
// a list that is too short or has a gap gives false.
bool uiButtons::levelHasContent(int level) const {
  if (level < 0 || level > kLastLevel) return false;
  auto l = static_cast<size_t>(level);
  return l < Levels.size() && Levels[l] != nullptr;
}

void uiButtons::showResultBanners() {
  p::showBanner(Corner::TopLeft);
  p::showBanner(Corner::TopRight);
  p::showBanner(Corner::BottomLeft);
}

// Declared a friend of uiButtons, which lets it take the addresses of the private routines. The
// strings are the names under which the registry knows each member, so renaming one here breaks
// whatever looks it up by that name.
void registerLevelController() {
  engine::core::registry().addConstant("uiButtons.lastLevel", uiButtons::kLastLevel);
  engine::core::registry()
      .add<uiButtons>("uiButtons")
      .field("SelectedBike", &uiButtons::SelectedBike)
      .field("comflachecked", &uiButtons::comflachecked)
      .field("failflagchecked", &uiButtons::failflagchecked)
      .field("bike", &uiButtons::bike)
      .field("Levels", &uiButtons::Levels)
      .field("_Position", &uiButtons::_Position)
      .field("compDia", &uiButtons::compDia)
      .field("failedDia", &uiButtons::failedDia)
      .field("pauseDia", &uiButtons::pauseDia)
      .field("advertisementpannel", &uiButtons::advertisementpannel)
      .field("tilt", &uiButtons::tilt)
      .field("buttons", &uiButtons::buttons)
      .field("streeng", &uiButtons::streeng)
      .field("audioSour", &uiButtons::audioSour)
      .field("audioClick", &uiButtons::audioClick)
      .field("nextButton", &uiButtons::nextButton)
      .field("pauseButton", &uiButtons::pauseButton)
      .field("controlStyles", &uiButtons::controlStyles)
      .field("stopPanels", &uiButtons::stopPanels)
      .field("failReasonText", &uiButtons::failReasonText)
      .op("pause", &uiButtons::pause)
      .op("resume", &uiButtons::resume)
      .op("restart", &uiButtons::restart)
      .op("next", &uiButtons::next)
      .op("levels", &uiButtons::levels)
      .op("main", &uiButtons::main)
      .op("btns", &uiButtons::btns)
      .op("tiltt", &uiButtons::tiltt)
      .op("strng", &uiButtons::strng)
      .op("beepUp", &uiButtons::beepUp)
      .op("beepDown", &uiButtons::beepDown)
      .op("complDia", &uiButtons::complDia)
      .op("FailDia", &uiButtons::FailDia)
      .op("offRoute", &uiButtons::offRoute)
      .routine("DelayC", &uiButtons::DelayC)
      .routine("DelayF", &uiButtons::DelayF)
      .routine("DelayP", &uiButtons::DelayP)
      .routine("nextLoaing", &uiButtons::nextLoaing);
  // The three result statics are registered with the same starting values as their initialisers in
  // the class: both flags false and no reason.
  engine::core::statics().add("uiButtons.completFlag", &uiButtons::completFlag, false);
  engine::core::statics().add("uiButtons.failFlag", &uiButtons::failFlag, false);
  engine::core::statics().add("uiButtons.failReason", &uiButtons::failReason, std::string());
}

}  // namespace game::transport
