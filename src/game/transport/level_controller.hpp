// uiButtons: the level controller of "gameScene". It sets up the chosen vehicle and
// level, polls the completion and failure flags every frame, and owns the HUD and
// dialog buttons (pause, resume, restart, next, level list, main menu, control style,
// horn).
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

namespace game::transport {

using engine::core::GameObject;
using engine::core::Routine;

class uiButtons : public engine::core::Component {
 public:
  // Levels 0 to 9 are set up; the scene generator reads this from the registry.
  static constexpr int kLastLevel = 9;
  // Raised by the vehicle's trigger handler; cleared only by the exit buttons.
  static inline bool completFlag = false;
  static inline bool failFlag = false;
  // Why the level failed, shown on the failed panel: "Three hits", "Wrong way" or
  // "Off the route"; set with failFlag and cleared with it.
  static inline std::string failReason;

  int SelectedBike = 0;
  bool comflachecked = true;
  bool failflagchecked = true;

  std::vector<GameObject*> bike;
  std::vector<GameObject*> Levels;
  std::vector<GameObject*> _Position;
  GameObject* compDia = nullptr;
  GameObject* failedDia = nullptr;
  GameObject* pauseDia = nullptr;
  GameObject* advertisementpannel = nullptr;
  GameObject* tilt = nullptr;
  GameObject* buttons = nullptr;
  GameObject* streeng = nullptr;
  GameObject* audioSour = nullptr;
  engine::audio::AudioSource* audioClick = nullptr;
  // The complete panel's Next button: hidden on the last level that has content, so
  // the player is never sent on into an empty level.
  GameObject* nextButton = nullptr;
  // The pause button hides when a result sequence starts, and the stops' Go panels
  // close, so nothing is left to press under a result panel.
  GameObject* pauseButton = nullptr;
  std::vector<GameObject*> stopPanels;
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
  void tiltt();
  void strng();
  void beepUp();
  void beepDown();
  void complDia();
  void FailDia();
  // A bus that left the drivable area or turned over: the level fails "Off the route".
  void offRoute();
  // Whether pause may open now: not while pausing or paused, nor once a result
  // sequence has started.
  bool canPause() const;

 private:
  friend void registerLevelController();
  Routine DelayC();
  Routine DelayF();
  Routine DelayP();
  Routine nextLoaing();
  void setUpLevel(int level);
  bool levelHasContent(int level) const;
  void playClick();
  void clearFlags();
  void showResultBanners();
  void endPlay();
  static void setActive(GameObject* object, bool on);
  bool pausing_ = false;
};

void registerLevelController();

}  // namespace game::transport
