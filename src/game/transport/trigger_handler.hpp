// The vehicle trigger handler of the transport levels. It turns the vehicle's physics
// events into a level's steps: the pick-up ("pick"), the drop-off ("drops"), the
// parking bay ("park"), "Fail" volumes and hits on "damage" and "TrafficCar" objects.
// The family has nine members that differ only in data (how many levels have props,
// whether a "Fail" volume mutes); each member class has its own hit counter `Cont`.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game::transport {

using engine::core::GameObject;

// What sets one family member apart from the others.
struct HandlerTraits {
  int lastLevel;   // levels 1..lastLevel have props and stage objects
  bool failMutes;  // a "Fail" volume mutes the listener
};

class TriggerHandler : public engine::core::Component {
 public:
  static constexpr int kMaxLevels = 15;

  GameObject* rigCanvas = nullptr;
  // Index = level number 1..15; entry 0 is unused.
  std::array<GameObject*, kMaxLevels + 1> loadingProps{};
  std::array<GameObject*, kMaxLevels + 1> unLoadingProps{};
  std::array<std::vector<GameObject*>, kMaxLevels + 1> stages{};
  engine::ui::Slider* HealthBarslider = nullptr;
  GameObject* fillarea = nullptr;
  // Where the hits left show as a number ("Hits left: 2"), none below 0.
  engine::ui::Text* hitsLeftText = nullptr;

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;
  void onCollisionEnter(const engine::core::Collision& collision) override;

  void pickbtncross();
  void dropbtncross();

  const HandlerTraits& traits() const { return traits_; }
  // The member's run-wide hit counter.
  virtual int& cont() = 0;

 protected:
  explicit TriggerHandler(HandlerTraits traits) : traits_(traits) {}

 private:
  void hit();
  void freeze(bool on);
  bool hasLevel(int level) const { return level >= 1 && level <= traits_.lastLevel; }
  void showDamage();
  HandlerTraits traits_;
};

// One member of the family: its own static `Cont`, its traits.
template <class Self, HandlerTraits Traits>
class TriggerHandlerMember : public TriggerHandler {
 public:
  static inline int Cont = 3;
  static constexpr HandlerTraits kTraits = Traits;
  TriggerHandlerMember() : TriggerHandler(Traits) {}
  int& cont() override { return Cont; }
};

class triger : public TriggerHandlerMember<triger, HandlerTraits{15, true}> {};
class triger1 : public TriggerHandlerMember<triger1, HandlerTraits{10, true}> {};
class triger2 : public TriggerHandlerMember<triger2, HandlerTraits{15, true}> {};
class triger3 : public TriggerHandlerMember<triger3, HandlerTraits{15, true}> {};
class triger4 : public TriggerHandlerMember<triger4, HandlerTraits{15, true}> {};
class Player1 : public TriggerHandlerMember<Player1, HandlerTraits{15, false}> {};
class Player2 : public TriggerHandlerMember<Player2, HandlerTraits{15, true}> {};
class Player3 : public TriggerHandlerMember<Player3, HandlerTraits{15, true}> {};
class Player4 : public TriggerHandlerMember<Player4, HandlerTraits{15, true}> {};

// The stage-object lists of levels 1..15 as the scene names them.
const char* stageFieldName(int level);

void registerTriggerHandlers();

}  // namespace game::transport
