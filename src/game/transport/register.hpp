#pragma once

namespace game::transport {

// Registers every component and run-wide field of the passenger transport mode.
void registerComponents();

}  // namespace game::transport
