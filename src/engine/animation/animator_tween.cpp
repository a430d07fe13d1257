/*
 * Moves a progress value between 0 and 1 towards the end its animator's parameter selects, then
 * writes the matching pose to the transform. On awake it declares the parameter and jumps straight
 * to the pose for its current value. Each update takes its time step from the animator, so that
 * component's speed and enabled state govern the tween too.
 */
#include "engine/animation/animator_tween.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"

namespace engine::animation {

namespace {

// Flat at both ends: 0.25 gives about 0.16, 0.5 stays 0.5 and 0.75 gives about 0.84.
float smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// An assigned animator wins over the search, which is repeated on each call rather than cached.
Animator* AnimatorTween::driver() const { return animator ? animator : gameObject().getComponentInParent<Animator>(); }

void AnimatorTween::awake() {
  Animator* a = driver();
  if (!a) {
    core::log().warn("animator tween on \"" + gameObject().path() + "\" has no animator to follow");
    return;
  }
  // Must come before any read or change of the parameter, since setBool refuses unknown names.
  a->declare(parameter);
  progress_ = a->getBool(parameter) ? 1.0f : 0.0f;
  apply();
}

void AnimatorTween::update() {
  Animator* a = driver();
  if (!a) return;
  const float dt = a->deltaTime();
  if (dt <= 0) return;
  const float target = a->getBool(parameter) ? 1.0f : 0.0f;
  // Once arrived, the transform is left alone until the parameter changes.
  if (progress_ == target) return;
  const float step = dt / duration;
  // The clamp stops progress at the target: with duration 0.5 and a 0.1 second frame the step is
  // 0.2, so 0.9 goes to 1, not 1.1. A change of parameter midway turns back from the current
  // progress without a jump.
  progress_ = target > progress_ ? std::min(target, progress_ + step) : std::max(target, progress_ - step);
  apply();
}

void AnimatorTween::apply() const {
  const float t = smooth(progress_);
  core::Transform& tr = transform();
  if (animatePosition) tr.setLocalPosition(core::lerp(fromPosition, toPosition, t));
  // The angles are blended, not the rotations, so going from 0 to 270 degrees turns the full 270
  // instead of 90 the other way.
  if (animateRotation) tr.setLocalRotation(core::Quat::euler(core::lerp(fromRotation, toRotation, t)));
  if (animateScale) tr.setLocalScale(core::lerp(fromScale, toScale, t));
}

std::string AnimatorTween::validate() const {
  // The step in update divides by duration.
  if (duration <= 0) return "duration must be above 0";
  if (parameter.empty()) return "parameter needs a name";
  if (!animatePosition && !animateRotation && !animateScale)
    return "animates nothing: set animatePosition, animateRotation or animateScale";
  return {};
}

void registerAnimatorTween() {
  core::registry()
      .add<AnimatorTween>("AnimatorTween")
      .field("animator", &AnimatorTween::animator)
      .field("parameter", &AnimatorTween::parameter)
      .field("duration", &AnimatorTween::duration)
      .field("animatePosition", &AnimatorTween::animatePosition)
      .field("animateRotation", &AnimatorTween::animateRotation)
      .field("animateScale", &AnimatorTween::animateScale)
      .field("fromPosition", &AnimatorTween::fromPosition)
      .field("toPosition", &AnimatorTween::toPosition)
      .field("fromRotation", &AnimatorTween::fromRotation)
      .field("toRotation", &AnimatorTween::toRotation)
      .field("fromScale", &AnimatorTween::fromScale)
      .field("toScale", &AnimatorTween::toScale);
}

}  // namespace engine::animation
