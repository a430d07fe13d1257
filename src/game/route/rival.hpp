// The rival bus of the race. A path follower on the rival moves it along its path;
// AI_Script (with the opponent's name label and the speed points) or AI_Script_2
// (without either) holds it at barrier zones while the barrier is down, stops it for a
// while at stop points and for good at its finish marker "complete2". AIBus marks that
// the rival reached the final station before the player.
#pragma once

#include "engine/core/component.hpp"

namespace engine::services {
class PathFollower;
}
namespace engine::ui {
class Text;
}

namespace game::route {

using engine::core::GameObject;
using engine::core::Routine;

// What both rival drivers share; each member has its own pair of run-wide flags.
class RivalDriver : public engine::core::Component {
 public:
  static constexpr double kStopHold = 2;
  static constexpr double kLateStopDelay = 0.6;

  void start() override;
  void onTriggerStay(GameObject& other) override;

  void firstHalfComplete();
  void firstHalfComplete_2();

 protected:
  virtual bool& completeFlag() = 0;
  virtual bool& pauseFlag() = 0;
  engine::services::PathFollower* follower() const;

 private:
  Routine stopFor(double delay);
};

class AI_Script : public RivalDriver {
 public:
  static inline bool isAiComplete = false;
  // True while a path follower is paused; every follower's pause and resume write it.
  static inline bool isPauseAi = false;

  engine::ui::Text* aiPlayer = nullptr;

  void start() override;

  void Speed_Upto_2() { setSpeed(2); }
  void Speed_Upto_4() { setSpeed(4); }
  void Speed_Upto_6() { setSpeed(6); }
  void Speed_Upto_8() { setSpeed(8); }

 protected:
  bool& completeFlag() override { return isAiComplete; }
  bool& pauseFlag() override { return isPauseAi; }

 private:
  void setSpeed(float speed);
};

class AI_Script_2 : public RivalDriver {
 public:
  static inline bool isAiComplete = false;
  static inline bool isPauseAi = false;

 protected:
  bool& completeFlag() override { return isAiComplete; }
  bool& pauseFlag() override { return isPauseAi; }
};

class AIBus : public engine::core::Component {
 public:
  static inline bool AIReached = false;

  GameObject* BusAI = nullptr;

  void start() override;
  void onTriggerEnter(GameObject& other) override;
};

void registerRival();

}  // namespace game::route
