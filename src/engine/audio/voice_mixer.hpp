// The voices of a back end: each plays a clip from a position at a pitch and volume.
// The silent back end moves them on by time; the device back end renders them into the
// sound card's buffer. Not thread-safe: the device back end guards it with a lock.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/backend.hpp"

namespace engine::audio {

class VoiceMixer {
 public:
  VoiceId start(std::shared_ptr<const Clip> clip, const VoiceSettings& settings);
  void set(VoiceId voice, const VoiceSettings& settings);
  void stop(VoiceId voice);
  void stopAll() { voices_.clear(); }
  bool playing(VoiceId voice) const;
  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  std::size_t voiceCount() const { return voices_.size(); }

  // Moves every voice on by SECONDS. A voice started since the last call counts from
  // the start of that span, so a frame's sounds count from the frame's beginning.
  void advance(double seconds);
  // Adds FRAMES frames of CHANNELS interleaved samples at RATE Hz into OUT and moves
  // the voices on by that time.
  void mix(float* out, int frames, int channels, int rate);

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const Clip> clip;
    VoiceSettings settings;
    double position = 0;  // in clip samples
  };
  Voice* find(VoiceId voice);
  // Moves V on by SAMPLES clip samples; false when a one-shot has ended.
  static bool step(Voice& v, double samples);

  std::vector<Voice> voices_;
  VoiceId next_ = 1;
  bool paused_ = false;
};

}  // namespace engine::audio
