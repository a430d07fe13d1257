/*
 * Runs the registration function of each component type in turn.
 */
#include "engine/animation/animation_module.hpp"

namespace engine::animation {

void registerComponents() {
  registerAnimator();
  registerAnimatorTween();
  registerAnimation();
}

}  // namespace engine::animation
