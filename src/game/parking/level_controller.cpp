/*
 * Sets up one parking level and then handles its outcome and its buttons. On awake the stored
 * vehicle number picks the vehicle, and the run-wide LevelNo1 picks scenery, content and start
 * point. Completion, failure and pause follow one pattern: show the advertisement panel, wait in a
 * routine, then replace the panel with the dialog, an interstitial and a bottom left banner.
 * Results leave the scene as stored integers, and the next level starts by loading the same scene
 * again with a new level number.
 */
#include "game/parking/level_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/level_sel_parking.hpp"
#include "game/platform/platform.hpp"
#include "game/state/counters.hpp"

namespace game::parking {

namespace p = game::platform;
using game::menus::LevelSelParking;
using p::Corner;

void uiButtonsParking::awake() {
  comflachecked = true;
  // DelayP leaves the scale at 0 and a level begun like that would stand still; other scales are
  // kept.
  if (p::timeScale() == 0) p::setTimeScale(1);
  p::applySoundSwitch();
  // The vehicle must be switched on first, because setUpLevel looks for the active "Player" object
  // to place.
  selectVehicle();
  setUpLevel(LevelSelParking::LevelNo1);
}

void uiButtonsParking::selectVehicle() {
  int v = p::getInt("VehicleNo");
  // Five vehicles, 0 to 4. Any other stored number switches none on and leaves SelectedBike as it
  // was, which setUpLevel then uses as its fallback.
  if (v < 0 || v > 4) return;
  setActive(entry(bike, v), true);
  SelectedBike = v;
}

void uiButtonsParking::setUpLevel(int level) {
  // Levels count from 1 and the lists from 0. LevelNo1 is 0 until a level is chosen, and then
  // nothing is set up.
  if (level < 1 || level > kLevels) return;
  int i = level - 1;
  // Fifteen levels share five sceneries in turn: level 7 gives i = 6, so scenery 1 with content
  // and start point 6, the same scenery as levels 2 and 12.
  setActive(entry(enviroment, i % kEnvironments), true);
  setActive(entry(Levels, i), true);
  GameObject* start = entry(position, i);
  // Without a start point the vehicle stays where the scene put it and the remaining steps are
  // skipped.
  if (!start) return;
  // The active vehicle first, then the selected entry: with no vehicle chosen the
  // still inactive first entry is moved, as the scene set it up.
  if (GameObject* player = scene().findWithTag("Player")) p::placeAt(*player, *start);
  if (GameObject* selected = entry(bike, SelectedBike)) p::placeAt(*selected, *start);
  // Level 15 is the last, so there is nothing for Next to open.
  if (level == kLevels) setActive(btnNext, false);
}

void uiButtonsParking::start() {
  p::applySoundSwitch();
  // Bottom right may still show from nextLoaing and bottom left from a dialog of the previous run,
  // so both are cleared before play.
  p::hideBanner(Corner::BottomRight);
  p::hideBanner(Corner::BottomLeft);
}

void uiButtonsParking::complDia() {
  hidePlayControls();
  setActive(advertisementpannel, true);
  // Stored before the wait, so the completion is kept even if the scene is left during it. The
  // number is lowered by one: finishing level 3 writes the "LevelParking" key for 2.
  p::setInt(p::key("LevelParking", game::state::lowered(LevelSelParking::LevelNo1)), 1);
  startRoutine(DelayC());
}

Routine uiButtonsParking::DelayC() {
  co_await engine::core::seconds(1);
  setActive(advertisementpannel, false);
  setActive(compDia, true);
  // The reward is paid here, after the wait, and not in complDia. The sum saturates: 1000 becomes
  // 1200, while a total near the integer limit stops there instead of overflowing.
  p::setInt("TotalCash", game::state::saturatingAdd(p::getInt("TotalCash"), kReward));
  p::showInterstitial();
  p::showBanner(Corner::BottomLeft);
}

// Unlike complDia this stores nothing, so a failed level changes neither progress nor cash.
void uiButtonsParking::FailDia() {
  hidePlayControls();
  setActive(advertisementpannel, true);
  startRoutine(DelayF());
}

Routine uiButtonsParking::DelayF() {
  co_await engine::core::seconds(1);
  setActive(advertisementpannel, false);
  // The text passed in is used when no reason was recorded. It is set before the dialog is
  // switched on, so the dialog opens with its reason in place.
  showFailReason("The bus did not park");
  setActive(failedDia, true);
  p::showInterstitial();
  p::showBanner(Corner::BottomLeft);
}

void uiButtonsParking::pause() {
  setActive(advertisementpannel, true);
  startRoutine(DelayP());
}

Routine uiButtonsParking::DelayP() {
  co_await engine::core::seconds(2);
  setActive(advertisementpannel, false);
  setActive(pauseDia, true);
  // Time stops only after the two-second wait, so the level keeps running between the button press
  // and the dialog.
  p::setTimeScale(0);
  p::showInterstitial();
  p::showBanner(Corner::BottomLeft);
}

void uiButtonsParking::resume() { closePause(); }

void uiButtonsParking::restart() {
  setActive(loading, true);
  reloadLevel();
  p::hideBanner(Corner::BottomLeft);
}

// The level number has to be moved on before the scene loads, because awake reads LevelNo1 to
// decide what to set up. "CurrentLevelsP" is the key the vehicle's handler compares with when it
// counts opened levels.
void uiButtonsParking::next() {
  goOn(LevelSelParking::LevelNo1, "CurrentLevelsP", loading);
  startRoutine(nextLoaing());
}

// The banner comes after 1 s and the scene after 3 s in all, with the loading object covering the
// wait.
Routine uiButtonsParking::nextLoaing() {
  co_await engine::core::seconds(1);
  p::showBanner(Corner::BottomRight);
  co_await engine::core::seconds(2);
  p::loadScene("gameParking");
}

void uiButtonsParking::levels() {
  // While paused the scale is 0, and it would otherwise be carried into the level list.
  p::setTimeScale(1);
  leaveTo("LevelSelParking");
}

// Stores the choice as well as applying it, since awake and start go by the stored switch. As in
// the hub, musicoff is the button seen while sound is on.
void uiButtonsParking::musicOnn() {
  p::setInt("Sound", 1);
  setActive(musicoff, true);
  setActive(musicon, false);
  p::setListenerVolume(1);
}

void uiButtonsParking::musicOfff() {
  p::setInt("Sound", 0);
  setActive(musicoff, false);
  setActive(musicon, true);
  p::setListenerVolume(0);
}

void registerLevelController() {
  engine::core::registry()
      .add<uiButtonsParking>("uiButtonsParking")
      .field("SelectedBike", &uiButtonsParking::SelectedBike)
      .field("comflachecked", &uiButtonsParking::comflachecked)
      .field("failflagchecked", &uiButtonsParking::failflagchecked)
      .field("bike", &uiButtonsParking::bike)
      .field("enviroment", &uiButtonsParking::enviroment)
      .field("Levels", &uiButtonsParking::Levels)
      .field("position", &uiButtonsParking::position)
      .field("compDia", &uiButtonsParking::compDia)
      .field("failedDia", &uiButtonsParking::failedDia)
      .field("failReasonText", &uiButtonsParking::failReasonText)
      .field("pauseDia", &uiButtonsParking::pauseDia)
      .field("advertisementpannel", &uiButtonsParking::advertisementpannel)
      .field("loading", &uiButtonsParking::loading)
      .field("btnNext", &uiButtonsParking::btnNext)
      .field("tilt", &uiButtonsParking::tilt)
      .field("buttons", &uiButtonsParking::buttons)
      .field("streeng", &uiButtonsParking::streeng)
      .field("musicon", &uiButtonsParking::musicon)
      .field("musicoff", &uiButtonsParking::musicoff)
      .field("audioSour", &uiButtonsParking::audioSour)
      .field("audioClick", &uiButtonsParking::audioClick)
      .field("pauseButton", &uiButtonsParking::pauseButton)
      .field("controlStyles", &uiButtonsParking::controlStyles)
      .op("pause", &uiButtonsParking::pause)
      .op("resume", &uiButtonsParking::resume)
      .op("restart", &uiButtonsParking::restart)
      .op("next", &uiButtonsParking::next)
      .op("levels", &uiButtonsParking::levels)
      .op("main", &uiButtonsParking::main)
      .op("btns", &uiButtonsParking::btns)
      .op("strng", &uiButtonsParking::strng)
      .op("beepUp", &uiButtonsParking::beepUp)
      .op("beepDown", &uiButtonsParking::beepDown)
      .op("musicOnn", &uiButtonsParking::musicOnn)
      .op("musicOfff", &uiButtonsParking::musicOfff)
      .op("complDia", &uiButtonsParking::complDia)
      .op("FailDia", &uiButtonsParking::FailDia)
      .op("offRoute", &uiButtonsParking::offRoute)
      .routine("DelayC", &uiButtonsParking::DelayC)
      .routine("DelayF", &uiButtonsParking::DelayF)
      .routine("DelayP", &uiButtonsParking::DelayP)
      .routine("nextLoaing", &uiButtonsParking::nextLoaing);
  // The scene generator lays as many levels and scenery sets as the controller sets up.
  engine::core::registry().addConstant("uiButtonsParking.levels", uiButtonsParking::kLevels);
  engine::core::registry().addConstant("uiButtonsParking.environments", uiButtonsParking::kEnvironments);
  engine::core::registry().addConstant("uiButtonsParking.reward", uiButtonsParking::kReward);
  // The flags and the reason are static and outlive the scene's objects. The last argument repeats
  // each one's initial value in the class, so change both together.
  engine::core::statics().add("uiButtonsParking.completFlag", &uiButtonsParking::completFlag, false);
  engine::core::statics().add("uiButtonsParking.failFlag", &uiButtonsParking::failFlag, false);
  engine::core::statics().add("uiButtonsParking.failReason", &uiButtonsParking::failReason, std::string());
}

}  // namespace game::parking
