/*
 * Registers the audio source and listener component types in one call.
 */
#include "engine/audio/audio.hpp"

namespace engine::audio {

void registerComponents() {
  registerAudioSource();
  registerAudioListener();
}

}  // namespace engine::audio
