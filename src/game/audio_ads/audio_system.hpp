// AudioSystem: the music and effects volume sliders. The slider made live with
// Button(1) (music) or Button(2) (effects) is read and stored every frame, with its
// marker key, and drives its sound source; at start the sliders show the stored
// volumes once a marker says they are valid.
#pragma once

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Slider;
}

namespace game::audio_ads {

class AudioSystem : public engine::core::Component {
 public:
  engine::ui::Slider* Music = nullptr;
  engine::ui::Slider* Sound = nullptr;
  engine::audio::AudioSource* MusicClip = nullptr;
  engine::audio::AudioSource* SoundClip = nullptr;
  // The live slider: 0 none, 1 music, 2 effects; any other value stores nothing.
  int S = 0;
  float volumessss = 0;

  void start() override;
  void update() override;

  void Button(int i);
};

void registerAudioSystem();

}  // namespace game::audio_ads
