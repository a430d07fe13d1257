/*
 * Turns real frame time into scaled game time and pays it out in fixed steps, using integer ticks
 * so that steps subtract exactly.
 */
#include "engine/core/time.hpp"

#include <cmath>

namespace engine::core {

void Time::beginFrame(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  ++frameCount_;
  unscaledDeltaTime_ = static_cast<float>(unscaledDt);
  deltaTime_ = static_cast<float>(unscaledDt * timeScale_);
  unscaledTime_ += unscaledDt;
  time_ += unscaledDt * timeScale_;
  frameTicks_ = std::llround(unscaledDt * timeScale_ * kTicksPerSecond);
  accumulatorTicks_ += frameTicks_;
  stepsThisFrame_ = 0;
}

bool Time::takeFixedStep() {
  if (accumulatorTicks_ < kFixedTicks) return false;
  if (stepsThisFrame_ >= kMaxCatchUpSteps) {
    // Past the step limit whole steps are dropped and the fraction stays: 210000 ticks run 8
    // steps, and of the 50000 left 10000 remain.
    accumulatorTicks_ %= kFixedTicks;
    return false;
  }
  accumulatorTicks_ -= kFixedTicks;
  ++stepsThisFrame_;
  ++fixedSteps_;
  return true;
}

}  // namespace engine::core
