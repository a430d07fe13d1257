/*
 * Checks frame pacing and the figures reported about it: the clock's frame lengths and waits,
 * averages over a window of frames, and percentiles. Times are passed in as plain numbers, so
 * nothing here waits.
 */
#include <gtest/gtest.h>

#include "engine/desktop/frame_clock.hpp"
#include "engine/desktop/frame_stats.hpp"

namespace {

using engine::desktop::FrameClock;

TEST(FrameClock, GivesRealFrameTimesClampedAfterAStall) {
  FrameClock clock(60);
  // The first frame has no earlier one to measure from and gets the length of a frame at the
  // limit.
  EXPECT_NEAR(clock.beginFrame(10.0), 1.0 / 60, 1e-9);
  EXPECT_NEAR(clock.beginFrame(10.02), 0.02, 1e-9);
  EXPECT_DOUBLE_EQ(clock.beginFrame(13.0), FrameClock::kMaxFrameSeconds);
}

TEST(FrameClock, WaitsOutTheRestOfAFrameAtTheLimit) {
  FrameClock limited(50), free(0);
  limited.beginFrame(1.0);
  free.beginFrame(1.0);
  // At 50 frames a second the next frame is due at 1.02, which is 0.015 s after 1.005.
  EXPECT_NEAR(limited.waitBeforeNext(1.005), 0.015, 1e-9);
  EXPECT_EQ(limited.waitBeforeNext(1.03), 0);
  // A limit of 0 means no waiting at all.
  EXPECT_EQ(free.waitBeforeNext(1.0), 0);
}

TEST(FrameStatistics, MeanAndWorstCoverTheLastSecondOnly) {
  engine::desktop::FrameStatistics stats;
  stats.add({100, 0, 0, 0, 0});
  // A full window of new frames pushes out the 100 ms one, so neither mean nor worst shows it.
  for (std::size_t i = 0; i < engine::desktop::FrameStatistics::kWindow; ++i) stats.add({10, 2, 3, 40, 1000, 4});
  EXPECT_DOUBLE_EQ(stats.mean().frameMs, 10);
  EXPECT_DOUBLE_EQ(stats.worstFrameMs(), 10);
  EXPECT_EQ(stats.mean().drawCalls, 40);
  const auto lines = stats.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("10.00 ms (100 fps)"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "logic 4.00 ms, of it physics 2.00 ms; draw 3.00 ms");
  EXPECT_NE(lines[2].find("draw calls 40"), std::string::npos) << lines[2];
}

TEST(FrameTimeRecord, PercentilesByNearestRank) {
  engine::desktop::FrameTimeRecord record;
  EXPECT_EQ(record.percentile(50), 0);
  // Added from largest to smallest, so the result cannot rest on the order of adding. With the
  // values 1 to 100, percentile p is the value p, and 0 gives the smallest.
  for (int i = 100; i >= 1; --i) record.add(i);
  EXPECT_EQ(record.percentile(50), 50);
  EXPECT_EQ(record.percentile(99), 99);
  EXPECT_EQ(record.percentile(100), 100);
  EXPECT_EQ(record.percentile(0), 1);
}

}  // namespace
