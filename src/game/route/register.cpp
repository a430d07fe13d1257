#include "game/route/register.hpp"

namespace game::route {

void registerComponents() {}

}  // namespace game::route
