/*
 * Holds the playing voices in a list and moves their positions on, either by elapsed time in
 * advance() or by rendered frames in mix(). Both go through step(), so looping and ending follow
 * one rule, and both erase a one-shot that has ended. An id missing from the list therefore means
 * the voice has stopped, and set() and stop() ignore it.
 */
#include "engine/audio/voice_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine::audio {

VoiceId VoiceMixer::start(std::shared_ptr<const Clip> clip, const VoiceSettings& settings) {
  if (!clip || clip->samples.empty()) return 0;
  Voice v;
  v.id = next_++;
  // When the counter wraps, 0 is skipped because it means no voice.
  if (next_ == 0) next_ = 1;
  v.clip = std::move(clip);
  v.settings = settings;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

// The pointer is good only until the list next changes, since adding or erasing can move voices.
VoiceMixer::Voice* VoiceMixer::find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

void VoiceMixer::set(VoiceId voice, const VoiceSettings& settings) {
  if (Voice* v = find(voice)) v->settings = settings;
}

void VoiceMixer::stop(VoiceId voice) {
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; }),
                voices_.end());
}

bool VoiceMixer::playing(VoiceId voice) const {
  return voice != 0 && std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

bool VoiceMixer::step(Voice& v, double samples) {
  const auto length = static_cast<double>(v.clip->samples.size());
  v.position += samples;
  if (v.position < length) return true;
  if (!v.settings.loop) return false;
  // Keeps the overshoot so the loop stays in time: in a clip of 100 samples, 98 plus 5 lands on 3.
  // fmod also covers a step longer than the whole clip.
  v.position = std::fmod(v.position, length);
  return true;
}

void VoiceMixer::advance(double seconds) {
  if (paused_) return;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [seconds](Voice& v) {
                                 // A negative pitch counts as 0, so the voice stands still instead
                                 // of running backwards.
                                 const double speed = std::max(0.0f, v.settings.pitch);
                                 // Half a second at pitch 2 moves a 22050 Hz clip on by 22050
                                 // samples.
                                 return !step(v, seconds * speed * v.clip->sampleRate);
                               }),
                voices_.end());
}

void VoiceMixer::mix(float* out, int frames, int channels, int rate) {
  // Returns with the output untouched, so the caller must have cleared it if it wants silence.
  if (paused_ || frames <= 0 || channels <= 0 || rate <= 0) return;
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [&](Voice& v) {
                                 const std::vector<float>& s = v.clip->samples;
                                 // Clip samples per output frame: a 22050 Hz clip at pitch 1 into
                                 // 44100 Hz moves 0.5 each frame.
                                 const double increment =
                                     std::max(0.0f, v.settings.pitch) * v.clip->sampleRate / static_cast<double>(rate);
                                 const float gain = std::clamp(v.settings.volume, 0.0f, 1.0f);
                                 for (int f = 0; f < frames; ++f) {
                                   // Linear interpolation between neighbouring samples;
                                   // a loop wraps to its first sample.
                                   const auto i = static_cast<std::size_t>(v.position);
                                   const float frac = static_cast<float>(v.position - static_cast<double>(i));
                                   // In range because start() refuses empty clips and step() keeps
                                   // the position of a surviving voice below the clip's length.
                                   const float a = s[i];
                                   const float b = i + 1 < s.size() ? s[i + 1] : (v.settings.loop ? s[0] : 0.0f);
                                   const float value = (a + (b - a) * frac) * gain;
                                   for (int c = 0; c < channels; ++c) out[f * channels + c] += value;
                                   if (!step(v, increment)) return true;
                                 }
                                 return false;
                               }),
                voices_.end());
}

}  // namespace engine::audio
