// Where start-up time goes: each phase marks the moment it ends, and work that is spread
// over phases (procedural art, texture uploads) adds up its own time. Times count from
// the launch a wrapper gives in KERB_LAUNCH_NS (nanoseconds of the wall clock, as
// `date +%s%N` prints them), else from the process's first mark.
#pragma once

#include <string>
#include <string_view>

namespace engine::core::startup {

// Records the end of PHASE ("process", "content", ...), once per phase, in order.
void mark(const char* phase);
// Adds MS to the time spent in PART ("art", "textures") across phases.
void spend(const char* part, double ms);
// "start-up: process 12 ms (+12 cpu 3), content 31 ms (+19 cpu 18), ...; art 40 ms,
// textures 150 ms of it": each phase's end from the launch, its own wall time and the
// main thread's CPU time in it (the first phase's CPU counts from the process's start).
std::string report();

// Times the scope it lives in and spends it on PART.
class Spent {
 public:
  explicit Spent(const char* part);
  ~Spent();
  Spent(const Spent&) = delete;
  Spent& operator=(const Spent&) = delete;

 private:
  const char* part_;
  long long startNs_;
};

}  // namespace engine::core::startup
