// The run's audio: the global listener (volume and pause, as the sound switch and the
// pause panels use them) and the sources that play through the back end. It starts
// with the silent back end; the window swaps in the sound device when there is one.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/backend.hpp"
#include "engine/core/service.hpp"

namespace engine::audio {

class AudioSource;

class AudioSystem : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Audio; }
  AudioSystem();
  ~AudioSystem() override;

  float listenerVolume() const { return volume_; }
  // Kept within 0 to 1.
  void setListenerVolume(float volume);
  // A paused listener holds every source where it is; sources started meanwhile wait.
  bool paused() const { return paused_; }
  void setPaused(bool paused);

  AudioBackend& backend() { return *backend_; }
  // Replaces the back end; sources that were playing start again on the new one.
  void setBackend(std::unique_ptr<AudioBackend> backend);

  // For AudioSource.
  void play(AudioSource& source);
  void stop(AudioSource& source);
  bool isPlaying(const AudioSource& source) const;
  std::size_t playingCount() const { return playing_.size(); }

  // The clock and the volumes reach the back end once per frame, after rendering.
  void endFrame() override;
  void componentDestroyed(core::Component& component) override;
  void applicationPause(bool paused) override;
  void applicationQuit() override;

 private:
  VoiceSettings settingsFor(const AudioSource& source) const;
  void forget(AudioSource& source);
  void applyPause();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> playing_;
  float volume_ = 1;
  bool paused_ = false;
  bool applicationPaused_ = false;
};

// The current run's audio system.
AudioSystem& audio();

}  // namespace engine::audio
