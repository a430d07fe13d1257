#include "game/parking/register.hpp"

namespace game::parking {

void registerComponents() {}

}  // namespace game::parking
