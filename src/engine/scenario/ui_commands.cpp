#include "engine/scenario/areas.hpp"

namespace engine::scenario {

void registerUiCommands(CommandTable& table) {
  for (const char* name : {"tap", "press", "release", "drag", "tap-bound", "pointer", "key", "tilt", "slider"})
    table.addUnavailable(name);
  for (const char* name : {"ui-text", "fill", "image-enabled", "color", "slider", "interactable", "label"})
    table.addUnavailableExpectation(name);
}

}  // namespace engine::scenario
