// The game's application icon: a bus seen from the front on a sky-blue tile, painted
// with the same code as the HUD icons; tools/icon writes it as the installed PNG.
#pragma once

#include "engine/render/texture.hpp"

namespace game::art {

engine::render::Texture appIcon(int size);

}  // namespace game::art
