#include "engine/scenario/areas.hpp"

namespace engine::scenario {

void registerAudioCommands(CommandTable& table) {
  for (const char* name :
       {"volume", "audio-paused", "source-volume", "playing", "animator", "animation-enabled", "fog"})
    table.addUnavailableExpectation(name);
}

}  // namespace engine::scenario
