#include "engine/core/startup_clock.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

namespace startup = engine::core::startup;

TEST(StartupClock, PhasesAreReportedOnceInOrderAndPartsAddUp) {
  startup::mark("launch-test");
  startup::mark("content-test");
  startup::mark("launch-test");
  startup::spend("art-test", 2.0);
  startup::spend("art-test", 3.0);
  const std::string line = startup::report();
  EXPECT_TRUE(std::regex_search(line, std::regex(R"(^start-up: launch-test \d+ ms \(\+\d+\), content-test \d+ ms)")))
      << line;
  EXPECT_EQ(line.find("launch-test", line.find("content-test")), std::string::npos) << line;
  EXPECT_NE(line.find("; art-test 5 ms of it"), std::string::npos) << line;
}

}  // namespace
