/*
 * Measures what a scene switch costs by stepping the desktop loop and timing each step. Each round
 * settles in one scene, requests the other, times the first steps after the request, then settles
 * again and samples steady steps there. Medians across the rounds feed the printed report.
 */
#include "switch_timing.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/runtime.hpp"
#include "engine/desktop/desktop_loop.hpp"
#include "frame_bench.hpp"

namespace bench::window {

namespace {

constexpr int kAfter = 6;    // steps timed after the switch
constexpr int kSteady = 30;  // steady steps timed before it

double timedStep(engine::desktop::DesktopLoop& loop) {
  const auto start = std::chrono::steady_clock::now();
  // A closed window ends the whole process with status 2, so no partial timing is reported.
  if (!loop.step()) {
    std::fprintf(stderr, "the window was closed\n");
    std::exit(2);
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Asks for SCENE (a level scene at its mode's heaviest level); the next step switches.
void request(const std::string& scene, engine::core::Runtime& rt) {
  chooseHeaviestLevel(scene);
  rt.scenes().loadScene(scene);
}

}  // namespace

// Steps faster than steady count as zero rather than offsetting slow ones: steady 10 ms with steps
// of 25, 12 and 9 ms gives 17 / 10 = 1.7.
double SwitchTiming::extraFrames() const {
  if (steadyMs <= 0) return 0;
  double extra = 0;
  for (double ms : afterMs) extra += std::max(0.0, ms - steadyMs);
  return extra / steadyMs;
}

SwitchTiming timeSwitch(const std::string& name, const std::string& from, const std::string& to, int settle, int rounds,
                        engine::core::Runtime& rt, engine::desktop::DesktopLoop& loop) {
  std::vector<std::vector<double>> after(kAfter);
  std::vector<double> steady;
  for (int round = 0; round < rounds; ++round) {
    request(from, rt);
    // Runs past settle while a load is still pending, so the timed switch never starts with one
    // outstanding.
    for (int i = 0; i < settle || rt.scenes().hasPendingLoad(); ++i) timedStep(loop);
    request(to, rt);
    for (int i = 0; i < kAfter; ++i) after[static_cast<std::size_t>(i)].push_back(timedStep(loop));
    // Untimed, to keep the switch's aftermath out of the steady samples.
    for (int i = 0; i < settle; ++i) timedStep(loop);
    for (int i = 0; i < kSteady; ++i) steady.push_back(timedStep(loop));
  }
  SwitchTiming t;
  t.name = name;
  for (const auto& step : after) t.afterMs.push_back(medianOf(step));
  t.steadyMs = medianOf(steady);
  return t;
}

void printSwitch(const SwitchTiming& t) {
  std::printf("switch %-30s steps after it:", t.name.c_str());
  for (double ms : t.afterMs) std::printf(" %.1f", ms);
  std::printf(" ms; steady %.1f ms; the switch's work %.1f steady frames\n", t.steadyMs, t.extraFrames());
  std::fflush(stdout);
}

}  // namespace bench::window
