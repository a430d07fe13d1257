// GameAdsLinks: the cross-promotion button's handler, which opens the store page of
// another of the maker's games (its address, with its "referrer" key, is a setting).
#pragma once

#include "engine/core/component.hpp"

namespace game::audio_ads {

class GameAdsLinks : public engine::core::Component {
 public:
  void ZevEvodo_GameLink();
};

void registerGameAdsLinks();

}  // namespace game::audio_ads
