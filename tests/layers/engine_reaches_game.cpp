// The engine never sees the game.
#include "game/transport/level_controller.hpp"
