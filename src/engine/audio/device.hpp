// The sound device of the window (SDL_mixer). Opening it is allowed to fail: the game
// then runs silent and says so once.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/backend.hpp"

namespace engine::audio {

class AudioSystem;

// The device back end at 44100 Hz stereo; null with the reason in ERROR when there is
// no sound device.
std::unique_ptr<AudioBackend> openDeviceBackend(std::string& error);

// Moves SYSTEM onto the sound device; when there is none it stays silent, and the log
// says "no sound device (<reason>): the game runs silent" once per run.
bool useSoundDevice(AudioSystem& system);

}  // namespace engine::audio
