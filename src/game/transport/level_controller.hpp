// uiButtons: the level controller of "gameScene". It sets up the chosen vehicle and
// level, polls the completion and failure flags every frame, and owns the HUD and
// dialog buttons (pause, resume, restart, next, level list, main menu, control style,
// horn).
#pragma once

#include <string>
#include <vector>

#include "game/level/level_controller.hpp"

namespace game::transport {

using engine::core::GameObject;
using engine::core::Routine;

class uiButtons : public game::level::LevelController {
 public:
  // Levels 0 to 9 are set up; the scene generator reads this from the registry.
  static constexpr int kLastLevel = 9;
  // Raised by the vehicle's trigger handler; cleared only by the exit buttons.
  static inline bool completFlag = false;
  static inline bool failFlag = false;
  // Why the level failed, shown on the failed panel: "Three hits", "Wrong way" or
  // "Off the route"; set with failFlag and cleared with it.
  static inline std::string failReason;

  uiButtons() : LevelController({completFlag, failFlag, failReason}) {}

  std::vector<GameObject*> _Position;
  // The complete panel's Next button: hidden on the last level that has content, so
  // the player is never sent on into an empty level.
  GameObject* nextButton = nullptr;
  // The stops' Go panels close when a result sequence starts, so nothing is left to
  // press under a result panel.
  std::vector<GameObject*> stopPanels;

  void awake() override;
  void start() override;

  void pause();
  void resume();
  void restart();
  void next();
  void levels();
  void tiltt();
  void complDia() override;
  void FailDia() override;
  // Whether pause may open now: not while pausing or paused, nor once a result
  // sequence has started.
  bool canPause() const;

 private:
  friend void registerLevelController();
  Routine DelayC();
  Routine DelayF();
  Routine DelayP();
  Routine nextLoaing();
  // The unlock is stored in the frame the completion is seen, before the panel shows.
  void completionSeen() override;
  void setUpLevel(int level);
  bool levelHasContent(int level) const;
  void showResultBanners();
  void endPlay();
  bool pausing_ = false;
};

void registerLevelController();

}  // namespace game::transport
