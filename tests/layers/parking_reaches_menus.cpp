// Declared: parking reads the chosen level from the parking level list.
#include "game/menus/level_sel_parking.hpp"
