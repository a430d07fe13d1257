// The animation module: registers "Animator", "AnimatorTween" and "Animation" with the
// core registry.
#pragma once

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_tween.hpp"

namespace engine::animation {

void registerComponents();

}  // namespace engine::animation
