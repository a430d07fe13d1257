/*
 * Forwards playback requests from a scene component to the shared AudioSystem, which owns the
 * voices and writes the source's voice id and play count. Enabling may start the clip, and
 * disabling stops it.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"

namespace engine::audio {

void AudioSource::play() { audio().play(*this); }

void AudioSource::stop() {
  // With no voice there is nothing to stop, and the audio service is not looked up at all.
  if (voice_) audio().stop(*this);
}

// The id can outlast the sound until the system's next endFrame, so the backend's answer counts
// too.
bool AudioSource::isPlaying() const { return voice_ != 0 && audio().isPlaying(*this); }

void AudioSource::onEnable() {
  if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

std::string AudioSource::validate() const {
  if (volume < 0 || volume > 1) return "volume must lie between 0 and 1";
  if (pitch <= 0) return "pitch must be above 0";
  return {};
}

void registerAudioSource() {
  core::registry()
      .add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

void registerAudioListener() { core::registry().add<AudioListener>("AudioListener"); }

}  // namespace engine::audio
