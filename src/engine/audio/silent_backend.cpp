/*
 * Implements the back end interface by passing each call to a VoiceMixer without ever asking it to
 * mix samples. Voices therefore move on only through advance(), and a one-shot ends once enough
 * time has been reported. There is no lock, so calls must not overlap between threads.
 */
#include "engine/audio/backend.hpp"
#include "engine/audio/voice_mixer.hpp"

namespace engine::audio {

namespace {

class SilentBackend : public AudioBackend {
 public:
  std::string name() const override { return "silent"; }
  VoiceId play(std::shared_ptr<const Clip> clip, const VoiceSettings& settings) override {
    return voices_.start(std::move(clip), settings);
  }
  void update(VoiceId voice, const VoiceSettings& settings) override { voices_.set(voice, settings); }
  void stop(VoiceId voice) override { voices_.stop(voice); }
  void stopAll() override { voices_.stopAll(); }
  bool playing(VoiceId voice) const override { return voices_.playing(voice); }
  void setPaused(bool paused) override { voices_.setPaused(paused); }
  void advance(double seconds) override { voices_.advance(seconds); }

 private:
  VoiceMixer voices_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSilentBackend() { return std::make_unique<SilentBackend>(); }

}  // namespace engine::audio
