#include "engine/scenario/areas.hpp"

namespace engine::scenario {

void registerCoreCommands(CommandTable& table) { (void)table; }

}  // namespace engine::scenario
