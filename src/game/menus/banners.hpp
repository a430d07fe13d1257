// Banner corners shown or hidden together, as the screens ask for them.
#pragma once

#include <initializer_list>

#include "game/platform/platform.hpp"

namespace game::menus {

inline void showBanners(std::initializer_list<platform::Corner> corners) {
  for (platform::Corner c : corners) platform::showBanner(c);
}
inline void hideBanners(std::initializer_list<platform::Corner> corners) {
  for (platform::Corner c : corners) platform::hideBanner(c);
}

}  // namespace game::menus
