/*
 * Checks the game's sound clips as data, without playing them. One table gives each clip's name,
 * its allowed length in seconds and whether it loops. The first test walks the whole table for
 * validity, length and loudness, the second only the looping rows for a smooth seam. Both register
 * the sounds first, because the clips are looked up by name in a shared registry.
 */
#include "game/art/sounds.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/clip.hpp"

namespace {

using engine::audio::clips;

struct Expect {
  std::string_view name;
  double minSeconds, maxSeconds;
  bool loops;
};

const Expect kSounds[] = {
    {game::art::kClickSound, 0.02, 0.1, false},    {game::art::kHornSound, 0.3, 1.0, true},
    {game::art::kEngineSound, 0.5, 2.0, true},     {game::art::kCrashSound, 0.4, 1.5, false},
    {game::art::kFireworksSound, 1.5, 4.0, false}, {game::art::kMusicSound, 8.0, 30.0, true},
};

TEST(GameSounds, EverySoundIsMadeAudibleAndOfItsLength) {
  game::art::registerSounds();
  for (const Expect& e : kSounds) {
    auto clip = clips().find(e.name);
    ASSERT_TRUE(clip) << e.name;
    EXPECT_EQ(engine::audio::validateClip(*clip), "") << e.name;
    EXPECT_GE(clip->length(), e.minSeconds) << e.name;
    EXPECT_LE(clip->length(), e.maxSeconds) << e.name;
    float peak = 0;
    double energy = 0;
    for (float s : clip->samples) {
      peak = std::max(peak, std::fabs(s));
      energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(peak, 0.5f) << e.name << " is too quiet";
    // The root mean square catches what the peak misses: one full sample among 10,000 silent ones
    // peaks at 1 but gives 0.01 here and fails.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples.size())), 0.02) << e.name << " is mostly silence";
  }
}

TEST(GameSounds, LoopsJoinWithoutAClick) {
  game::art::registerSounds();
  for (const Expect& e : kSounds) {
    if (!e.loops) continue;
    auto clip = clips().find(e.name);
    ASSERT_TRUE(clip) << e.name;
    const auto& s = clip->samples;
    // Mean step between neighbouring samples. The seam may be six times that plus 0.02, so a mean
    // of 0.01 allows a jump below 0.08.
    float typical = 0;
    for (std::size_t i = 1; i < s.size(); ++i) typical += std::fabs(s[i] - s[i - 1]);
    typical /= static_cast<float>(s.size() - 1);
    // The jump from the last sample back to the first is no bigger than the wave's own steps.
    EXPECT_LT(std::fabs(s.front() - s.back()), 6 * typical + 0.02f) << e.name;
  }
}

}  // namespace
