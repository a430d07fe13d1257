#pragma once

namespace game::route {

// Registers every component and run-wide field of this subsystem.
void registerComponents();

}  // namespace game::route
