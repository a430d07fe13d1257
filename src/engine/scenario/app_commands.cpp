#include "engine/scenario/areas.hpp"

namespace engine::scenario {

void registerAppCommands(CommandTable& table) {
  for (const char* name : {"clock", "culture", "screen"}) table.addUnavailable(name);
  for (const char* name : {"url", "urls", "quit"}) table.addUnavailableExpectation(name);
}

}  // namespace engine::scenario
