// Synthesis helpers for the game's own sounds: oscillators with pitch sweeps and
// vibrato, envelopes, noise, simple filters, written into a sample buffer that becomes
// a Clip. Everything is deterministic: the same calls give the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"

namespace engine::audio::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain is the level held between decay and
// release (0 to 1).
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.01f;
};

// The envelope's level at T seconds into a note that lasts DURATION seconds.
float envelopeLevel(const Envelope& env, double t, double duration);

struct Tone {
  Wave wave = Wave::Sine;
  float frequency = 440;   // Hz at the start
  float frequencyEnd = 0;  // Hz at the end of a sweep; 0 keeps the start frequency
  double start = 0;        // seconds into the buffer
  double duration = 0.1;   // seconds
  float gain = 0.5f;       // peak amplitude
  Envelope envelope;
  float vibratoRate = 0;    // Hz
  float vibratoDepth = 0;   // fraction of the frequency
  float pulseWidth = 0.5f;  // duty cycle of a square wave
  std::uint32_t seed = 1;   // noise sequence
};

class Buffer {
 public:
  Buffer(double seconds, int sampleRate = 22050);

  int sampleRate() const { return rate_; }
  double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds the tone to what is there (the part past the buffer's end is dropped).
  Buffer& add(const Tone& tone);
  // One-pole filters over the whole buffer.
  Buffer& lowPass(float cutoffHz);
  Buffer& highPass(float cutoffHz);
  // Soft saturation, for growl; DRIVE 1 is gentle.
  Buffer& saturate(float drive);
  // Scales so the loudest sample is PEAK; a silent buffer stays silent.
  Buffer& normalize(float peak = 0.9f);
  // Crossfades the last SECONDS into the start so the clip loops without a click.
  Buffer& makeLoopable(double seconds);

  Clip toClip(std::string name) const;

 private:
  int rate_;
  std::vector<float> samples_;
};

// A deterministic value in -1..1 from a noise state (xorshift).
float noise(std::uint32_t& state);

// The frequency of a note, counted in semitones from A4 (440 Hz).
float noteFrequency(int semitonesFromA4);

}  // namespace engine::audio::synth
