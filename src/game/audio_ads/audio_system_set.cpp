/*
 * Reads the keys that AudioSystem writes and applies them once at start, so a volume changed later
 * reaches these sources only through another component or the next start.
 */
#include "game/audio_ads/audio_system_set.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "game/platform/platform.hpp"

namespace game::audio_ads {

namespace p = game::platform;

void AudioSystemSet::start() {
  bool effects = p::getFloat("Sound00") == 1;
  if (Gameplay && effects) {
    // At most the first four entries are used; a shorter list or a null entry is accepted.
    for (size_t i = 0; i < 4 && i < SoundClipS.size(); ++i)
      if (SoundClipS[i]) SoundClipS[i]->setVolume(p::getFloat("Sound"));
  }
  if (MusicClip && p::getFloat("Music00") == 1) MusicClip->setVolume(p::getFloat("Music"));
  if (SoundClip && effects) SoundClip->setVolume(p::getFloat("Sound"));
}

void registerAudioSystemSet() {
  engine::core::registry()
      .add<AudioSystemSet>("AudioSystemSet")
      .field("MusicClip", &AudioSystemSet::MusicClip)
      .field("SoundClip", &AudioSystemSet::SoundClip)
      .field("Gameplay", &AudioSystemSet::Gameplay)
      .field("SoundClipS", &AudioSystemSet::SoundClipS);
}

}  // namespace game::audio_ads
