// The log's capture: tests and scenarios read it line by line; the game plays with it
// off, so a line written every frame holds no memory, while errors are still counted.
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

using engine::core::Log;

TEST(Log, WithTheCaptureOffNoLineIsKeptButErrorsAreCounted) {
  Log log;
  log.setEcho(false);
  log.info("kept");
  log.setCapture(false);
  for (int i = 0; i < 1000; ++i) log.info("Time: 1");
  log.error("cannot load scene \"x\"");
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.lastError(), "cannot load scene \"x\"");
  log.setCapture(true);
  log.warn("seen");
  EXPECT_EQ(log.count("seen"), 1);
}
