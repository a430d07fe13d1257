// The boarding (loadingProps) and alighting (unLoadingProps) progress bars. The bar
// fills by a fixed step per frame, whatever the time scale, and when full it hides
// its props and lets the vehicle move again. Only the confirm buttons bring the
// driving controls back.
#pragma once

#include "engine/core/component.hpp"

namespace engine::ui {
class Image;
}

namespace game::transport {

class ProgressBar : public engine::core::Component {
 public:
  static constexpr float kStepPerFrame = 0.05f;

  engine::ui::Image* filler = nullptr;

  void onEnable() override;
  void update() override;
};

class loadingProps : public ProgressBar {};
class unLoadingProps : public ProgressBar {};

void registerProgressBars();

}  // namespace game::transport
