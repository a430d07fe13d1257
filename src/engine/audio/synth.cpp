/*
 * Turns tone descriptions into samples. A Buffer starts silent, add() sums enveloped oscillator
 * output into it, and the filters and level steps rewrite the same samples in place, so the order
 * of chained calls changes the sound. Sums may leave -1 to 1 on the way; toClip() copies them out
 * clamped.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>

namespace engine::audio::synth {

namespace {

constexpr double kTwoPi = 6.283185307179586;

float oscillator(Wave wave, double phase, float pulseWidth, std::uint32_t& noiseState) {
  // Only the fraction of a cycle matters, and floor brings a negative phase into the same range.
  const double frac = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * frac));
    case Wave::Square:
      return frac < pulseWidth ? 1.0f : -1.0f;
    case Wave::Saw:
      return static_cast<float>(2.0 * frac - 1.0);
    case Wave::Triangle:
      // Climbs from -1 to 1 over the first half cycle and falls back over the second: 0.25 and
      // 0.75 both give 0.
      return static_cast<float>(frac < 0.5 ? 4.0 * frac - 1.0 : 3.0 - 4.0 * frac);
    case Wave::Noise:
      return noise(noiseState);
  }
  return 0;
}

}  // namespace

float noise(std::uint32_t& state) {
  // Xorshift can never leave 0, so a zero state would repeat one value forever.
  if (state == 0) state = 0x9E3779B9u;
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

float noteFrequency(int semitonesFromA4) {
  // Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

float envelopeLevel(const Envelope& env, double t, double duration) {
  if (t < 0 || t > duration) return 0;
  double level;
  // With an attack or decay of 0 its branch is never entered, so neither division meets a zero.
  if (t < env.attack) {
    level = t / env.attack;
  } else if (t < env.attack + env.decay) {
    level = 1.0 - (1.0 - env.sustain) * (t - env.attack) / env.decay;
  } else {
    level = env.sustain;
  }
  const double untilEnd = duration - t;
  // The release scales whatever level was reached, so a note that ends during its attack still
  // fades out. With a release of 0.01 s, the level 0.0025 s before the end is a quarter of what it
  // was.
  if (env.release > 0 && untilEnd < env.release) level *= untilEnd / env.release;
  return static_cast<float>(std::clamp(level, 0.0, 1.0));
}

Buffer::Buffer(double seconds, int sampleRate) : rate_(sampleRate) {
  samples_.assign(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate + 0.5), 0.0f);
}

Buffer& Buffer::add(const Tone& tone) {
  const auto first = static_cast<std::int64_t>(std::llround(tone.start * rate_));
  const auto count = static_cast<std::int64_t>(std::llround(tone.duration * rate_));
  const float endFrequency = tone.frequencyEnd > 0 ? tone.frequencyEnd : tone.frequency;
  std::uint32_t noiseState = tone.seed;
  double phase = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::int64_t at = first + i;
    const double t = static_cast<double>(i) / rate_;
    // Exponential sweeps sound even across octaves.
    const double progress = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    // Halfway through a sweep from 220 to 880 Hz this gives 440 Hz, one octave from either end.
    double f = tone.frequency * std::pow(endFrequency / tone.frequency, progress);
    if (tone.vibratoRate > 0) f *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);
    const float value = oscillator(tone.wave, phase, tone.pulseWidth, noiseState);
    // Phase is accumulated rather than computed as frequency times time, so a changing frequency
    // bends the wave without jumps.
    phase += f / rate_;
    // Skipped only after the oscillator and phase have moved on, so a tone with a negative start
    // enters the buffer mid-wave, as if its beginning had been played.
    if (at < 0 || at >= static_cast<std::int64_t>(samples_.size())) continue;
    samples_[static_cast<std::size_t>(at)] += value * tone.gain * envelopeLevel(tone.envelope, t, tone.duration);
  }
  return *this;
}

Buffer& Buffer::lowPass(float cutoffHz) {
  const double rc = 1.0 / (kTwoPi * cutoffHz), dt = 1.0 / rate_;
  const auto alpha = static_cast<float>(dt / (rc + dt));
  float y = 0;
  for (float& s : samples_) s = y = y + alpha * (s - y);
  return *this;
}

Buffer& Buffer::highPass(float cutoffHz) {
  const double rc = 1.0 / (kTwoPi * cutoffHz), dt = 1.0 / rate_;
  const auto alpha = static_cast<float>(rc / (rc + dt));
  float y = 0, previous = 0;
  for (float& s : samples_) {
    // Passes on changes between inputs and lets a constant level decay towards 0, which removes
    // any offset.
    y = alpha * (y + s - previous);
    previous = s;
    s = y;
  }
  return *this;
}

Buffer& Buffer::saturate(float drive) {
  const float norm = std::tanh(drive);
  // Dividing by tanh(drive) keeps an input of 1 at exactly 1, while quieter samples are raised
  // when the drive is positive.
  for (float& s : samples_) s = std::tanh(s * drive) / norm;
  return *this;
}

Buffer& Buffer::normalize(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 1e-9f) return *this;
  const float k = peak / loudest;
  for (float& s : samples_) s *= k;
  return *this;
}

Buffer& Buffer::makeLoopable(double seconds) {
  auto n = static_cast<std::size_t>(seconds * rate_);
  // At most half the buffer, so the head and the tail being blended never overlap.
  n = std::min(n, samples_.size() / 2);
  if (n == 0) return *this;
  // The tail fades out over the head as the head fades in, then the tail is dropped,
  // so the last sample leads straight into the first.
  const std::size_t tail = samples_.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // The weight is 0 at the first sample, which becomes the old sample at the cut, the natural
    // successor of the new last one.
    const float w = static_cast<float>(i) / static_cast<float>(n);
    samples_[i] = samples_[i] * w + samples_[tail + i] * (1.0f - w);
  }
  samples_.resize(tail);
  return *this;
}

Clip Buffer::toClip(std::string name) const {
  Clip c;
  c.name = std::move(name);
  c.sampleRate = rate_;
  c.samples = samples_;
  for (float& s : c.samples) s = std::clamp(s, -1.0f, 1.0f);
  return c;
}

}  // namespace engine::audio::synth
