#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/runtime.hpp"

namespace engine::audio {

void AudioSource::play() { audio().play(*this); }

void AudioSource::stop() {
  if (voice_) audio().stop(*this);
}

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

}  // namespace engine::audio
