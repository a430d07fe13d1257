// Game time. The frame loop advances it; behaviours read it.
#pragma once

#include <cstdint>

namespace engine::core {

class Time {
 public:
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr std::int64_t kTicksPerSecond = 1'000'000;
  static constexpr std::int64_t kFixedTicks = 20'000;
  // After a long frame at most this many fixed steps run, so the game never spirals.
  static constexpr int kMaxCatchUpSteps = 8;

  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

  // In FixedUpdate deltaTime() is the fixed step, as behaviours expect.
  float deltaTime() const { return inFixedStep_ ? static_cast<float>(kFixedDeltaTime) : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  std::uint64_t fixedStepCount() const { return fixedSteps_; }
  bool inFixedStep() const { return inFixedStep_; }

  // Frame loop only.
  void beginFrame(double unscaledDt);
  bool takeFixedStep();
  void setInFixedStep(bool on) { inFixedStep_ = on; }
  // Drops the time carried over from earlier frames; this frame's own time stays.
  void resetAccumulator() { accumulatorTicks_ = frameTicks_; }

 private:
  float timeScale_ = 1;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedSteps_ = 0;
  std::int64_t accumulatorTicks_ = 0;
  std::int64_t frameTicks_ = 0;
  int stepsThisFrame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine::core
