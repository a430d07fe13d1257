// Two small helpers around the stops: pickTrigger, a volume that swaps itself for
// another object when the player's vehicle drives in, and PICK, a panel whose close
// button gives the driving controls back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace game::transport {

using engine::core::GameObject;

class pickTrigger : public engine::core::Component {
 public:
  std::vector<GameObject*> parkObj;
  void onTriggerEnter(GameObject& other) override;
  std::string validate() const override;
};

class PICK : public engine::core::Component {
 public:
  GameObject* rigcanvs = nullptr;
  void crossbtn();
};

void registerStopHelpers();

}  // namespace game::transport
