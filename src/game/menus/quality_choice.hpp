// QualityChoice: the drawing quality row of the hub's settings. Low, Medium and High
// store the preset under "GraphicsQuality" (0, 1, 2); the chosen one's mark shows. The
// window takes the preset when the game starts, so the row says so.
#pragma once

#include "engine/core/component.hpp"

namespace game::menus {

class QualityChoice : public engine::core::Component {
 public:
  engine::core::GameObject* LowMark = nullptr;
  engine::core::GameObject* MediumMark = nullptr;
  engine::core::GameObject* HighMark = nullptr;

  void onEnable() override;
  // 0 low, 1 medium, 2 high.
  void choose(int preset);

 private:
  void showChosen();
};

void registerQualityChoice();

}  // namespace game::menus
