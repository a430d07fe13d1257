// garage: the route mode's bus store. The bus the player drives in a route level is
// run-wide: the route level scene reads it when it starts.
#pragma once

#include "engine/core/component.hpp"

namespace game::garage {

class garage : public engine::core::Component {
 public:
  static inline int BusIndex = 0;
};

void registerGarage();

}  // namespace game::garage
