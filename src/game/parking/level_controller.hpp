// uiButtonsParking: the level controller of "gameParking". It puts the chosen vehicle on
// the level's start point with the level's content and environment, polls the
// completion and failure flags every frame, pays the completion reward, and owns the
// buttons of the parking HUD and its dialogs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Text;
}

namespace game::parking {

using engine::core::GameObject;
using engine::core::Routine;

class uiButtonsParking : public engine::core::Component {
 public:
  static constexpr int kLevels = 15;
  static constexpr int kEnvironments = 5;
  static constexpr int kReward = 200;

  // Raised by the vehicle's handler; cleared only by the exit buttons.
  static inline bool completFlag = false;
  static inline bool failFlag = false;
  // Why the level failed, for the failure dialog; empty says the bus did not park.
  static inline std::string failReason;

  int SelectedBike = 0;
  bool comflachecked = true;
  bool failflagchecked = true;

  std::vector<GameObject*> bike;
  std::vector<GameObject*> enviroment;
  std::vector<GameObject*> Levels;
  std::vector<GameObject*> position;
  GameObject* compDia = nullptr;
  GameObject* failedDia = nullptr;
  GameObject* pauseDia = nullptr;
  GameObject* advertisementpannel = nullptr;
  GameObject* loading = nullptr;
  GameObject* btnNext = nullptr;
  GameObject* tilt = nullptr;
  GameObject* buttons = nullptr;
  GameObject* streeng = nullptr;
  GameObject* musicon = nullptr;
  GameObject* musicoff = nullptr;
  GameObject* audioSour = nullptr;
  engine::audio::AudioSource* audioClick = nullptr;
  engine::ui::Text* failReasonText = nullptr;

  void awake() override;
  void start() override;
  void update() override;

  void pause();
  void resume();
  void restart();
  void next();
  void levels();
  void main();
  void btns();
  void strng();
  void beepUp();
  void beepDown();
  void musicOnn();
  void musicOfff();
  void complDia();
  void FailDia();
  // The bus left the lot or turned over: it stops and the level fails, saying so.
  void offRoute();

 private:
  friend void registerLevelController();
  Routine DelayC();
  Routine DelayF();
  Routine DelayP();
  Routine nextLoaing();
  void selectVehicle();
  void setUpLevel(int level);
  void playClick();
  static void clearFlags();
};

void registerLevelController();

}  // namespace game::parking
