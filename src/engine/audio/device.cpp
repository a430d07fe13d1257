#include "engine/audio/device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <vector>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/voice_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine::audio {

namespace {

// The run remembers that it already told the log there is no sound device.
struct SilentNotice : core::Service {
  bool said = false;
};

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// SDL_mixer owns the device; the game's voices reach it through the music hook, where
// they are mixed with their own pitch and volume (SDL_mixer's channels have no pitch).
class DeviceBackend : public AudioBackend {
 public:
  ~DeviceBackend() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::string name() const override { return "SDL_mixer"; }
  VoiceId play(std::shared_ptr<const Clip> clip, const VoiceSettings& settings) override {
    std::lock_guard lock(mutex_);
    return voices_.start(std::move(clip), settings);
  }
  void update(VoiceId voice, const VoiceSettings& settings) override {
    std::lock_guard lock(mutex_);
    voices_.set(voice, settings);
  }
  void stop(VoiceId voice) override {
    std::lock_guard lock(mutex_);
    voices_.stop(voice);
  }
  void stopAll() override {
    std::lock_guard lock(mutex_);
    voices_.stopAll();
  }
  bool playing(VoiceId voice) const override {
    std::lock_guard lock(mutex_);
    return voices_.playing(voice);
  }
  void setPaused(bool paused) override {
    std::lock_guard lock(mutex_);
    voices_.setPaused(paused);
  }
  void advance(double) override {}

  static void fill(void* self, Uint8* stream, int bytes) { static_cast<DeviceBackend*>(self)->render(stream, bytes); }

 private:
  void render(Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
    mixBuffer_.assign(static_cast<std::size_t>(frames) * kChannels, 0.0f);
    {
      std::lock_guard lock(mutex_);
      voices_.mix(mixBuffer_.data(), frames, kChannels, kRate);
    }
    auto* out = reinterpret_cast<float*>(stream);
    for (std::size_t i = 0; i < mixBuffer_.size(); ++i) {
      const float s = mixBuffer_[i];
      // Several loud voices at once clip at full scale.
      out[i] = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
    }
  }

  mutable std::mutex mutex_;
  VoiceMixer voices_;
  std::vector<float> mixBuffer_;
};

}  // namespace

std::unique_ptr<AudioBackend> openDeviceBackend(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts for the card, so the hook always gets
  // 32-bit float stereo at 44100 Hz.
  if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, kChannels, 1024, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto backend = std::make_unique<DeviceBackend>();
  Mix_HookMusic(&DeviceBackend::fill, backend.get());
  return backend;
}

bool useSoundDevice(AudioSystem& system) {
  std::string error;
  std::unique_ptr<AudioBackend> device = openDeviceBackend(error);
  if (!device) {
    bool& said = core::Runtime::current().service<SilentNotice>().said;
    if (!said) core::log().info("no sound device (" + error + "): the game runs silent");
    said = true;
    return false;
  }
  system.setBackend(std::move(device));
  return true;
}

}  // namespace engine::audio
