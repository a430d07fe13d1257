// The benchmark workload "circle-and-lanes" (version 1), built from the game's own
// engine parts: a runtime, scene objects, behaviours, the physics world and the
// raycast vehicle, stepped headless as fast as the machine allows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::core {
class Runtime;
class GameObject;
}  // namespace engine::core

namespace bench::workload {

class Harness;
class TriggerCounter;

struct Config {
  int cars = 20;
  // The tuning the rule of the workload allows: engine force per rear wheel and
  // the front wheels' steering, within the targets for speed and circle.
  float engineForcePerRearWheel = 1055;
  float steering = 0.0443f;
  engine::core::Vec3 start{-59.96f, 0.7556f, -0.06f};
  int steps = 18000;
};

struct Result {
  int cars = 0;
  int steps = 0;
  std::uint64_t frames = 0;
  std::uint64_t calls = 0;
  std::uint64_t wraps = 0;
  int enters = 0, exits = 0;
  int circleEnters = 0, laneEnters = 0;
  std::vector<int> entersPerTrigger;
  int insideAtEnd = 0;  // bodies overlapping a trigger when the run stops
  double distance = 0, laps = 0, meanSpeed = 0;
  double centreX = 0, centreZ = 0, radius = 0;
  double runSeconds = 0;
  double firstFrameMs = 0;
};

class Workload {
 public:
  explicit Workload(Config config);
  ~Workload();

  // Runs every step of the workload; MARK is called with true when the warm-up (the
  // first 1000 steps) is over and with false after the last step, so a caller can
  // count what the steady state does.
  Result run(const std::function<void(bool)>& mark = {});
  // Runs one logic frame (0, 1 or more physics steps); for the step benchmarks.
  void frame();
  int steps() const;

  engine::core::Runtime& runtime() { return *runtime_; }

 private:
  void build();
  void buildVehicle();
  int bodiesInsideTriggers() const;

  Config config_;
  std::unique_ptr<engine::core::Runtime> runtime_;
  engine::core::GameObject* vehicle_ = nullptr;
  Harness* harness_ = nullptr;
  std::vector<TriggerCounter*> triggers_;
  std::vector<engine::core::GameObject*> movers_;
};

// The values of the workload's reference table that do not hold, one text each.
std::vector<std::string> check(const Result& r);
// The report line: "workload v1 cars=N steps=... check=ok|FAILED".
std::string reportLine(const Result& r, bool ok);

}  // namespace bench::workload
