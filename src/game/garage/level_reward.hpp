// CointextScript: the reward of a route level, paid into the stored "coins" each time
// the complete panel it sits on opens, by the hits taken: 1000 with three stars, 750
// with two, 500 with one, nothing from three hits on.
#pragma once

#include "engine/core/component.hpp"

namespace engine::ui {
class Text;
}

namespace game::garage {

using engine::core::GameObject;

class CointextScript : public engine::core::Component {
 public:
  static inline int Coinss = 0;

  engine::ui::Text* lvlcoins = nullptr;
  engine::ui::Text* TotalCoins = nullptr;
  GameObject* star1 = nullptr;
  GameObject* star2 = nullptr;
  GameObject* star3 = nullptr;

  void awake() override;
  void onEnable() override;
};

// The reward for a level finished with HITS hits; 0 from three hits on.
int levelReward(int hits);

void registerLevelReward();

}  // namespace game::garage
