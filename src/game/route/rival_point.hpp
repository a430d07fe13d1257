// RivalPoint: a volume on the rival's path whose bindings run when the rival bus enters
// it: the race's stop points (firstHalfComplete) and speed points (Speed_Upto_*).
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/reflection.hpp"

namespace game::route {

class RivalPoint : public engine::core::Component {
 public:
  std::vector<engine::core::Binding> onRivalEnter;

  void onTriggerEnter(engine::core::GameObject& other) override;
};

void registerRivalPoint();

}  // namespace game::route
