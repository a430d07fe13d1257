// FailScript, on the player's bus: counts hits on "obstacle" objects and volumes (a
// life icon goes per hit, the struck object flashes red and white, the third hit fails
// the level) and runs the mid-route stop in the "second" bay of level indices 10 and
// 14, after which the bay's marker and the barrier ahead are taken away.
#pragma once

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}

namespace game::route {

using engine::core::GameObject;
using engine::core::Routine;

class FailScript : public engine::core::Component {
 public:
  static constexpr int kFirstBayLevel = 10;
  static constexpr int kSecondBayLevel = 14;
  static constexpr double kBayHold = 2.3;
  static constexpr double kFlashStep = 0.3;

  static inline int failPoint = 0;

  engine::audio::AudioSource* clip = nullptr;
  GameObject* tempBarriar_1 = nullptr;
  GameObject* tempParking_1 = nullptr;
  GameObject* msg = nullptr;
  GameObject* comp = nullptr;
  GameObject* tempBarriar_2 = nullptr;
  GameObject* tempParking_2 = nullptr;
  GameObject* failimg1 = nullptr;
  GameObject* failimg2 = nullptr;
  GameObject* failimg3 = nullptr;

  void start() override;
  void onCollisionEnter(const engine::core::Collision& collision) override;
  void onTriggerEnter(GameObject& other) override;

 private:
  // The objects are held by handle: the struck one may be gone before its flash ends.
  Routine hit(engine::core::ObjectHandle struck, bool byTrigger);
  Routine midRouteStop(engine::core::ObjectHandle parking, engine::core::ObjectHandle barrier);
  void playClip();
};

void registerFailScript();

}  // namespace game::route
