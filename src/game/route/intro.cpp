/*
 * Runs a timed sequence of views and hints when the level index is 0, by switching objects on and
 * off. RaceCall() drives it and uses showHint() to keep one hint visible at a time, while Skip()
 * sets the closing state directly.
 */
#include "game/route/intro.hpp"

#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"
#include "game/route/alignment.hpp"
#include "game/route/main_menu.hpp"

namespace game::route {

using engine::core::seconds;

void Intro::start() {
  if (MainMenu::LevelNo == 0) startRoutine("RaceCall");
}

// Shows the given hint and hides the other three; null, passed at the end of RaceCall(), is meant
// to leave none showing.
void Intro::showHint(GameObject* hint) {
  for (GameObject* h : {RaceIntro, BrakeIntro, LeftIntro, GearIntro}) setActive(h, h == hint);
}

// One opening step and four hints of 1.5 s each bring the camera handover 7.5 s after the start.
Routine Intro::RaceCall() {
  game::platform::log("55");
  setActive(skipBtn, true);
  setActive(startscene, true);
  setActive(RigCamera, false);
  co_await seconds(kStep);
  // Each hint is read from its field when it is due, not kept across the wait.
  for (GameObject* Intro::*hint : {&Intro::RaceIntro, &Intro::BrakeIntro, &Intro::LeftIntro, &Intro::GearIntro}) {
    showHint(this->*hint);
    co_await seconds(kStep);
  }
  setActive(skipBtn, false);
  setActive(RigCamera, true);
  setActive(Camera, false);
  showHint(nullptr);
}

// Does not stop RaceCall() itself. The routine's last steps give both cameras and the button the
// same state as here, so its later end does not undo the skip.
void Intro::Skip() {
  setActive(startscene, false);
  setActive(RigCamera, true);
  setActive(Camera, false);
  setActive(Introimages, false);
  setActive(skipBtn, false);
}

void registerIntro() {
  engine::core::registry()
      .add<Intro>("Intro")
      .field("Introimages", &Intro::Introimages)
      .field("skipBtn", &Intro::skipBtn)
      .field("RaceIntro", &Intro::RaceIntro)
      .field("BrakeIntro", &Intro::BrakeIntro)
      .field("LeftIntro", &Intro::LeftIntro)
      .field("GearIntro", &Intro::GearIntro)
      .field("RigCamera", &Intro::RigCamera)
      .field("Camera", &Intro::Camera)
      .field("startscene", &Intro::startscene)
      .op("Skip", &Intro::Skip)
      .routine("RaceCall", &Intro::RaceCall);
}

}  // namespace game::route
