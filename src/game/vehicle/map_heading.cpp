#include "game/vehicle/map_heading.hpp"

#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"

namespace game::vehicle {

void MapHeading::lateUpdate() {
  // Looked up again only when the bus in use is switched off (another bus chosen).
  if (!player_ || !player_->activeInHierarchy()) player_ = scene().findWithTag("Player");
  if (!player_) return;
  engine::core::Vec3 f = player_->transform().forward();
  if (std::hypot(f.x, f.z) < 1e-3f) return;
  transform().setRotation(engine::core::Quat::yaw(std::atan2(f.x, f.z) * engine::core::kRadToDeg));
}

void registerMapHeading() { engine::core::registry().add<MapHeading>("MapHeading"); }

}  // namespace game::vehicle
