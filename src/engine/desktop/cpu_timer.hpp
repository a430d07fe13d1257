// Wall time in milliseconds on a steady clock, for the frame's own figures.
#pragma once

#include <chrono>

namespace engine::desktop {

inline double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Adds the time from construction to destruction to TOTAL.
class ScopeTimer {
 public:
  explicit ScopeTimer(double& total) : total_(total), start_(nowMs()) {}
  ~ScopeTimer() { total_ += nowMs() - start_; }
  ScopeTimer(const ScopeTimer&) = delete;
  ScopeTimer& operator=(const ScopeTimer&) = delete;

 private:
  double& total_;
  double start_;
};

}  // namespace engine::desktop
