/*
 * Mixes short ramps into plain float buffers and compares the samples exactly, which works because
 * the ramp values and results are exact in binary.
 */
#include "engine/audio/voice_mixer.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine::audio;

namespace {

// Sample i is i / n, so a value in the output tells which clip position it came from.
std::shared_ptr<const Clip> ramp(int n, int rate) {
  auto c = std::make_shared<Clip>();
  c->sampleRate = rate;
  for (int i = 0; i < n; ++i) c->samples.push_back(static_cast<float>(i) / static_cast<float>(n));
  return c;
}

TEST(VoiceMixer, MixesWithVolumeIntoEveryChannel) {
  VoiceMixer m;
  m.start(ramp(4, 4), {0.5f, 1, false});
  std::vector<float> out(8, 0);
  m.mix(out.data(), 4, 2, 4);
  // The ramp 0, 0.25, 0.5, 0.75 is halved by the volume, and each frame is written to both
  // channels.
  EXPECT_EQ(out, (std::vector<float>{0, 0, 0.125f, 0.125f, 0.25f, 0.25f, 0.375f, 0.375f}));
  EXPECT_EQ(m.voiceCount(), 0u) << "the one-shot ended with its last sample";
}

TEST(VoiceMixer, PitchStepsThroughTheClipFaster) {
  VoiceMixer m;
  m.start(ramp(8, 8), {1, 2, false});
  std::vector<float> out(6, 0);
  m.mix(out.data(), 6, 1, 8);
  // Positions 0, 2, 4 and 6 of 8 are read; the last two frames stay at zero.
  EXPECT_EQ(out, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 0, 0})) << "an octave up ends after half the frames";
}

TEST(VoiceMixer, LoopWrapsAndPausedMixesNothing) {
  VoiceMixer m;
  VoiceId v = m.start(ramp(2, 2), {1, 1, true});
  std::vector<float> out(5, 0);
  m.mix(out.data(), 5, 1, 2);
  EXPECT_EQ(out, (std::vector<float>{0, 0.5f, 0, 0.5f, 0}));
  m.setPaused(true);
  std::vector<float> quiet(4, 0);
  m.mix(quiet.data(), 4, 1, 2);
  EXPECT_EQ(quiet, std::vector<float>(4, 0));
  EXPECT_TRUE(m.playing(v));
}

TEST(VoiceMixer, InterpolatesBetweenSamplesAtOtherRates) {
  VoiceMixer m;
  m.start(ramp(2, 1), {1, 1, false});
  std::vector<float> out(4, 0);
  m.mix(out.data(), 4, 1, 2);
  // Each output frame moves half a clip sample. Frame 3 lies midway between 0.5 and the silence
  // past the end, giving 0.25.
  EXPECT_EQ(out, (std::vector<float>{0, 0.25f, 0.5f, 0.25f})) << "the last half fades towards silence";
}

}  // namespace
