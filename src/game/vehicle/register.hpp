// The vehicle package's start-up: its components (and the path follower's) in the
// registry, its run-wide steering scheme in the statics, and its scenario commands
// `drive`, `autopilot` and `expect steering`.
#pragma once

namespace game::vehicle {

void registerComponents();
void registerScenarioCommands();

}  // namespace game::vehicle
