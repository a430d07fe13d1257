// GamePlay: the level manager of the route level. It sets up the chosen route level
// or the race against the rival bus, puts the chosen bus at the start, fills the
// station's boarding bar, serves the HUD and panel buttons and opens the result panels
// after the covering panel. Whether a run is won or lost is decided by the station
// (PlayerScript) and the crash counter (FailScript), which call LevelComplete and
// LevelFail through GamePlay::Instance.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game::route {

using engine::core::GameObject;
using engine::core::Routine;

class GamePlay : public engine::core::Component {
 public:
  static constexpr int kLastLevel = 15;
  static constexpr int kLastBus = 4;
  static constexpr float kBarPerSecond = 0.3f;
  static constexpr float kPausedTimeScale = 0.1f;

  // The manager of the loaded route level; null once its scene has gone.
  static inline GamePlay* Instance = nullptr;

  GameObject* AIfailPanel = nullptr;
  GameObject* no1 = nullptr;
  GameObject* no2 = nullptr;
  GameObject* no3 = nullptr;
  GameObject* Map = nullptr;
  GameObject* LevlText = nullptr;
  GameObject* BUSAI = nullptr;
  GameObject* Busai = nullptr;
  GameObject* pausePanel = nullptr;
  GameObject* levelFailPanel = nullptr;
  GameObject* levelCompletePanel = nullptr;
  GameObject* loadingAdsPanel = nullptr;
  GameObject* CompletePanel = nullptr;
  GameObject* MultiPlayerLvl = nullptr;
  std::vector<GameObject*> Player;
  std::vector<GameObject*> levels;
  std::vector<GameObject*> Bus;
  std::vector<GameObject*> camerabtn;
  engine::ui::Text* lvlText = nullptr;
  engine::ui::Image* fillBar = nullptr;
  engine::ui::Text* failReasonText = nullptr;
  // The HUD's pause and steering-scheme buttons: they go, with the driving controls and
  // the camera buttons, once the level is decided.
  GameObject* pauseButton = nullptr;
  GameObject* steeringSchemeButton = nullptr;

  void start() override;
  void update() override;
  void onDestroy() override;

  void Pause();
  void Resume();
  void Restart();
  void Menu();
  void Next();
  void ChangeControl();
  void LevelComplete();
  void LevelFail();
  // The bus left the route or turned over: it stops and the level fails, saying so.
  void offRoute();

 private:
  friend void registerGamePlay();
  Routine loadPaused();
  Routine loadComplete();
  Routine loadFail();
  Routine AIBUS();
  void endPlay();

  void setUpRace();
  void setUpLevel(int level);
  void setUpBus(int bus);
  void placePlayers();
  void fillBoardingBar();
  void playClick();

  bool ended_ = false;     // a result is on its way
  bool offRoute_ = false;  // the failure is the bus's own, also in a race
};

void registerGamePlay();

}  // namespace game::route
