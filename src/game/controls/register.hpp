#pragma once

namespace game::controls {

// Registers every component and run-wide field of this subsystem.
void registerComponents();

}  // namespace game::controls
