// vehicleSelection: the wrap-around vehicle browser. It steps through the vehicles,
// from the last back to the first and the other way, stores the vehicle on show under
// "VehicleNo" on every step and on select, and goes back one build index with the back
// key or its back button. It owns no coins: any vehicle can be browsed to.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::garage {

using engine::core::GameObject;

class vehicleSelection : public engine::core::Component {
 public:
  // The scene has Vehicles[0] active and the others inactive.
  std::vector<GameObject*> Vehicles;
  GameObject* loading = nullptr;
  int vehicle = 0;
  int selectedVehicleNo = 0;

  void start() override;
  void update() override;

  void next();
  void Previous();
  void Select();
  void Back();

 private:
  void show(int i, bool on);
  void remember();
};

void registerVehicleSelection();

}  // namespace game::garage
