/*
 * Gives a volume its failure reason and lets the vehicle's handler look that reason up from the
 * object it touched.
 */
#include "game/parking/fail_volume.hpp"

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"

namespace game::parking {

std::string FailVolume::validate() const { return reason.empty() ? "reason must say why the level failed" : ""; }

// A volume without the component still fails the level, just with an empty reason.
std::string failReasonOf(const engine::core::GameObject& volume) {
  const auto* v = volume.getComponent<FailVolume>();
  return v ? v->reason : std::string();
}

void registerFailVolume() {
  engine::core::registry().add<FailVolume>("FailVolume").field("reason", &FailVolume::reason);
}

}  // namespace game::parking
