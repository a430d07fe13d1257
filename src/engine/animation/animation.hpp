// Animation: the simple kind that plays while its component is enabled, from the
// start each time it is enabled (a loading bar that fills when its animation is
// enabled). The clip names what it animates:
//   "fill"  the fill amount of the Image on its object, from `from` to `to`;
//   "pulse" its local scale, times a factor from `from` to `to` and back;
//   "spin"  a turn about `axis` at `degreesPerSecond`;
//   "move"  its local position, from where it started to `offset` from there and back.
// Without loop it stops at the end of duration; with loop it starts over ("fill") or
// swings back and forth ("pulse", "move"); "spin" turns as long as it plays.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::animation {

class Animation : public core::Component {
 public:
  std::string clip = "fill";
  float duration = 1;
  bool loop = false;
  bool unscaledTime = false;
  float from = 0;
  float to = 1;
  core::Vec3 axis{0, 1, 0};
  float degreesPerSecond = 90;
  core::Vec3 offset{};

  // Enables the animation, from the start even when it was already playing.
  void play();
  // Disables it where it stands.
  void stop() { setEnabled(false); }

  // Seconds since it was last enabled.
  float time() const { return time_; }
  // True while enabled, active and not past the end of a one-shot clip.
  bool isPlaying() const;
  // 0 to 1 along the clip at the current time (after easing a swing).
  float phase() const;

  void onEnable() override;
  void update() override;
  std::string validate() const override;

 private:
  void apply();
  void applyFill(float amount);
  float time_ = 0;
  core::Vec3 basePosition_{};
  core::Vec3 baseScale_{1, 1, 1};
  core::Quat baseRotation_{};
  bool missingImageReported_ = false;
};

// Registers "Animation", its fields and operations with the component registry.
void registerAnimation();

}  // namespace engine::animation
