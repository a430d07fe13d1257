#pragma once

namespace game::garage {

// Registers every component and run-wide field of this subsystem.
void registerComponents();

}  // namespace game::garage
