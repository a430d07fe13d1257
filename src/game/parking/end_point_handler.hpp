// player: the handler of a vehicle that only has to reach an end point. It raises the
// transport level controller's flags and pays the end point's reward itself.
#pragma once

#include "engine/core/component.hpp"

namespace game::parking {

using engine::core::GameObject;

class player : public engine::core::Component {
 public:
  static constexpr int kReward = 200;

  void onTriggerEnter(GameObject& other) override;
  void onCollisionEnter(const engine::core::Collision& collision) override;

 private:
  // The failed panel says why, unless the level had already failed for another reason.
  void fail();
};

void registerEndPointHandler();

}  // namespace game::parking
