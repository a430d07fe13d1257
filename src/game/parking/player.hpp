// Player: the parking vehicle's handler. It completes the level once the bus has
// reached all four markers of the bay and stood 2 s, fails it at a "Fail" volume or the
// third hit, keeps the hit meter and the marker icons on the HUD, and counts the opened
// parking levels.
#pragma once

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace game::parking {

using engine::core::GameObject;
using engine::core::Routine;

class Player : public engine::core::Component {
 public:
  // Hits left before the level fails; run-wide, set to 3 on each level's first frame.
  static inline int Cont = 3;

  engine::ui::Slider* HealthBarslider = nullptr;
  GameObject* fillarea = nullptr;
  // Where the hits left show as a number ("Hits left: 2"), none below 0.
  engine::ui::Text* hitsLeftText = nullptr;
  GameObject* cubeupicon = nullptr;
  GameObject* cubedownicon = nullptr;
  GameObject* cuberighticon = nullptr;
  GameObject* cubelefticon = nullptr;
  GameObject* cubeupiconred = nullptr;
  GameObject* cubedowniconred = nullptr;
  GameObject* cuberighticonred = nullptr;
  GameObject* cubelefticonred = nullptr;
  GameObject* parkingimage = nullptr;
  GameObject* parkingimageslider = nullptr;
  engine::audio::AudioSource* m_MyAudioSource = nullptr;

  void start() override;
  void update() override;
  void onTriggerEnter(GameObject& other) override;
  void onCollisionEnter(const engine::core::Collision& collision) override;

 private:
  friend void registerPlayer();
  Routine delayinpark();
  void hit();
  void freeze();
  void playHitSound();
  void markerReached(const char* tag, GameObject* reached, GameObject* unreached);
  bool allMarkersReached() const;
  void showHitsLeft();
};

void registerPlayer();

}  // namespace game::parking
