/*
 * Decides on the first frame whether to go on or to wait for consent. Both start() and
 * acceptpermission() end in goOn(), which hides the panel, begins the timed loading and shows the
 * banners.
 */
#include "game/menus/splash.hpp"

#include "engine/animation/animation.hpp"
#include "engine/core/reflection.hpp"
#include "game/menus/banners.hpp"
#include "game/platform/device.hpp"
#include "game/platform/platform.hpp"

namespace game::menus {

namespace p = game::platform;

void sploading::start() {
  p::setTimeScale(1);
  // A mute stored by a level's sound button therefore lasts only until the next splash.
  if (p::getInt("Sound") == 0) p::setInt("Sound", 1);
  // Without consent nothing more is started; the panel stays as the scene has it until
  // acceptpermission() stores the 1 tested here.
  if (p::getInt("permission") != 1) return;
  goOn();
}

void sploading::acceptpermission() {
  p::setInt("permission", 1);
  goOn();
}

void sploading::goOn() {
  if (permissionpannel) permissionpannel->setActive(false);
  startRoutine(loading());
  showBanners({p::Corner::TopLeft, p::Corner::TopRight, p::Corner::BottomLeft, p::Corner::BottomRight});
}

void sploading::viewpermissions() { p::openUrl(p::links().address("consentPrivacyPolicy")); }

Routine sploading::loading() {
  if (fillbar) {
    if (auto* bar = fillbar->getComponent<engine::animation::Animation>()) bar->play();
  }
  co_await engine::core::seconds(6);
  p::loadScene("mainManu");
}

void registerSplash() {
  engine::core::registry()
      .add<sploading>("sploading")
      .field("permissionpannel", &sploading::permissionpannel)
      .field("fillbar", &sploading::fillbar)
      .op("acceptpermission", &sploading::acceptpermission)
      .op("viewpermissions", &sploading::viewpermissions)
      .routine("loading", &sploading::loading);
}

}  // namespace game::menus
