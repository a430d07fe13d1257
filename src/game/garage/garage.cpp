#include "game/garage/garage.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"

namespace game::garage {

void registerGarage() {
  engine::core::registry().add<garage>("garage");
  engine::core::statics().add("garage.BusIndex", &garage::BusIndex, 0);
}

}  // namespace game::garage
