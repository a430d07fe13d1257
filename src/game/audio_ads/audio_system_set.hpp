// AudioSystemSet: applies the stored music and effects volumes to a scene's sound
// sources when the scene starts, once the sliders have stored them; in a level scene
// (Gameplay) the four further effects sources follow the effects volume too.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}

namespace game::audio_ads {

class AudioSystemSet : public engine::core::Component {
 public:
  engine::audio::AudioSource* MusicClip = nullptr;
  engine::audio::AudioSource* SoundClip = nullptr;
  bool Gameplay = false;
  std::vector<engine::audio::AudioSource*> SoundClipS;

  void start() override;
};

void registerAudioSystemSet();

}  // namespace game::audio_ads
