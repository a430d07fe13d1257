#include "game/art/sounds.hpp"

#include <cmath>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/audio/synth.hpp"

namespace game::art {

namespace {

using engine::audio::Clip;
using engine::audio::synth::Buffer;
using engine::audio::synth::Envelope;
using engine::audio::synth::noteFrequency;
using engine::audio::synth::Tone;
using engine::audio::synth::Wave;

constexpr double kTwoPi = 6.283185307179586;

Tone tone(Wave wave, float hz, double start, double duration, float gain, Envelope env) {
  Tone t;
  t.wave = wave;
  t.frequency = hz;
  t.start = start;
  t.duration = duration;
  t.gain = gain;
  t.envelope = env;
  return t;
}

// A short, bright tick with a soft body: the sound of every menu button.
Clip click() {
  Buffer b(0.06);
  Tone tick = tone(Wave::Sine, 2200, 0, 0.035, 0.7f, {0.001f, 0.012f, 0.2f, 0.02f});
  tick.frequencyEnd = 1300;
  b.add(tick);
  b.add(tone(Wave::Noise, 0, 0, 0.006, 0.25f, {0.0005f, 0.003f, 0.3f, 0.002f}));
  return b.lowPass(7000).normalize(0.8f).toClip("");
}

// A reversing vehicle's warning: a clean beep and as long a silence, made to loop.
Clip reverseBeep() {
  Buffer b(1.0);
  b.add(tone(Wave::Sine, 1050, 0, 0.5, 0.6f, {0.01f, 0.02f, 0.9f, 0.03f}));
  return b.normalize(0.6f).toClip("");
}

// Two detuned reedy notes a minor third apart, as a bus's air horn, made to loop
// seamlessly while the button is held.
Clip horn() {
  Buffer b(0.62);
  const Envelope flat{0, 0, 1, 0};
  for (float hz : {311.1f, 370.0f}) {
    Tone reed = tone(Wave::Saw, hz, 0, 0.62, 0.35f, flat);
    reed.vibratoRate = 5.5f;
    reed.vibratoDepth = 0.004f;
    b.add(reed);
    b.add(tone(Wave::Square, hz * 0.5f, 0, 0.62, 0.12f, flat));
  }
  return b.lowPass(2400).saturate(1.5f).makeLoopable(0.1).normalize(0.75f).toClip("");
}

// A diesel at idle: a low growl whose loudness pulses with the cylinders' firing.
// Played with pitch 1 at idle and up to about 2.5 at full revs.
Clip engineLoop() {
  Buffer b(1.04);
  const Envelope flat{0, 0, 1, 0};
  b.add(tone(Wave::Saw, 56, 0, 1.04, 0.5f, flat));
  b.add(tone(Wave::Square, 28, 0, 1.04, 0.3f, flat));
  Tone rumble = tone(Wave::Noise, 0, 0, 1.04, 0.35f, flat);
  rumble.seed = 7;
  b.add(rumble);
  b.lowPass(700);
  auto& s = b.samples();
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / b.sampleRate();
    s[i] *= static_cast<float>(0.65 + 0.35 * std::sin(kTwoPi * 14.0 * t));
  }
  return b.saturate(2.0f).makeLoopable(0.04).normalize(0.7f).toClip("");
}

// A thump, a burst of crunching noise and the ring of bent metal.
Clip crash() {
  Buffer b(0.9);
  Tone thump = tone(Wave::Sine, 110, 0, 0.35, 0.9f, {0.001f, 0.25f, 0.0f, 0.05f});
  thump.frequencyEnd = 38;
  b.add(thump);
  Tone crunch = tone(Wave::Noise, 0, 0, 0.7, 0.7f, {0.001f, 0.4f, 0.05f, 0.25f});
  crunch.seed = 11;
  b.add(crunch);
  for (float hz : {1170.0f, 1533.0f, 2210.0f})
    b.add(tone(Wave::Square, hz, 0.01, 0.5, 0.05f, {0.001f, 0.3f, 0.0f, 0.15f}));
  return b.lowPass(3200).saturate(1.2f).normalize(0.9f).toClip("");
}

// Three rockets whistle up and burst, with crackles trailing each burst.
Clip fireworks() {
  Buffer b(3.2);
  std::uint32_t scatter = 2026;
  for (int rocket = 0; rocket < 3; ++rocket) {
    const double launch = 0.15 + rocket * 0.8;
    Tone whistle =
        tone(Wave::Sine, 900 + 150.0f * static_cast<float>(rocket), launch, 0.55, 0.25f, {0.05f, 0.0f, 1.0f, 0.1f});
    whistle.frequencyEnd = 2600;
    b.add(whistle);
    const double burst = launch + 0.6;
    Tone bang = tone(Wave::Noise, 0, burst, 0.6, 0.9f, {0.001f, 0.2f, 0.1f, 0.3f});
    bang.seed = 100u + static_cast<std::uint32_t>(rocket);
    b.add(bang);
    Tone boom = tone(Wave::Sine, 90, burst, 0.4, 0.7f, {0.001f, 0.3f, 0.0f, 0.05f});
    boom.frequencyEnd = 45;
    b.add(boom);
    for (int c = 0; c < 14; ++c) {
      const double at = burst + 0.15 + 0.7 * (engine::audio::synth::noise(scatter) * 0.5 + 0.5);
      Tone crackle = tone(Wave::Noise, 0, at, 0.015, 0.45f, {0.0005f, 0.008f, 0.0f, 0.004f});
      crackle.seed = scatter;
      b.add(crackle);
    }
  }
  return b.lowPass(6000).normalize(0.85f).toClip("");
}

// Eight bars of a bright pop loop at 120 beats a minute: drums, bass, chord stabs and
// a pentatonic tune over C, A minor, F and G.
Clip musicLoop() {
  constexpr double beat = 0.5;
  constexpr int bars = 8;
  Buffer b(bars * 4 * beat);
  const int roots[4] = {-9, -12, -16, -14};  // C4, A3, F3, G3 in semitones from A4
  const int chordSteps[4][3] = {{0, 4, 7}, {0, 3, 7}, {0, 4, 7}, {0, 4, 7}};
  const int tune[16] = {3, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7, 10, 7, 5, 3, -2};  // around C5
  std::uint32_t hatSeed = 5;
  for (int bar = 0; bar < bars; ++bar) {
    const int chord = bar % 4;
    const double barStart = bar * 4 * beat;
    for (int q = 0; q < 4; ++q) {
      const double at = barStart + q * beat;
      // Kick on every beat, snare on two and four.
      Tone kick = tone(Wave::Sine, 130, at, 0.18, 0.8f, {0.001f, 0.15f, 0.0f, 0.03f});
      kick.frequencyEnd = 45;
      b.add(kick);
      if (q % 2 == 1) {
        Tone snare = tone(Wave::Noise, 0, at, 0.16, 0.35f, {0.001f, 0.08f, 0.1f, 0.06f});
        snare.seed = 77u + static_cast<std::uint32_t>(bar * 4 + q);
        b.add(snare);
        b.add(tone(Wave::Triangle, 190, at, 0.08, 0.25f, {0.001f, 0.05f, 0.0f, 0.02f}));
      }
      for (int eighth = 0; eighth < 2; ++eighth) {
        Tone hat = tone(Wave::Noise, 0, at + eighth * beat / 2, 0.03, 0.12f, {0.0005f, 0.02f, 0.0f, 0.008f});
        hat.seed = hatSeed += 31;
        b.add(hat);
      }
      // Bass on the beat, an octave below the chord.
      b.add(tone(Wave::Triangle, noteFrequency(roots[chord] - 12), at, beat * 0.9, 0.5f, {0.005f, 0.1f, 0.7f, 0.05f}));
      // Chord stabs on the off-beat.
      for (int step : chordSteps[chord]) {
        Tone stab = tone(Wave::Square, noteFrequency(roots[chord] + step), at + beat / 2, beat * 0.4, 0.07f,
                         {0.003f, 0.08f, 0.5f, 0.05f});
        stab.pulseWidth = 0.3f;
        b.add(stab);
      }
    }
    // The tune plays in the second half of the loop only, so the loop breathes.
    if (bar >= 4)
      for (int n = 0; n < 8; ++n) {
        const int note = tune[((bar - 4) * 8 + n) % 16];
        Tone lead = tone(Wave::Triangle, noteFrequency(note), barStart + n * beat / 2, beat * 0.45, 0.3f,
                         {0.01f, 0.05f, 0.7f, 0.08f});
        lead.vibratoRate = 6;
        lead.vibratoDepth = 0.006f;
        b.add(lead);
      }
  }
  return b.lowPass(8000).normalize(0.7f).toClip("");
}

}  // namespace

void registerSounds() {
  auto& library = engine::audio::clips();
  library.addGenerator(std::string(kClickSound), click);
  library.addGenerator(std::string(kHornSound), horn);
  library.addGenerator(std::string(kEngineSound), engineLoop);
  library.addGenerator(std::string(kCrashSound), crash);
  library.addGenerator(std::string(kFireworksSound), fireworks);
  library.addGenerator(std::string(kMusicSound), musicLoop);
  library.addGenerator(std::string(kReverseBeepSound), reverseBeep);
}

}  // namespace game::art
