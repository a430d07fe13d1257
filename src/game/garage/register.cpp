#include "game/garage/register.hpp"

namespace game::garage {

void registerComponents() {}

}  // namespace game::garage
