// main: the hub "mainManu". It starts the game flow at the vehicle screen, switches
// sound, opens the settings, exit, more-games and gifts panels and the store and
// policy pages, runs the four-picture slideshow and shows the what's-new panel until
// it has been dismissed once.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace game::menus {

using engine::core::GameObject;
using engine::core::Routine;

class main : public engine::core::Component {
 public:
  GameObject* exitDia = nullptr;
  GameObject* settingDia = nullptr;
  GameObject* MorePanlDia = nullptr;
  GameObject* GiftPanlDia = nullptr;
  GameObject* whatsnew = nullptr;
  GameObject* CloseWhatsNew = nullptr;
  GameObject* musicon = nullptr;
  GameObject* musicoff = nullptr;
  GameObject* imag = nullptr;
  GameObject* imag1 = nullptr;
  GameObject* imag2 = nullptr;
  GameObject* imag3 = nullptr;

  void start() override;

  void play();
  void settings();
  void settingclose();
  void exit();
  void no();
  void yes();
  void MorePanl();
  void MorePanlClose();
  void GiftsPanl();
  void GiftPanlclose();
  void CloseWhats();
  void musicOnn();
  void musicOfff();
  void rate();
  void privacy();
  void moreGame();
  void miniGame();
  void busGame();
  void carGame();
  void truckGame();
  void Ad(const std::string& link);

 private:
  friend void registerHub();
  Routine fun();
  void showPicture(GameObject* shown);
  void showSoundSwitch(bool on);
};

void registerHub();

}  // namespace game::menus
