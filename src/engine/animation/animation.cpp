/*
 * Plays one of four built-in clips by computing the pose afresh each frame from elapsed time and a
 * base pose. Enabling resets the time and captures the base, update adds the frame's time, and
 * apply writes the result to the transform or the image. Nothing is accumulated in the pose
 * itself, so rounding errors don't build up.
 */
#include "engine/animation/animation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/image.hpp"

namespace engine::animation {

namespace {

bool swings(const std::string& clip) { return clip == "pulse" || clip == "move"; }

}  // namespace

// A spin ignores duration, so like a looping clip it plays until it is disabled.
bool Animation::isPlaying() const {
  if (!isActiveAndEnabled()) return false;
  return loop || clip == "spin" || time_ < duration;
}

// Without loop the phase runs evenly from 0 to 1 and stays there. A looping swing takes two
// durations: with duration 2 at time 3.5, t is 1.75, linear is 0.25 and the eased result about
// 0.16, on the way back.
float Animation::phase() const {
  const float t = time_ / duration;
  if (!loop) return std::clamp(t, 0.0f, 1.0f);
  if (!swings(clip)) return t - std::floor(t);
  // Out in one duration and back in the next, eased at both turning points.
  const float cycle = std::fmod(t, 2.0f);
  const float linear = cycle <= 1.0f ? cycle : 2.0f - cycle;
  return linear * linear * (3 - 2 * linear);
}

void Animation::play() {
  if (isActiveAndEnabled()) {
    // Playing already: back to the start from the pose it started from.
    time_ = 0;
    // The base pose is not captured again here; a pulse restarted while enlarged would otherwise
    // grow from its enlarged scale.
    apply();
    return;
  }
  setEnabled(true);
}

void Animation::onEnable() {
  time_ = 0;
  // The base is wherever the object stands at this moment, including a pose left by an earlier
  // stop.
  basePosition_ = transform().localPosition();
  baseRotation_ = transform().localRotation();
  baseScale_ = transform().localScale();
  apply();
}

void Animation::update() {
  if (!isPlaying()) return;
  const core::Time& t = core::time();
  time_ += unscaledTime ? t.unscaledDeltaTime() : t.deltaTime();
  // The frame that passes the end still gets here, so a one-shot clip lands exactly on phase 1
  // before isPlaying turns false.
  apply();
}

void Animation::apply() {
  const float p = phase();
  core::Transform& tr = transform();
  if (clip == "pulse") {
    tr.setLocalScale(baseScale_ * (from + (to - from) * p));
  } else if (clip == "move") {
    tr.setLocalPosition(basePosition_ + offset * p);
  } else if (clip == "spin") {
    // Uses time rather than phase, so the turn continues past duration: 90 degrees per second
    // gives 180 degrees from the base after 2 seconds.
    tr.setLocalRotation(baseRotation_ * core::Quat::axisAngle(axis, degreesPerSecond * time_ * core::kDegToRad));
  } else if (clip == "fill") {
    applyFill(from + (to - from) * p);
  }
}

void Animation::applyFill(float amount) {
  if (auto* image = getComponent<ui::Image>()) {
    image->setFillAmount(amount);
  } else if (!missingImageReported_) {
    // Runs on every applied frame, so the flag keeps the log to one warning per component.
    missingImageReported_ = true;
    core::log().warn("fill animation on \"" + gameObject().path() + "\" has no Image to fill");
  }
}

std::string Animation::validate() const {
  if (clip != "fill" && clip != "pulse" && clip != "spin" && clip != "move")
    return "clip is \"" + clip + "\" but must be fill, pulse, spin or move";
  // The phase divides by duration.
  if (duration <= 0) return "duration must be above 0";
  if (clip == "spin" && axis.length() < 1e-6f) return "a spin needs an axis";
  return {};
}

void registerAnimation() {
  core::registry()
      .add<Animation>("Animation")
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
