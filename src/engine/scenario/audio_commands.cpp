/*
 * Adds expectations that compare the state of sound, animators and fog with a scenario's words,
 * without changing that state. They check the word count first, then fetch the service or the
 * named object's component and return a Check. Registration also adds a set-up step for fresh
 * runs, so that the audio system and a renderer are in place.
 */
#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scenario/areas.hpp"

namespace engine::scenario {

namespace {

// The slack for volumes when the scenario names none, since float volumes seldom match a decimal
// exactly.
constexpr double kTolerance = 0.001;

audio::AudioSystem& audioOf(Context& ctx) { return ctx.runtime().service<audio::AudioSystem>(); }

Check expectVolume(Context& ctx, const Args& a) {
  a.expectCount(1, 2);
  // A second word replaces the default slack: with "0.5 0.01" a volume of 0.495 passes.
  return checkNumber("volume", a.number(0), audioOf(ctx).listenerVolume(), a.numberOr(1, kTolerance));
}

Check expectAudioPaused(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  return checkBool("audio-paused", a.boolean(0), audioOf(ctx).paused());
}

Check expectSourceVolume(Context& ctx, const Args& a) {
  a.expectCount(2, 3);
  auto& source = ctx.componentOn<audio::AudioSource>(a.word(0), "sound source");
  return checkNumber("source-volume", a.number(1), source.volume, a.numberOr(2, kTolerance));
}

Check expectPlaying(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  auto& source = ctx.componentOn<audio::AudioSource>(a.word(0), "sound source");
  return checkBool("playing", a.boolean(1), source.isPlaying());
}

Check expectPlayCount(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  auto& source = ctx.componentOn<audio::AudioSource>(a.word(0), "sound source");
  // Counts must match exactly. The object's name goes into the label so a failure tells which
  // source it was.
  return checkNumber("play-count " + a.word(0), a.integer(1), source.playCount(), 0);
}

Check expectAnimator(Context& ctx, const Args& a) {
  a.expectCount(3, 3);
  auto& animator = ctx.componentOn<animation::Animator>(a.word(0), "animator");
  const std::string& parameter = a.word(1);
  // Read before the parameter is looked up, so a malformed value is a script error even when the
  // parameter doesn't exist.
  const bool want = a.boolean(2);
  // Without this test a misspelt parameter could pass as one that is false; it fails with its own
  // text.
  if (!animator.hasParameter(parameter))
    return {false, "animator " + parameter + " " + formatBool(want), "no parameter \"" + parameter + "\""};
  return checkBool("animator " + parameter, want, animator.getBool(parameter));
}

Check expectAnimationEnabled(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  auto& anim = ctx.componentOn<animation::Animation>(a.word(0), "animation");
  // Tests whether the component is enabled, not whether a clip is running.
  return checkBool("animation-enabled", a.boolean(1), anim.enabled());
}

Check expectFog(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  // Reads the live service, not the scene's component, so fog switched on later by a behaviour
  // counts.
  return checkBool("fog", a.boolean(0), ctx.runtime().service<render::RenderSettings>().fog());
}

}  // namespace

void registerAudioCommands(CommandTable& table) {
  table.addExpectation("volume", expectVolume);
  table.addExpectation("audio-paused", expectAudioPaused);
  table.addExpectation("source-volume", expectSourceVolume);
  table.addExpectation("playing", expectPlaying);
  table.addExpectation("play-count", expectPlayCount);
  table.addExpectation("animator", expectAnimator);
  table.addExpectation("animation-enabled", expectAnimationEnabled);
  table.addExpectation("fog", expectFog);
  // Headless runs hear nothing and draw nothing, but the audio system tracks every
  // source and the null renderer walks what a window would draw.
  table.addFreshRun([](core::Runtime& rt) {
    rt.service<audio::AudioSystem>();
    // Keeps a renderer that is already installed.
    render::useNullRenderer(rt);
  });
}

}  // namespace engine::scenario
