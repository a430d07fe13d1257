/*
 * Keeps one process-wide record of start-up timings and turns it into a single line of text. Marks
 * hold the moment a phase ended, and parts hold summed durations that may span several phases;
 * both sit in small fixed arrays that take no new names once full. Spent feeds the parts from its
 * destructor, and report() derives phase lengths by subtracting neighbouring marks.
 */
#include "engine/core/startup_clock.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace engine::core::startup {

namespace {

long long wallNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The main thread's own CPU time: the work the game does itself, apart from the driver's
// and the rasteriser's threads.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Mark {
  // Kept as a pointer, not a copy, so the text must live until report() has run; a string literal
  // does.
  const char* phase = nullptr;
  double ms = 0;
  double cpuMs = 0;
};

struct Clock {
  long long originNs = 0;
  std::array<Mark, 12> marks{};
  std::size_t markCount = 0;
  std::array<std::pair<const char*, double>, 4> parts{};
  std::size_t partCount = 0;

  Clock() {
    const char* given = std::getenv("KERB_LAUNCH_NS");
    // The clock is built on the first call to clock(), so without the variable that call becomes
    // time zero. The variable counts from the same wall-clock epoch as wallNs(), which is why a
    // steady clock would not do here.
    originNs = given ? std::atoll(given) : wallNs();
  }
  double sinceOriginMs() const { return static_cast<double>(wallNs() - originNs) / 1e6; }
};

Clock& clock() {
  static Clock c;
  return c;
}

}  // namespace

// A repeated phase keeps its first time, so a caller may mark the same phase on each frame.
void mark(const char* phase) {
  Clock& c = clock();
  for (std::size_t i = 0; i < c.markCount; ++i)
    if (std::strcmp(c.marks[i].phase, phase) == 0) return;
  if (c.markCount < c.marks.size()) c.marks[c.markCount++] = {phase, c.sinceOriginMs(), threadCpuMs()};
}

void spend(const char* part, double ms) {
  Clock& c = clock();
  for (std::size_t i = 0; i < c.partCount; ++i)
    if (std::strcmp(c.parts[i].first, part) == 0) {
      c.parts[i].second += ms;
      return;
    }
  if (c.partCount < c.parts.size()) c.parts[c.partCount++] = {part, ms};
}

std::string report() {
  const Clock& c = clock();
  std::string out = "start-up:";
  double previous = 0, previousCpu = 0;
  char item[112];
  for (std::size_t i = 0; i < c.markCount; ++i) {
    const Mark& m = c.marks[i];
    std::snprintf(item, sizeof item, "%s %s %.0f ms (+%.0f cpu %.0f)", i ? "," : "", m.phase, m.ms, m.ms - previous,
                  m.cpuMs - previousCpu);
    out += item;
    previous = m.ms;
    previousCpu = m.cpuMs;
  }
  for (std::size_t i = 0; i < c.partCount; ++i) {
    std::snprintf(item, sizeof item, "%s %s %.0f ms", i ? "," : ";", c.parts[i].first, c.parts[i].second);
    out += item;
  }
  if (c.partCount) out += " of it";
  return out;
}

Spent::Spent(const char* part) : part_(part), startNs_(wallNs()) {}
Spent::~Spent() { spend(part_, static_cast<double>(wallNs() - startNs_) / 1e6); }

}  // namespace engine::core::startup
