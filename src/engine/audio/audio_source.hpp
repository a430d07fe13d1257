// AudioSource: plays a named clip from the clip library. With playOnAwake it starts
// whenever its object becomes active; deactivating the object or disabling the source
// stops it. Volume, pitch and loop may change while it plays (an engine sound follows
// the revs through its pitch).
#pragma once

#include <string>

#include "engine/audio/backend.hpp"
#include "engine/core/component.hpp"

namespace engine::audio {

class AudioSource : public core::Component {
 public:
  std::string clip;  // a name in clips()
  float volume = 1;  // 0 to 1
  float pitch = 1;   // playback speed, above 0
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  // Starts the clip from the beginning (again, if it was playing).
  void play();
  void stop();
  bool isPlaying() const;
  // How many times a clip has started on this source (the source lives as long as its
  // scene, so this counts since the scene loaded).
  int playCount() const { return plays_; }
  void setVolume(float v) { volume = v; }

  void onEnable() override;
  void onDisable() override;
  std::string validate() const override;

 private:
  friend class AudioSystem;
  VoiceId voice_ = 0;
  int plays_ = 0;
};

// Marks the object that hears the scene (the camera); the game has one listener, so
// the marker carries no settings.
class AudioListener : public core::Component {};

// Register "AudioSource" (its fields and operations) and "AudioListener" with the registry.
void registerAudioSource();
void registerAudioListener();

}  // namespace engine::audio
