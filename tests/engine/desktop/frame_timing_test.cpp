/*
 * Checks frame pacing and frame statistics with times passed in by hand, so no test sleeps or
 * depends on the machine's speed. The clock takes absolute seconds and returns durations, while
 * the statistics take milliseconds.
 */
#include <gtest/gtest.h>

#include "engine/desktop/frame_clock.hpp"
#include "engine/desktop/frame_stats.hpp"

namespace {

using engine::desktop::FrameClock;

TEST(FrameClock, GivesRealFrameTimesClampedAfterAStall) {
  FrameClock clock(60);
  // The first frame has no earlier one to measure from and gets the nominal 1/60 s. The last gap,
  // 2.98 s, is cut to the maximum.
  EXPECT_NEAR(clock.beginFrame(10.0), 1.0 / 60, 1e-9);
  EXPECT_NEAR(clock.beginFrame(10.02), 0.02, 1e-9);
  EXPECT_DOUBLE_EQ(clock.beginFrame(13.0), FrameClock::kMaxFrameSeconds);
}

TEST(FrameClock, WaitsOutTheRestOfAFrameAtTheLimit) {
  FrameClock limited(50), free(0);
  limited.beginFrame(1.0);
  free.beginFrame(1.0);
  // A limit of 50 gives frames of 0.02 s: 0.005 s in, 0.015 s are left, and at 0.03 s the frame is
  // already late. A limit of 0 never waits.
  EXPECT_NEAR(limited.waitBeforeNext(1.005), 0.015, 1e-9);
  EXPECT_EQ(limited.waitBeforeNext(1.03), 0);
  EXPECT_EQ(free.waitBeforeNext(1.0), 0);
}

TEST(FrameStatistics, MeanAndWorstCoverTheLastSecondOnly) {
  engine::desktop::FrameStatistics stats;
  engine::desktop::FrameSample slow;
  slow.frameMs = 100;
  stats.add(slow);
  engine::desktop::FrameSample s;
  s.frameMs = 10, s.logicMs = 0.5, s.fixedMs = 0.25, s.drawListMs = 0.75, s.uiMs = 0.5, s.glMs = 3, s.finishMs = 6;
  s.calls = {4, 1, 20, 3, 12};
  s.triangles = 1000;
  // A full window of fast samples pushes the 100 ms one out, so neither the mean nor the worst
  // still shows it.
  for (std::size_t i = 0; i < engine::desktop::FrameStatistics::kWindow; ++i) stats.add(s);
  EXPECT_DOUBLE_EQ(stats.mean().frameMs, 10);
  EXPECT_DOUBLE_EQ(stats.worstFrameMs(), 10);
  EXPECT_EQ(stats.mean().calls.total(), 40);
  const auto& lines = stats.lines(true);
  EXPECT_NE(lines[0].find("10.00 ms (100 fps)"), std::string::npos) << lines[0];
  // The game's own CPU is the logic, the draw lists and the UI's geometry, apart from the driver.
  EXPECT_EQ(lines[1], "game 1.75 ms: logic 0.50 (physics 0.25), lists 0.75, UI 0.50");
  EXPECT_EQ(lines[2], "GL calls 3.00 ms, rasteriser 6.00 ms");
  EXPECT_EQ(lines[3], "draw calls 40: shadow 4, sky 1, opaque 20,");
  EXPECT_EQ(lines[4], "  transparent 3, UI 12; triangles 1000");
  EXPECT_EQ(stats.lines(false)[2], "GL calls 3.00 ms");
}

TEST(FrameTimeRecord, PercentilesByNearestRank) {
  engine::desktop::FrameTimeRecord record;
  EXPECT_EQ(record.percentile(50), 0);
  // Added from high to low, so the right answers need the values ranked and not taken in order of
  // arrival.
  for (int i = 100; i >= 1; --i) record.add(i);
  EXPECT_EQ(record.percentile(50), 50);
  EXPECT_EQ(record.percentile(99), 99);
  EXPECT_EQ(record.percentile(100), 100);
  EXPECT_EQ(record.percentile(0), 1);
}

}  // namespace
