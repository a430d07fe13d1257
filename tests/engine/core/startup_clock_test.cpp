/*
 * Checks the start-up report as text, matching the timings by shape because they differ from run
 * to run. The phases are recorded process-wide, so the test needs its own to be the first ones
 * marked.
 */
#include "engine/core/startup_clock.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace {

namespace startup = engine::core::startup;

// Whether TEXT begins with PATTERN, each '#' of it standing for one or more digits.
bool startsLike(std::string_view text, std::string_view pattern) {
  size_t t = 0;
  for (char p : pattern) {
    if (p != '#') {
      if (t == text.size() || text[t] != p) return false;
      ++t;
      continue;
    }
    const size_t first = t;
    while (t < text.size() && std::isdigit(static_cast<unsigned char>(text[t]))) ++t;
    // A '#' that met no digit is a mismatch, so a missing number cannot pass.
    if (t == first) return false;
  }
  return true;
}

TEST(StartupClock, PhasesAreReportedOnceInOrderAndPartsAddUp) {
  startup::mark("launch-test");
  startup::mark("content-test");
  startup::mark("launch-test");
  startup::spend("art-test", 2.0);
  startup::spend("art-test", 3.0);
  const std::string line = startup::report();
  EXPECT_TRUE(startsLike(line, "start-up: launch-test # ms (+# cpu #), content-test # ms (+# cpu #)")) << line;
  // The search starts at the second phase, so it would find the first one only if its repeated
  // mark were listed again.
  EXPECT_EQ(line.find("launch-test", line.find("content-test")), std::string::npos) << line;
  EXPECT_NE(line.find("; art-test 5 ms of it"), std::string::npos) << line;
}

}  // namespace
