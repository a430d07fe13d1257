// InitializeVendrix: hands the advertising identifiers of the scene to the advertising
// service and initialises it; it must run before any other screen asks for an advert,
// since before initialisation no banner exists. Nothing is requested before the player
// has given consent ("permission" 1): at a later start it runs when its scene starts,
// on the first start as soon as the consent is given.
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
  void update() override;

  // The consent button calls this before the splash shows its banners, so they exist.
  void Consented();

 private:
  void startUp();
  bool done_ = false;
};

void registerInitializeVendrix();

}  // namespace game::audio_ads
