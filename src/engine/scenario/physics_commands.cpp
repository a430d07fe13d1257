#include "engine/scenario/areas.hpp"

namespace engine::scenario {

void registerPhysicsCommands(CommandTable& table) {
  table.addUnavailable("inject");
  table.addUnavailableExpectation("kinematic");
}

}  // namespace engine::scenario
