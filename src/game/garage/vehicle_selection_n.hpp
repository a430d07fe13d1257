// VehicleSelectionN: the vehicle screen's purchase browser. It shows one vehicle at a
// time between the first and the last, with its price or the select button and the
// coin balance ("TotalCash"), buys the vehicle on show when the balance covers its
// price, and goes on to the mode choice with the vehicle on show (its select button
// shows only for an owned one), which it also stores under "VehicleNo" for the levels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::audio {
class AudioSource;
}
namespace engine::ui {
class Text;
}

namespace game::garage {

using engine::core::GameObject;

class VehicleSelectionN : public engine::core::Component {
 public:
  // The vehicle on show; back to 0 each time the screen starts.
  static inline int _index = 0;

  // [0] not enough coins, [1] purchase done.
  std::vector<GameObject*> Panel;
  std::vector<GameObject*> Vehicle;
  std::vector<int> VehiclePrice;
  GameObject* buyButton = nullptr;
  GameObject* selectButton = nullptr;
  engine::ui::Text* totalCoins = nullptr;
  engine::ui::Text* price = nullptr;
  engine::audio::AudioSource* sound = nullptr;

  void start() override;
  std::string validate() const override;

  void Left();
  void Right();
  void Buy();
  void Ok();
  void SelectVehicle();
  void Back();
  void SetVehicle();

 private:
  void PlayClickSound();
  void DisableAllVehicles();
  bool owned() const;
  void showPanel(size_t i, bool on);
};

void registerVehicleSelectionN();

}  // namespace game::garage
