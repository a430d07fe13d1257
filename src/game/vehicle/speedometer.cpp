/*
 * Shows a vehicle's speed on the HUD, checking it every frame but writing the text only when the
 * rounded speed or the reverse mark changes.
 */
#include "game/vehicle/speedometer.hpp"

#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/vehicle.hpp"

namespace game::vehicle {

std::string Speedometer::format(float metresPerSecond, bool reverse) {
  // A speed that is not finite reads as 0, since lround has no meaningful result for it.
  long kmh = std::isfinite(metresPerSecond) ? std::lround(std::fabs(metresPerSecond) * 3.6f) : 0;
  return (reverse ? "R " : "") + std::to_string(kmh) + " km/h";
}

void Speedometer::update() {
  engine::core::GameObject* t = target && target->activeInHierarchy() ? target : scene().findWithTag("Player");
  const Vehicle* v = t ? t->getComponent<Vehicle>() : nullptr;
  if (!readout || !v) return;
  const bool reverse = v->gear() == Gear::Reverse;
  // Doubling leaves the lowest bit for reverse: 37 km/h gives 74 forward and 75 in reverse. Such
  // keys are not negative, so the initial -1 makes the first write happen.
  const int key = static_cast<int>(std::lround(std::fabs(v->speed()) * 3.6f)) * 2 + (reverse ? 1 : 0);
  if (key == shown_) return;
  shown_ = key;
  readout->text = format(v->speed(), reverse);
}

void registerSpeedometer() {
  engine::core::registry()
      .add<Speedometer>("Speedometer")
      .field("readout", &Speedometer::readout)
      .field("target", &Speedometer::target);
}

}  // namespace game::vehicle
