#include "engine/audio/audio.hpp"
#include "engine/core/reflection.hpp"

namespace engine::audio {

void registerComponents() {
  core::Registry& r = core::registry();
  r.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("mute", &AudioSource::mute)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
  r.add<AudioListener>("AudioListener");
}

}  // namespace engine::audio
