// InitializeVendrix: hands the advertising identifiers of the scene to the advertising
// service and initialises it when its scene starts; it must run before any other
// screen asks for an advert, since before initialisation no banner exists.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::audio_ads {

class InitializeVendrix : public engine::core::Component {
 public:
  std::string PeltoAppID;
  std::string TopBannerLeftID;
  std::string TopBannerRightID;
  std::string BottomBannerLeftID;
  std::string BottomBannerRightID;
  std::string PeltoIntersID;
  std::string PeltoRewardedID;
  std::string StrataID;

  void start() override;
};

void registerInitializeVendrix();

}  // namespace game::audio_ads
