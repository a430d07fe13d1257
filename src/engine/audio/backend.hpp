// The sound back end: plays clips as voices. The silent back end (headless runs, no
// sound device) keeps every voice's state as if it were heard; the device back end
// mixes the same voices into the sound card.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"

namespace engine::audio {

using VoiceId = std::uint32_t;  // 0 is no voice

struct VoiceSettings {
  float volume = 1;  // 0 to 1, the listener's volume already applied
  float pitch = 1;   // playback speed: 2 plays an octave up in half the time
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::string name() const = 0;

  // Starts the clip from its beginning; 0 when it cannot play.
  virtual VoiceId play(std::shared_ptr<const Clip> clip, const VoiceSettings& settings) = 0;
  virtual void update(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void stopAll() = 0;
  // True from play() until stop() or, without loop, the end of the clip.
  virtual bool playing(VoiceId voice) const = 0;
  // A paused back end holds every voice where it is.
  virtual void setPaused(bool paused) = 0;
  // SECONDS of unscaled time have passed (the device back end keeps its own time).
  virtual void advance(double seconds) = 0;
};

// The back end that plays nothing and tracks everything.
std::unique_ptr<AudioBackend> makeSilentBackend();

}  // namespace engine::audio
