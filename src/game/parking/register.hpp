#pragma once

namespace game::parking {

// Registers every component and run-wide field of this subsystem.
void registerComponents();

}  // namespace game::parking
