// sploading: the splash screen. The first start asks for consent with the privacy
// policy; once accepted, this and every later start fills the loading bar for 6 s and
// opens the hub. It also switches the stored sound back on when it reads 0.
#pragma once

#include "engine/core/component.hpp"

namespace game::menus {

using engine::core::GameObject;
using engine::core::Routine;

class sploading : public engine::core::Component {
 public:
  GameObject* permissionpannel = nullptr;
  // Carries an Animation, disabled in the scene, that fills the bar once enabled.
  GameObject* fillbar = nullptr;

  void start() override;

  void acceptpermission();
  void viewpermissions();

 private:
  friend void registerSplash();
  Routine loading();
  void goOn();
};

void registerSplash();

}  // namespace game::menus
