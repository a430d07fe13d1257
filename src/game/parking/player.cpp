/*
 * Turns what the parking vehicle touches into hits, marker icons and the level's outcome. Triggers
 * and collisions end in the static flags of uiButtonsParking, which the level controller polls, so
 * this class never opens a dialog itself. The active state of the four marker icons doubles as the
 * record of which markers were reached. Hits are counted down in the static Cont, and update
 * redraws the meter from it every frame.
 */
#include "game/parking/player.hpp"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/parking/fail_volume.hpp"
#include "game/parking/level_controller.hpp"
#include "game/platform/platform.hpp"
#include "game/state/counters.hpp"

namespace game::parking {

namespace p = game::platform;

namespace {
// An icon that is not wired counts as not reached, so all four must be set for a level to be
// completed.
bool activeInScene(const GameObject* object) { return object && object->activeInHierarchy(); }

bool isObstacle(const std::string& tag) { return tag == "obstacle" || tag == "obstacles"; }
}  // namespace

// Cont is static and would otherwise carry the hits of the last level into this one.
void Player::start() { Cont = 3; }

void Player::update() {
  showHitsLeft();
  // The banner sits above the HUD panels, so it goes once the level is decided.
  if (uiButtonsParking::completFlag || uiButtonsParking::failFlag) setActive(parkingimageslider, false);
}

void Player::showHitsLeft() {
  if (hitsLeftText) {
    std::string shown = "Hits left: " + std::to_string(std::max(Cont, 0));
    // Runs every frame, so the label is written only when its text really changes.
    if (hitsLeftText->text != shown) hitsLeftText->text = shown;
  }
  auto* fill = fillarea ? fillarea->getComponent<engine::ui::Image>() : nullptr;
  // Outside 1 to 3 the bar and its colour keep their last state; the number above has already been
  // updated.
  if (Cont < 1 || Cont > 3) return;
  if (HealthBarslider) HealthBarslider->setValue(static_cast<float>(Cont));
  if (!fill) return;
  // Yellow with two hits left and red with one; with three the fill keeps the colour the scene
  // gave it.
  if (Cont == 2) fill->color = {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
  if (Cont == 1) fill->color = {1, 0, 0, 1};
}

// A kinematic body no longer answers to forces, so the vehicle stops where the level was decided.
void Player::freeze() { p::setKinematic(gameObject(), true); }

void Player::playHitSound() {
  if (m_MyAudioSource) m_MyAudioSource->play();
}

// The third hit fails the level; later ones only count on.
void Player::hit() {
  // Tested before lowering: hits take Cont from 3 to 2 to 1, and the third finds 1, fails the
  // level and leaves 0. Later hits find another value and skip this block.
  if (Cont == 1) {
    freeze();
    // The first failure keeps its reason; a later one must not replace what the dialog will say.
    if (!uiButtonsParking::failFlag) uiButtonsParking::failReason = "Three hits";
    uiButtonsParking::failFlag = true;
  }
  Cont = game::state::lowered(Cont);
}

void Player::markerReached(const char* tag, GameObject* reached, GameObject* unreached) {
  p::log(tag);
  setActive(reached, true);
  setActive(unreached, false);
}

bool Player::allMarkersReached() const {
  return activeInScene(cubeupicon) && activeInScene(cubedownicon) && activeInScene(cubelefticon) &&
         activeInScene(cuberighticon);
}

void Player::onTriggerEnter(GameObject& other) {
  const std::string& tag = other.tag;
  if (tag == "Fail") {
    freeze();
    if (!uiButtonsParking::failFlag) uiButtonsParking::failReason = failReasonOf(other);
    uiButtonsParking::failFlag = true;
  } else if (tag == "park") {
    freeze();
    int opened = p::getInt("LevelOpensP");
    // Entering "park" counts an opened level but does not complete this one. With both values at
    // 2, 2 < 3 stores 3; entering again compares 3 < 3 and stores nothing, so repeated entries do
    // not open more.
    if (opened < game::state::raised(p::getInt("CurrentLevelsP")))
      p::setInt("LevelOpensP", game::state::raised(opened));
  } else if (isObstacle(tag)) {
    playHitSound();
    hit();
  } else if (tag == "cubeup") {
    markerReached("cubeup", cubeupicon, cubeupiconred);
  } else if (tag == "cubedown") {
    p::log("cubedown");
    // This marker also switches on parkingimage, which is why it does not go through
    // markerReached.
    setActive(parkingimage, true);
    setActive(cubedownicon, true);
    setActive(cubedowniconred, false);
  } else if (tag == "cuberight") {
    markerReached("cuberight", cuberighticon, cuberighticonred);
  } else if (tag == "cubeleft") {
    markerReached("cubeleft", cubelefticon, cubelefticonred);
  }
  // Every entry tests the markers again, so each one after the fourth starts another wait.
  if (allMarkersReached()) {
    setActive(cubeupiconred, false);
    setActive(cubedowniconred, false);
    setActive(cubelefticonred, false);
    setActive(cuberighticonred, false);
    startRoutine(delayinpark());
    // Stays up during the wait; update takes it down once either flag is raised.
    setActive(parkingimageslider, true);
  }
}

Routine Player::delayinpark() {
  co_await engine::core::seconds(2);
  p::log("completelevelpark");
  uiButtonsParking::completFlag = true;
}

void Player::onCollisionEnter(const engine::core::Collision& collision) {
  if (!collision.other) return;
  GameObject& other = *collision.other;
  if (isObstacle(other.tag)) {
    auto children = other.children();
    // Only the obstacle's first child is switched on, so the order of its children matters.
    if (!children.empty()) children.front()->setActive(true);
    playHitSound();
    hit();
  } else if (other.tag == "damage" || other.tag == "TrafficCar") {
    // These cost a hit like an obstacle does, but without the sound and without touching the other
    // object's children.
    hit();
  }
}

void registerPlayer() {
  engine::core::registry()
      .add<Player>("Player")
      .field("HealthBarslider", &Player::HealthBarslider)
      .field("fillarea", &Player::fillarea)
      .field("hitsLeftText", &Player::hitsLeftText)
      .field("cubeupicon", &Player::cubeupicon)
      .field("cubedownicon", &Player::cubedownicon)
      .field("cuberighticon", &Player::cuberighticon)
      .field("cubelefticon", &Player::cubelefticon)
      .field("cubeupiconred", &Player::cubeupiconred)
      .field("cubedowniconred", &Player::cubedowniconred)
      .field("cuberighticonred", &Player::cuberighticonred)
      .field("cubelefticonred", &Player::cubelefticonred)
      .field("parkingimage", &Player::parkingimage)
      .field("parkingimageslider", &Player::parkingimageslider)
      .field("m_MyAudioSource", &Player::m_MyAudioSource)
      .routine("delayinpark", &Player::delayinpark);
  // The 3 here, in start and in the class must agree, and showHitsLeft takes it as the top of the
  // meter's range.
  engine::core::statics().add("Player.Cont", &Player::Cont, 3);
}

}  // namespace game::parking
