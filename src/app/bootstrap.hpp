// Start-up registration: every engine and game component, run-wide field and scenario
// command, before any scene file is read.
#pragma once

namespace app {

// Registers everything once per process; later calls do nothing.
void registerEverything();

}  // namespace app
