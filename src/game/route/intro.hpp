// Intro: the short tutorial at the start of the first route level (and so of every
// race entered from the menu): an opening view, then four hint pictures of 1.5 s each,
// before the driving camera takes over. Skip hands over to the driving camera at once.
#pragma once

#include "engine/core/component.hpp"

namespace game::route {

using engine::core::GameObject;
using engine::core::Routine;

class Intro : public engine::core::Component {
 public:
  static constexpr double kStep = 1.5;

  GameObject* Introimages = nullptr;
  GameObject* skipBtn = nullptr;
  GameObject* RaceIntro = nullptr;
  GameObject* BrakeIntro = nullptr;
  GameObject* LeftIntro = nullptr;
  GameObject* GearIntro = nullptr;
  GameObject* RigCamera = nullptr;
  GameObject* Camera = nullptr;
  GameObject* startscene = nullptr;

  void start() override;
  void Skip();

 private:
  friend void registerIntro();
  Routine RaceCall();
  void showHint(GameObject* hint);
};

void registerIntro();

}  // namespace game::route
