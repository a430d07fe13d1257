// uiButtonsParking: the level controller of "gameParking". It puts the chosen vehicle on
// the level's start point with the level's content and environment, polls the
// completion and failure flags every frame, pays the completion reward, and owns the
// buttons of the parking HUD and its dialogs.
#pragma once

#include <string>
#include <vector>

#include "game/level/level_controller.hpp"

namespace game::parking {

using engine::core::GameObject;
using engine::core::Routine;

class uiButtonsParking : public game::level::LevelController {
 public:
  static constexpr int kLevels = 15;
  static constexpr int kEnvironments = 5;
  static constexpr int kReward = 200;

  // Raised by the vehicle's handler; cleared only by the exit buttons.
  static inline bool completFlag = false;
  static inline bool failFlag = false;
  // Why the level failed, for the failure dialog; empty says the bus did not park.
  static inline std::string failReason;

  uiButtonsParking() : LevelController({completFlag, failFlag, failReason}) {}

  std::vector<GameObject*> enviroment;
  std::vector<GameObject*> position;
  GameObject* loading = nullptr;
  GameObject* btnNext = nullptr;
  GameObject* musicon = nullptr;
  GameObject* musicoff = nullptr;

  void awake() override;
  void start() override;

  void pause();
  void resume();
  void restart();
  void next();
  void levels();
  void musicOnn();
  void musicOfff();
  void complDia() override;
  void FailDia() override;

 private:
  friend void registerLevelController();
  Routine DelayC();
  Routine DelayF();
  Routine DelayP();
  Routine nextLoaing();
  void selectVehicle();
  void setUpLevel(int level);
};

void registerLevelController();

}  // namespace game::parking
