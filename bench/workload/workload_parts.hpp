// The behaviours of the benchmark workload "circle-and-lanes": traffic cars that
// shuttle along their lanes, trigger volumes that count, the 60 per-frame logic
// scripts and the measurement harness that follows the player's vehicle.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::physics {
class RigidBody;
}

namespace bench::workload {

// Before every physics step: turn at the lane's ends, keep the lane speed.
class TrafficCar : public engine::core::Component {
 public:
  float laneStart = 0, laneEnd = 100;
  float speed = 8;
  float direction = 1;

  void awake() override;
  void fixedUpdate() override;

 private:
  engine::physics::RigidBody* body_ = nullptr;
};

class TriggerCounter : public engine::core::Component {
 public:
  int enters = 0;
  int exits = 0;
  void onTriggerEnter(engine::core::GameObject&) override { ++enters; }
  void onTriggerExit(engine::core::GameObject&) override { ++exits; }
};

class LogicScript : public engine::core::Component {
 public:
  static inline bool raceStarted = true;
  static inline bool paused = false;
  static inline std::uint64_t calls = 0;
  static inline std::uint64_t wraps = 0;

  void update() override;
  const std::string& text() const { return text_; }

 private:
  float fill_ = 0;
  int frames_ = 0;
  std::string text_;
};

// Follows the vehicle every physics step: distance, laps, speed, and the circle it drives.
class Harness : public engine::core::Component {
 public:
  engine::core::GameObject* vehicle = nullptr;
  int warmupSteps = 500;

  void fixedUpdate() override;
  // Takes in the last step's move, which no later fixedUpdate will see.
  void finish();

  int steps() const { return steps_; }
  double distance() const { return distance_; }
  double laps() const;
  double meanSpeed() const;
  double minRadius() const { return minRadius_; }
  double maxRadius() const { return maxRadius_; }
  // The least-squares circle through the positions after the warm-up.
  bool circle(double& cx, double& cz, double& radius) const;

 private:
  void measure();

  int steps_ = 0;
  bool hasLast_ = false;
  double lastX_ = 0, lastZ_ = 0, lastAngle_ = 0;
  double distance_ = 0, angle_ = 0;
  double speedSum_ = 0;
  int speedSamples_ = 0;
  double minRadius_ = 1e30, maxRadius_ = 0;
  // Sums for the circle fit.
  double n_ = 0, sx_ = 0, sz_ = 0, sxx_ = 0, szz_ = 0, sxz_ = 0, sxxx_ = 0, szzz_ = 0, sxzz_ = 0, sxxz_ = 0;
};

}  // namespace bench::workload
