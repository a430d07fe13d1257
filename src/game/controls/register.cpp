#include "game/controls/register.hpp"

namespace game::controls {

void registerComponents() {}

}  // namespace game::controls
