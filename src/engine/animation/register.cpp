#include "engine/animation/animation_module.hpp"
#include "engine/core/reflection.hpp"

namespace engine::animation {

void registerComponents() {
  core::Registry& r = core::registry();
  r.add<Animator>("Animator")
      .field("parameters", &Animator::parameters)
      .field("defaults", &Animator::defaults)
      .field("speed", &Animator::speed)
      .field("unscaledTime", &Animator::unscaledTime)
      .op("SetBoolTrue", &Animator::setBoolTrue)
      .op("SetBoolFalse", &Animator::setBoolFalse);
  r.add<AnimatorTween>("AnimatorTween")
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
  r.add<Animation>("Animation")
      .field("clip", &Animation::clip)
      .field("duration", &Animation::duration)
      .field("loop", &Animation::loop)
      .field("unscaledTime", &Animation::unscaledTime)
      .field("from", &Animation::from)
      .field("to", &Animation::to)
      .field("axis", &Animation::axis)
      .field("degreesPerSecond", &Animation::degreesPerSecond)
      .field("offset", &Animation::offset)
      .op("Play", &Animation::play)
      .op("Stop", &Animation::stop);
}

}  // namespace engine::animation
