/*
 * Filters trigger contacts down to the rival and runs the configured bindings in list order.
 */
#include "game/route/rival_point.hpp"

#include "game/platform/platform.hpp"
#include "game/route/rival.hpp"

namespace game::route {

void RivalPoint::onTriggerEnter(engine::core::GameObject& other) {
  if (!other.getComponent<RivalDriver>()) return;
  // A binding that fails is logged under this object's name, and the remaining ones still run.
  for (const engine::core::Binding& b : onRivalEnter)
    if (std::string error = engine::core::runBinding(b); !error.empty())
      game::platform::log(gameObject().name + ": " + error);
}

void registerRivalPoint() {
  engine::core::registry().add<RivalPoint>("RivalPoint").field("onRivalEnter", &RivalPoint::onRivalEnter);
}

}  // namespace game::route
