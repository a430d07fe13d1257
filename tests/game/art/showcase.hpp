// A street built from the game's art, as a transport level shows it: road, pavements,
// buildings, trees, the bus with its wheels, traffic, a bus stop with passengers, a
// parking bay with its four marker posts, a barrier, a guidance volume and a HUD.
#pragma once

#include <memory>

#include "engine/core/scene.hpp"

namespace arttest {

std::unique_ptr<engine::core::Scene> makeShowcase();

}  // namespace arttest
