// What the two level lists share: their wired buttons and locks, the sound switch at
// start, the unlock step, the click and the back key.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Button;
}

namespace game::menus {

class LevelList : public engine::core::Component {
 public:
  std::vector<engine::ui::Button*> Level;
  std::vector<engine::core::GameObject*> LockImages;
  engine::core::GameObject* Loading = nullptr;
  engine::audio::AudioSource* audioClick = nullptr;
  int navBtnCount = 0;

  // While the device's back key is held, the scene one build index before this one.
  void update() override;

  // Back to the mode choice, by name.
  void Backbtn();

 protected:
  // Time scale 1 when it was 0, then the stored sound switch.
  static void wakeUp();
  // Makes button I playable and hides its lock; an index past the list opens nothing.
  void unlock(int i);
  void playClick();
  void showLoading();
};

template <class T, class B>
void registerLevelListFields(B& builder) {
  builder.field("Level", &T::Level)
      .field("LockImages", &T::LockImages)
      .field("Loading", &T::Loading)
      .field("audioClick", &T::audioClick)
      .field("navBtnCount", &T::navBtnCount)
      .op("Backbtn", &T::Backbtn);
}

}  // namespace game::menus
