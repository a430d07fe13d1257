// Two small watchers of panels and of the application:
// - SoundController pauses all audio while its object is active (a panel that
//   silences the game while it is shown);
// - AppPaused follows whether the application is paused or has lost focus and then
//   draws the label "Game paused".
#pragma once

#include "engine/core/component.hpp"

namespace game::audio_ads {

class SoundController : public engine::core::Component {
 public:
  void onEnable() override;
  void onDisable() override;
};

class AppPaused : public engine::core::Component {
 public:
  bool isPaused = false;

  void onApplicationFocus(bool focused) override;
  void onApplicationPause(bool paused) override;
  void onDisable() override;
  void onGUI() override;

 private:
  void follow(bool away);
  float heldScale_ = 1;
};

void registerPauseWatch();

}  // namespace game::audio_ads
