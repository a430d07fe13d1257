/*
 * Checks the path from generated sound to stored clip. The synth tests build buffers from tones
 * and inspect the samples by counting sign changes, measuring peaks and comparing neighbours. The
 * library tests add clips or generators by name and look at what find and add give back.
 * Generators run lazily, so a fault in one shows up at find and not at registration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/audio/clip.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/runtime.hpp"

using namespace engine;
using namespace engine::audio;

namespace {

// Registering only stores the generator. The first find runs it and keeps the clip, and the second
// returns the same pointer, so callers share one copy.
TEST(ClipLibrary, GeneratorRunsOnceOnFirstUse) {
  int runs = 0;
  clips().addGenerator("test.lazy", [&runs] {
    ++runs;
    return synth::Buffer(0.1).add({}).toClip("");
  });
  EXPECT_EQ(runs, 0);
  auto a = clips().find("test.lazy");
  auto b = clips().find("test.lazy");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(a->name, "test.lazy");
  EXPECT_NEAR(a->length(), 0.1, 1e-4);
}

TEST(ClipLibrary, FaultyClipsAreRefusedWithTheirName) {
  core::Runtime rt;
  rt.log().setEcho(false);
  Clip loud;
  loud.samples = {0.1f, 1.5f};
  // The sample number counts from 0, so "sample 1" is the second value, 1.5.
  EXPECT_EQ(clips().add("test.loud", loud), "sound clip \"test.loud\" has sample 1 at 1.500000, outside -1 to 1");
  EXPECT_FALSE(clips().has("test.loud"));
  EXPECT_NE(clips().add("test.empty", Clip{}), "");
  Clip slow;
  slow.sampleRate = 100;
  slow.samples = {0};
  EXPECT_NE(clips().add("test.slow", slow), "");

  clips().addGenerator("test.throws", []() -> Clip { throw std::runtime_error("no oscillator"); });
  EXPECT_FALSE(clips().find("test.throws"));
  // The repeat matters: a generator that throws yields null both times, but its failure is logged
  // once, not at each lookup.
  EXPECT_FALSE(clips().find("test.throws"));
  EXPECT_EQ(rt.log().count("sound clip \"test.throws\" failed to build: no oscillator"), 1);
}

TEST(Synth, EnvelopeShape) {
  synth::Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
  struct Case {
    double t, level;
  };
  // For a tone of 1 s the level climbs to 1 by 0.1 s, drops to 0.5 by 0.2 s and holds. The fade
  // takes the last 0.2 s of the tone, so it starts at 0.8 and is halfway down, at 0.25, when t is
  // 0.9.
  for (Case c : {Case{0, 0}, Case{0.05, 0.5}, Case{0.1, 1}, Case{0.15, 0.75}, Case{0.5, 0.5}, Case{0.9, 0.25},
                 Case{1.0, 0}, Case{1.5, 0}})
    EXPECT_NEAR(synth::envelopeLevel(env, c.t, 1.0), c.level, 1e-5) << "t " << c.t;
}

// Counts changes of sign, with zero taken as positive. A full cycle gives two, so the count
// divided by twice the seconds is the mean frequency.
int crossings(const std::vector<float>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}

TEST(Synth, ToneHasItsFrequencyAndSweeps) {
  synth::Tone a;
  a.frequency = 441;
  a.duration = 1;
  // A level held at 1 from start to end, so no fade disturbs the count of crossings.
  a.envelope = {0, 0, 1, 0};
  synth::Buffer steady(1);
  steady.add(a);
  EXPECT_NEAR(crossings(steady.samples()), 2 * 441, 2);

  a.frequencyEnd = 882;
  synth::Buffer sweep(1);
  sweep.add(a);
  // An exponential sweep over an octave averages 1/ln 2 times the start frequency.
  EXPECT_NEAR(crossings(sweep.samples()), 2 * 441 / std::log(2.0), 4);
}

TEST(Synth, SameCallsGiveSameSamples) {
  synth::Tone n;
  n.wave = synth::Wave::Noise;
  n.seed = 42;
  // Captures n by reference, so changing the seed below changes what the next call builds.
  auto make = [&] { return synth::Buffer(0.05).add(n).lowPass(2000).normalize().samples(); };
  const std::vector<float> first = make();
  EXPECT_EQ(first, make());
  n.seed = 43;
  EXPECT_NE(first, make()) << "another seed, another noise";
}

TEST(Synth, LoopableBufferJoinsItsEndToItsStart) {
  synth::Tone t;
  t.frequency = 100;
  // The pitch drifts from 100 to 130, so the end does not match the start unless makeLoopable
  // joins them. The join uses up its 0.1 s, which is 2205 samples.
  t.frequencyEnd = 130;
  t.duration = 1;
  t.envelope = {0, 0, 1, 0};
  synth::Buffer b(1);
  b.add(t).makeLoopable(0.1);
  const auto& s = b.samples();
  EXPECT_EQ(s.size(), 22050u - 2205u);
  // The step from the last sample to the first is no bigger than a step inside the wave.
  float biggest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::fabs(s[i] - s[i - 1]));
  EXPECT_LE(std::fabs(s.front() - s.back()), biggest * 1.01f);
}

TEST(Synth, NormalizeAndClipStayInRange) {
  synth::Tone t;
  t.gain = 3;
  synth::Buffer b(0.1);
  // Two tones of gain 3 add up to well over full scale, so both the clamp and the scaling have
  // work to do.
  b.add(t).add(t);
  Clip loud = b.toClip("x");
  EXPECT_EQ(validateClip(loud), "") << "toClip clamps what is too loud";
  b.normalize(0.5f);
  float peak = 0;
  for (float s : b.samples()) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.5f, 1e-6);
}

}  // namespace
