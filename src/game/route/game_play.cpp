/*
 * Prepares the scene from run-wide choices (MainMenu::LevelNo, MainMenu::multiplyr and the
 * garage's BusIndex), then serves button presses and results until another scene is loaded. Each
 * frame it advances the boarding bar and exchanges flags with PlayerScript, which learns through
 * completelvl that the bar was filled. Results go through endPlay() first, then a routine that
 * shows the covering panel, waits and opens the panel that fits the mode. Restart and Next work by
 * reloading the scene, so that start() reads the static choices afresh.
 */
#include "game/route/game_play.hpp"

#include <charconv>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/garage.hpp"
#include "game/level/hide_controls.hpp"
#include "game/platform/platform.hpp"
#include "game/route/alignment.hpp"
#include "game/route/main_menu.hpp"
#include "game/route/station.hpp"
#include "game/vehicle/driving_controls.hpp"

namespace game::route {

namespace p = game::platform;
using engine::core::seconds;

namespace {

// A number as the log prints it: the shortest text that reads back the same ("1", "0.1").
std::string plainNumber(float v) {
  char buf[32];
  // The shortest form of a float fits well inside 32 characters. to_chars writes no terminating
  // zero, so the string is built from the range up to end.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

// Gives null for an index outside the list as well as for an empty slot, so callers need one test.
// The sign is checked before the cast, which would turn -1 into a huge index.
GameObject* entry(const std::vector<GameObject*>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void GamePlay::start() {
  Instance = this;
  // Normal speed is set explicitly, so the run does not depend on the scale in force when the
  // scene was entered.
  p::setTimeScale(1);
  if (MainMenu::multiplyr)
    setUpRace();
  else
    setUpLevel(MainMenu::LevelNo);
  setUpBus(game::garage::garage::BusIndex);
  placePlayers();
}

void GamePlay::setUpRace() {
  setActive(Busai, true);
  if (BUSAI) p::setKinematic(*BUSAI, true);
  setActive(MultiPlayerLvl, true);
  setActive(Map, true);
  setActive(LevlText, false);
  // Started by name, which must match the routine name given in registerGamePlay().
  startRoutine("AIBUS");
}

void GamePlay::setUpLevel(int level) {
  // Valid indices are 0 to 15. The label counts from 1, so index 15 reads "Level No: 16".
  GameObject* content = level >= 0 && level <= kLastLevel ? entry(levels, level) : nullptr;
  if (!content) {
    p::log("Route level " + std::to_string(level) + " has no content here: the level is not set up");
    return;
  }
  content->setActive(true);
  if (lvlText) lvlText->text = "Level No: " + std::to_string(level + 1);
}

void GamePlay::setUpBus(int bus) {
  if (bus < 0 || bus > kLastBus || !entry(Bus, bus)) {
    p::log("Route bus " + std::to_string(bus) + " is not one of the fleet: the bus is not set up");
    return;
  }
  // Entry 0 goes off before the chosen bus goes on. In the reverse order, choosing bus 0 would
  // leave it switched off.
  setActive(entry(Bus, 0), false);
  setActive(entry(Bus, bus), true);
  setActive(entry(camerabtn, bus), true);
}

void GamePlay::placePlayers() {
  GameObject* spot = scene().find("Buspos");
  if (!spot) {
    p::log("The route level has no object named Buspos: the buses stay where they are");
    return;
  }
  // All five entries are moved to the spot, not just the chosen one, so this does not depend on
  // the bus index; empty slots are skipped.
  for (int i = 0; i <= kLastBus; ++i)
    if (GameObject* bus = entry(Player, i)) p::placeAt(*bus, *spot);
}

void GamePlay::update() {
  fillBoardingBar();
  p::log("Time: " + plainNumber(p::timeScale()));
}

void GamePlay::fillBoardingBar() {
  if (!fillBar) return;
  // At 0.3 per second an empty bar needs about 3.3 s of uninterrupted boarding to fill.
  if (PlayerScript::isTrigger)
    fillBar->setFillAmount(fillBar->fillAmount() + kBarPerSecond * engine::core::time().deltaTime());
  // The exact comparison needs the image to hold its amount at 1; a value such as 1.002 would not
  // match.
  if (fillBar->fillAmount() == 1.0f) {
    PlayerScript::completelvl = true;
    PlayerScript::isTrigger = false;
  }
  // Progress is not kept: the bar empties when boarding is interrupted, and also in the same frame
  // in which it fills, since isTrigger was just cleared.
  if (!PlayerScript::isTrigger) fillBar->setFillAmount(0);
}

void GamePlay::onDestroy() {
  // Another manager may already have put itself in Instance, and destroying this one must not
  // clear that pointer.
  if (Instance == this) Instance = nullptr;
}

void GamePlay::playClick() {
  if (auto* click = getComponent<engine::audio::AudioSource>()) click->play();
}

void GamePlay::Pause() {
  playClick();
  startRoutine(loadPaused());
}

Routine GamePlay::loadPaused() {
  // The scale drops to a tenth, not to zero, so game time still creeps forward until Resume() or a
  // scene change sets it back to 1.
  p::setTimeScale(kPausedTimeScale);
  setActive(loadingAdsPanel, true);
  co_await seconds(0.2);
  setActive(loadingAdsPanel, false);
  setActive(pausePanel, true);
}

void GamePlay::Resume() {
  playClick();
  p::setTimeScale(1);
  setActive(pausePanel, false);
}

void GamePlay::Restart() {
  playClick();
  p::setTimeScale(1);
  // LevelNo is left alone, so the reloaded scene sets up the same level again.
  p::loadScene(p::activeBuildIndex());
}

void GamePlay::Menu() {
  playClick();
  p::setTimeScale(1);
  p::loadScene(0);
}

void GamePlay::Next() {
  playClick();
  p::setTimeScale(1);
  // LevelNo is static and survives the reload: from 14 it becomes 15 and the scene loads again,
  // while at 15 it stays and scene 0 opens instead.
  if (MainMenu::LevelNo < kLastLevel) {
    ++MainMenu::LevelNo;
    p::loadScene(p::activeBuildIndex());
  } else {
    p::loadScene(0);
  }
}

// Nothing under a result panel is left to drive or press.
void GamePlay::endPlay() {
  // offRoute() reads this flag and does nothing once a result has been set going.
  ended_ = true;
  game::level::hideDrivingControls();
  setActive(pauseButton, false);
  setActive(steeringSchemeButton, false);
  for (GameObject* b : camerabtn) setActive(b, false);
}

void GamePlay::LevelComplete() {
  endPlay();
  p::setTimeScale(1);
  startRoutine(loadComplete());
}

Routine GamePlay::loadComplete() {
  setActive(loadingAdsPanel, true);
  co_await seconds(3);
  setActive(loadingAdsPanel, false);
  // The mode is read after the 3 s wait, when the panel is due.
  setActive(MainMenu::multiplyr ? CompletePanel : levelCompletePanel, true);
}

void GamePlay::LevelFail() {
  endPlay();
  p::setTimeScale(1);
  startRoutine(loadFail());
}

void GamePlay::offRoute() {
  // Leaving the route after the level is decided must not start a second result over the first.
  if (ended_) return;
  if (GameObject* bus = scene().findWithTag("Player")) p::setKinematic(*bus, true);
  p::setListenerVolume(0);
  if (failReasonText) failReasonText->text = "Off the route";
  // Has to be set before the failure panel is chosen, because loadFail() reads it to show
  // levelFailPanel even in a race.
  offRoute_ = true;
  LevelFail();
}

Routine GamePlay::loadFail() {
  setActive(loadingAdsPanel, true);
  co_await seconds(2);
  setActive(loadingAdsPanel, false);
  setActive(MainMenu::multiplyr && !offRoute_ ? AIfailPanel : levelFailPanel, true);
}

// The three pictures take one second each and a further 2 s follow, so Busai is released 5 s after
// the start.
Routine GamePlay::AIBUS() {
  setActive(no1, true);
  co_await seconds(1);
  setActive(no1, false);
  setActive(no2, true);
  co_await seconds(1);
  setActive(no1, false);
  setActive(no2, false);
  setActive(no3, true);
  co_await seconds(1);
  setActive(no1, false);
  setActive(no2, false);
  setActive(no3, false);
  co_await seconds(2);
  if (Busai) p::setKinematic(*Busai, false);
}

// Steps through the stored values 0, 1, 2 and back to 0, saving the new value and applying its
// scheme: 1 is the steering wheel, 2 the touch buttons, 0 tilt. A stored value outside this range
// changes nothing.
void GamePlay::ChangeControl() {
  int stored = p::getInt("control");
  if (stored == 0) {
    p::setInt("control", 1);
    game::vehicle::selectSteeringScheme(game::vehicle::kSteeringWheel);
    p::log("Switch Control");
  } else if (stored == 1) {
    p::setInt("control", 2);
    game::vehicle::selectSteeringScheme(game::vehicle::kTouchButtons);
  } else if (stored == 2) {
    p::setInt("control", 0);
    game::vehicle::selectSteeringScheme(game::vehicle::kTilt);
  }
}

// Being a friend of the class lets this function name the private routines.
void registerGamePlay() {
  engine::core::registry()
      .add<GamePlay>("GamePlay")
      .field("AIfailPanel", &GamePlay::AIfailPanel)
      .field("no1", &GamePlay::no1)
      .field("no2", &GamePlay::no2)
      .field("no3", &GamePlay::no3)
      .field("Map", &GamePlay::Map)
      .field("LevlText", &GamePlay::LevlText)
      .field("BUSAI", &GamePlay::BUSAI)
      .field("Busai", &GamePlay::Busai)
      .field("pausePanel", &GamePlay::pausePanel)
      .field("levelFailPanel", &GamePlay::levelFailPanel)
      .field("levelCompletePanel", &GamePlay::levelCompletePanel)
      .field("loadingAdsPanel", &GamePlay::loadingAdsPanel)
      .field("CompletePanel", &GamePlay::CompletePanel)
      .field("MultiPlayerLvl", &GamePlay::MultiPlayerLvl)
      .field("Player", &GamePlay::Player)
      .field("levels", &GamePlay::levels)
      .field("Bus", &GamePlay::Bus)
      .field("camerabtn", &GamePlay::camerabtn)
      .field("lvlText", &GamePlay::lvlText)
      .field("fillBar", &GamePlay::fillBar)
      .field("failReasonText", &GamePlay::failReasonText)
      .field("pauseButton", &GamePlay::pauseButton)
      .field("steeringSchemeButton", &GamePlay::steeringSchemeButton)
      .op("Pause", &GamePlay::Pause)
      .op("Resume", &GamePlay::Resume)
      .op("Restart", &GamePlay::Restart)
      .op("Menu", &GamePlay::Menu)
      .op("Next", &GamePlay::Next)
      .op("ChangeControl", &GamePlay::ChangeControl)
      .op("LevelComplete", &GamePlay::LevelComplete)
      .op("LevelFail", &GamePlay::LevelFail)
      .op("offRoute", &GamePlay::offRoute)
      .routine("loadPaused", &GamePlay::loadPaused)
      .routine("loadComplete", &GamePlay::loadComplete)
      .routine("loadFail", &GamePlay::loadFail)
      .routine("AIBUS", &GamePlay::AIBUS);
  engine::core::statics().addReference("GamePlay.Instance", &GamePlay::Instance);
}

}  // namespace game::route
