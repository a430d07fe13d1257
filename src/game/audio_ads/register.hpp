// Registers the sound, pause and advertising components.
#pragma once

namespace game::audio_ads {

void registerComponents();

}  // namespace game::audio_ads
