// AnimatorTween: moves, turns and scales its object between two local poses as its
// animator's bool parameter says: towards the "to" pose while it is true, back to the
// "from" pose while it is false (a door that opens while "Open" is true), taking
// duration seconds for the whole way, eased at both ends.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine::animation {

class Animator;

class AnimatorTween : public core::Component {
 public:
  Animator* animator = nullptr;  // null: the animator on this object or a parent
  std::string parameter = "Open";
  float duration = 1;
  bool animatePosition = false;
  bool animateRotation = false;
  bool animateScale = false;
  core::Vec3 fromPosition{};
  core::Vec3 toPosition{};
  core::Vec3 fromRotation{};  // euler degrees
  core::Vec3 toRotation{};
  core::Vec3 fromScale{1, 1, 1};
  core::Vec3 toScale{1, 1, 1};

  // 0 at the "from" pose, 1 at the "to" pose.
  float progress() const { return progress_; }

  void awake() override;
  void update() override;
  std::string validate() const override;

 private:
  Animator* driver() const;
  void apply() const;
  float progress_ = 0;
};

// Registers "AnimatorTween" and its fields with the component registry.
void registerAnimatorTween();

}  // namespace engine::animation
