/*
 * Counts frames through the fill amount of an image, then resets itself so that the same bar can
 * be used again.
 */
#include "game/transport/progress_bar.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "game/platform/platform.hpp"

namespace game::transport {

namespace {
// Twenty steps of 0.05 in float land a hair off 1; the bar counts as full there.
constexpr float kFull = 1.0f - 1e-4f;
}  // namespace

// Finishing disables the filler, and update adds nothing while it is disabled, so each activation
// has to enable it.
void ProgressBar::onEnable() {
  if (filler) filler->setEnabled(true);
}

// From 0, twenty updates fill the bar and the next one finishes it. Emptying it there makes the
// next activation start from 0.
void ProgressBar::update() {
  if (!filler) return;
  float fill = filler->fillAmount();
  if (fill < kFull && filler->enabled()) {
    filler->setFillAmount(fill + kStepPerFrame);
  } else if (fill >= kFull) {
    filler->setEnabled(false);
    filler->setFillAmount(0);
    gameObject().setActive(false);
    if (engine::core::GameObject* player = scene().findWithTag("Player")) game::platform::setKinematic(*player, false);
  }
}

void registerProgressBars() {
  engine::core::registry().add<loadingProps>("loadingProps").field("filler", &ProgressBar::filler);
  engine::core::registry().add<unLoadingProps>("unLoadingProps").field("filler", &ProgressBar::filler);
}

}  // namespace game::transport
