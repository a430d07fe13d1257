// The audio module: registers "AudioSource" and "AudioListener" with the core registry.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/clip.hpp"
#include "engine/audio/synth.hpp"

namespace engine::audio {

void registerComponents();

}  // namespace engine::audio
