// What the parking and transport level controllers share: the vehicles, levels and
// panels the scene wires in, the once-per-scene poll of the completion and failure
// flags, the control-style, horn and main-menu buttons, and the common steps of the
// exits. Each controller keeps its own run-wide flags, set-up and result sequences,
// which differ in timing, banners and overlays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Text;
}

namespace game::level {

using engine::core::GameObject;
using engine::core::Routine;

class LevelController : public engine::core::Component {
 public:
  int SelectedBike = 0;
  bool comflachecked = true;
  bool failflagchecked = true;

  std::vector<GameObject*> bike;
  std::vector<GameObject*> Levels;
  GameObject* compDia = nullptr;
  GameObject* failedDia = nullptr;
  GameObject* pauseDia = nullptr;
  GameObject* advertisementpannel = nullptr;
  GameObject* tilt = nullptr;
  GameObject* buttons = nullptr;
  GameObject* streeng = nullptr;
  GameObject* audioSour = nullptr;
  engine::audio::AudioSource* audioClick = nullptr;
  engine::ui::Text* failReasonText = nullptr;
  // The pause button and the steering-style switch, HUD controls beside the driving
  // controls: they go with them once the level is decided.
  GameObject* pauseButton = nullptr;
  GameObject* controlStyles = nullptr;

  // Completion before failure, each once per scene load.
  void update() override;

  virtual void complDia() = 0;
  virtual void FailDia() = 0;
  void main();
  void btns();
  void strng();
  void beepUp();
  void beepDown();
  // The bus left the drivable area or turned over: it stops, the sound goes and the
  // level fails "Off the route", unless the level is already decided.
  void offRoute();

 protected:
  // The controller's own run-wide fields.
  struct RunFlags {
    bool& completFlag;
    bool& failFlag;
    std::string& failReason;
  };
  explicit LevelController(RunFlags flags) : flags_(flags) {}

  // Called in the frame whose poll ran the completion sequence.
  virtual void completionSeen() {}

  void clearFlags();
  void playClick();
  // Restart's shared steps: the scene reloads by its build index with the listener at
  // full volume (the reloaded scene applies the stored switch again).
  void reloadLevel();
  // The level-list exit: click, flags cleared, SCENE loads, the bottom-left banner goes.
  void leaveTo(const std::string& scene);
  // Next's shared steps: LEVEL goes up by one and is stored under KEY, the flags clear,
  // OVERLAY covers the screen and the complete panel closes.
  void goOn(int& level, std::string_view key, GameObject* overlay);
  // Resume's shared steps: time runs, the sound switch applies again, the pause panel
  // and the bottom-left banner go.
  void closePause();
  // Once a result sequence starts nothing is left to drive or press under the panel:
  // the driving controls, the pause button and the style switch go.
  void hidePlayControls();
  // Writes the failure's reason on the failed panel; FALLBACK when none was given.
  void showFailReason(std::string_view fallback);

  // Entry INDEX of LIST, null when out of range.
  static GameObject* entry(const std::vector<GameObject*>& list, int index);

 private:
  RunFlags flags_;
};

}  // namespace game::level
