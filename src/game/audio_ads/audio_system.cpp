/*
 * Polls one selected slider per frame and copies its value to the stored settings and to the
 * matching sound source. Button() sets S, and update() acts on it until another call changes it,
 * so the value is written every frame even when the slider rests.
 */
#include "game/audio_ads/audio_system.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/ui/slider.hpp"
#include "game/platform/platform.hpp"

namespace game::audio_ads {

namespace p = game::platform;

void AudioSystem::start() {
  // Without the marker the slider keeps its scene value. Only the slider is moved here; the
  // source's volume follows in update() once this slider is selected.
  if (Music && p::getFloat("Music00") == 1) Music->setValue(p::getFloat("Music"));
  if (Sound && p::getFloat("Sound00") == 1) Sound->setValue(p::getFloat("Sound"));
}

void AudioSystem::update() {
  if (S == 1 && Music) {
    volumessss = Music->value();
    p::setFloat("Music", volumessss);
    p::setFloat("Music00", 1);
    if (MusicClip) MusicClip->setVolume(volumessss);
  }
  if (S == 2 && Sound) {
    volumessss = Sound->value();
    p::setFloat("Sound", volumessss);
    p::setFloat("Sound00", 1);
    if (SoundClip) SoundClip->setVolume(volumessss);
  }
}

void AudioSystem::Button(int i) { S = i; }

void registerAudioSystem() {
  engine::core::registry()
      .add<AudioSystem>("AudioSystem")
      .field("Music", &AudioSystem::Music)
      .field("Sound", &AudioSystem::Sound)
      .field("MusicClip", &AudioSystem::MusicClip)
      .field("SoundClip", &AudioSystem::SoundClip)
      .field("S", &AudioSystem::S)
      .field("volumessss", &AudioSystem::volumessss)
      .op("Button", &AudioSystem::Button);
}

}  // namespace game::audio_ads
