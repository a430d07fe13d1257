// The game's own sounds, synthesised at start-up into the engine's clip library, so
// scene files name them ("clip": "click").
#pragma once

#include <string_view>

namespace game::art {

inline constexpr std::string_view kClickSound = "click";
inline constexpr std::string_view kHornSound = "horn";           // loops while the horn is held
inline constexpr std::string_view kEngineSound = "engine_loop";  // loops; pitch follows the revs
inline constexpr std::string_view kCrashSound = "crash";
inline constexpr std::string_view kFireworksSound = "fireworks";
inline constexpr std::string_view kMusicSound = "music_loop";          // loops
inline constexpr std::string_view kReverseBeepSound = "reverse_beep";  // loops: a beep a second

// Registers every sound; each is made the first time a source plays it.
void registerSounds();

}  // namespace game::art
