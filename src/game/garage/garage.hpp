// garage: the route mode's bus store. It shows five buses one at a time, switching
// camera objects as the player steps left and right; bus 0 is free, buses 1 to 4 are
// bought with the route coins (stored "coins", owned when "Bus1" ... "Bus4" is exactly
// 1). The bus the player drives in a route level is run-wide: the route level scene
// reads it when it starts. It changes only when an owned bus comes on view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine::ui {
class Text;
}

namespace game::garage {

using engine::core::GameObject;
using engine::core::Routine;

class garage : public engine::core::Component {
 public:
  static inline int BusIndex = 0;

  // 0: garage panel; 2: purchase done; 3: not enough coins; 4: overlay on "select".
  std::vector<GameObject*> Panels;
  // Right: 0..3 show buses 1..4; left: 4, 5, 6 show buses 3, 2, 1 and 7 shows bus 0.
  std::vector<GameObject*> cameras;
  // Entry k belongs to bus k; 1..4 are the buy buttons.
  std::vector<GameObject*> LockBtns;
  GameObject* MainCam = nullptr;
  GameObject* loadingpanel = nullptr;
  GameObject* coinbar = nullptr;
  int i = 0;
  engine::ui::Text* TotalCoins = nullptr;

  void start() override;
  void update() override;

  void StoreFunction(const std::string& Button);

 private:
  friend void registerGarage();
  Routine loading();
  void stepRight();
  void stepLeft();
  void buy(int bus);
  void describeLockButtons();
  // After a step onto BUS: an owned bus hides its lock and becomes the choice.
  void cameOnView(int bus);
  static void setActiveAt(const std::vector<GameObject*>& list, int index, bool on);
};

// Bus 0 has no key and is always owned; the others only when their key is exactly 1.
bool owned(int bus);
int price(int bus);

void registerGarage();

}  // namespace game::garage
