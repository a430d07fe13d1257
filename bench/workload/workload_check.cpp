/*
 * Compares a finished run's Result with fixed reference numbers and formats it as one line of
 * text. check() collects a message for each value outside its tolerance, so an empty vector means
 * that the run holds. reportLine() does not judge: the caller passes the verdict in as ok.
 */
#include <cmath>
#include <cstdio>

#include "workload.hpp"

namespace bench::workload {

namespace {

// The format must take exactly three doubles; a text longer than the buffer is cut off, not
// overrun.
std::string fmt(const char* format, double a, double b, double c) {
  char buf[160];
  std::snprintf(buf, sizeof buf, format, a, b, c);
  return buf;
}

}  // namespace

std::vector<std::string> check(const Result& r) {
  std::vector<std::string> bad;
  auto within = [&](const char* name, double got, double want, double tol) {
    // The tolerance itself still passes: 880 enters against 872 ± 8 hold, 881 do not. A tolerance
    // of 0 demands equality.
    if (std::fabs(got - want) > tol)
      bad.push_back(fmt((std::string(name) + " %.4g, reference %.4g ± %.3g").c_str(), got, want, tol));
  };
  within("physics steps", r.steps, 18000, 0);
  within("logic frames", static_cast<double>(r.frames), 21600, 2);
  // Derived from the frames actually run, so the slack of two frames above does not carry over:
  // 21600 frames need exactly 1296000 calls.
  within("logic script calls", static_cast<double>(r.calls), 60.0 * static_cast<double>(r.frames), 0);
  // Each of the 60 scripts wraps on every 20th frame: 21600 frames make 60 * 1080 = 64800 wraps.
  within("logic script wraps", static_cast<double>(r.wraps), 60.0 * std::floor(static_cast<double>(r.frames) / 20), 0);
  within("trigger enters", r.enters, 872, 8);
  within("trigger enters on the circle", r.circleEnters, 158, 3);
  within("trigger enters on the lanes", r.laneEnters, 714, 5);
  // An enter without an exit is allowed only for a body still inside a trigger at the end.
  within("trigger exits", r.exits, r.enters - r.insideAtEnd, 0);
  within("vehicle distance", r.distance, 5929.5, 5929.5 * 0.02);
  within("vehicle laps", r.laps, 15.735, 15.735 * 0.02);
  within("vehicle mean speed", r.meanSpeed, 16.472, 0.2);
  within("circle centre offset", std::hypot(r.centreX, r.centreZ), 0, 1);
  within("circle radius", r.radius, 60, 1);
  return bad;
}

std::string reportLine(const Result& r, bool ok) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "workload v1 cars=%d steps=%d frames=%llu calls=%llu enters=%d exits=%d distance_m=%.1f laps=%.3f "
                "mean_speed=%.3f radius_m=%.2f run_s=%.3f per_step_us=%.1f first_frame_ms=%.1f check=%s",
                r.cars, r.steps, static_cast<unsigned long long>(r.frames), static_cast<unsigned long long>(r.calls),
                r.enters, r.exits, r.distance, r.laps, r.meanSpeed, r.radius, r.runSeconds,
                r.steps ? r.runSeconds * 1e6 / r.steps : 0.0, r.firstFrameMs, ok ? "ok" : "FAILED");
  return buf;
}

}  // namespace bench::workload
