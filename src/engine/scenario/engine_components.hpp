// Every engine module's components, registered once per process, so the game and each
// tool that reads scene files know the same engine component set.
#pragma once

namespace engine::scenario {

// Later calls do nothing.
void registerEngineComponents();

}  // namespace engine::scenario
