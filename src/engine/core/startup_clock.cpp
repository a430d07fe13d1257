/*
 * Collects named moments and named durations for one start-up line. All calls share one
 * process-wide Clock that is built on first use, so without a launch time in the environment the
 * first call sets the zero point. Names are kept as pointers and not copied, so callers pass
 * string literals or other text that outlives the report.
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

struct Clock {
  long long originNs = 0;
  // Both arrays hold a fixed number of names; once one is full, further new names are dropped
  // without an error.
  std::array<std::pair<const char*, double>, 12> marks{};
  std::size_t markCount = 0;
  std::array<std::pair<const char*, double>, 4> parts{};
  std::size_t partCount = 0;

  Clock() {
    const char* given = std::getenv("KERB_LAUNCH_NS");
    originNs = given ? std::atoll(given) : wallNs();
  }
  double sinceOriginMs() const { return static_cast<double>(wallNs() - originNs) / 1e6; }
};

Clock& clock() {
  static Clock c;
  return c;
}

}  // namespace

void mark(const char* phase) {
  Clock& c = clock();
  // The first time wins, so the frame loop can mark the same phase on every frame.
  for (std::size_t i = 0; i < c.markCount; ++i)
    if (std::strcmp(c.marks[i].first, phase) == 0) return;
  if (c.markCount < c.marks.size()) c.marks[c.markCount++] = {phase, c.sinceOriginMs()};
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
  double previous = 0;
  char item[96];
  for (std::size_t i = 0; i < c.markCount; ++i) {
    const auto& [phase, ms] = c.marks[i];
    std::snprintf(item, sizeof item, "%s %s %.0f ms (+%.0f)", i ? "," : "", phase, ms, ms - previous);
    out += item;
    previous = ms;
  }
  for (std::size_t i = 0; i < c.partCount; ++i) {
    std::snprintf(item, sizeof item, "%s %s %.0f ms", i ? "," : ";", c.parts[i].first, c.parts[i].second);
    out += item;
  }
  // Parts run inside the phases, so their times are already in the totals above and must not be
  // added to them.
  if (c.partCount) out += " of it";
  return out;
}

Spent::Spent(const char* part) : part_(part), startNs_(wallNs()) {}
Spent::~Spent() { spend(part_, static_cast<double>(wallNs() - startNs_) / 1e6); }

}  // namespace engine::core::startup
