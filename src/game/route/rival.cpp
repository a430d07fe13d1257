/*
 * Starts, holds and stops the rival through the path follower on its own object. Trigger contacts
 * and the stop operations both end in pause or resume calls on that one follower, so the latest
 * call decides whether the rival moves. The flags are static and outlive an object, which is why
 * the start methods lower them.
 */
#include "game/route/rival.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/services/path_follower.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/online_player_selection.hpp"
#include "game/platform/platform.hpp"
#include "game/route/props.hpp"

namespace game::route {

namespace p = game::platform;
using engine::core::seconds;
using engine::services::PathFollower;

// Looked up afresh on each call and null when the object has no follower, so callers test the
// result.
PathFollower* RivalDriver::follower() const { return getComponent<PathFollower>(); }

void RivalDriver::start() {
  completeFlag() = false;
  pauseFlag() = false;
}

// Runs for as long as the contact lasts, so a rival held at a barrier is released once isTop turns
// true, without having to enter the zone again.
void RivalDriver::onTriggerStay(GameObject& other) {
  PathFollower* f = follower();
  if (other.compareTag("ai") && f) {
    if (topDownBarriar::isTop)
      f->resume();
    else
      f->pause(0);
  }
  if (other.compareTag("obstacle")) p::log("AI is hitted");
  if (other.compareTag("complete2")) {
    if (f) f->pause(0);
    completeFlag() = true;
    p::log("AI is completed");
  }
}

void RivalDriver::firstHalfComplete() { startRoutine(stopFor(kLateStopDelay)); }

void RivalDriver::firstHalfComplete_2() { startRoutine(stopFor(0)); }

// With kLateStopDelay the rival pauses after 0.6 s and resumes at 2.6 s; with 0 it pauses at once
// and resumes at 2 s. The follower is fetched again after the hold because it may be gone by then.
Routine RivalDriver::stopFor(double delay) {
  if (delay > 0) co_await seconds(delay);
  if (PathFollower* f = follower()) f->pause(0);
  co_await seconds(kStopHold);
  if (PathFollower* f = follower()) f->resume();
}

// The base start must still be called, since this override would otherwise leave the flags of the
// last run raised.
void AI_Script::start() {
  RivalDriver::start();
  if (aiPlayer) aiPlayer->text = game::garage::OnlinePlayerSelection::AiPlayerName;
}

void AI_Script::setSpeed(float speed) {
  if (PathFollower* f = follower()) f->setSpeed(speed);
}

void AIBus::start() { AIReached = false; }

// AIReached stays raised until the next start; PlayerScript::arrival reads it to fail a player who
// comes second.
void AIBus::onTriggerEnter(GameObject& other) {
  if (!other.compareTag("complete")) return;
  AIReached = true;
  if (BusAI) p::setKinematic(*BusAI, true);
}

namespace {
template <class T>
engine::core::TypeBuilder<T> addDriver(const char* name) {
  return engine::core::registry()
      .add<T>(name)
      .op("firstHalfComplete", &T::firstHalfComplete)
      .op("firstHalfComplete_2", &T::firstHalfComplete_2);
}
}  // namespace

void registerRival() {
  addDriver<AI_Script>("AI_Script")
      .field("aiPlayer", &AI_Script::aiPlayer)
      .op("Speed_Upto_2", &AI_Script::Speed_Upto_2)
      .op("Speed_Upto_4", &AI_Script::Speed_Upto_4)
      .op("Speed_Upto_6", &AI_Script::Speed_Upto_6)
      .op("Speed_Upto_8", &AI_Script::Speed_Upto_8);
  addDriver<AI_Script_2>("AI_Script_2");
  engine::core::registry().add<AIBus>("AIBus").field("BusAI", &AIBus::BusAI);
  auto& s = engine::core::statics();
  s.add("AI_Script.isAiComplete", &AI_Script::isAiComplete, false);
  s.add("AI_Script.isPauseAi", &AI_Script::isPauseAi, false);
  s.add("AI_Script_2.isAiComplete", &AI_Script_2::isAiComplete, false);
  s.add("AI_Script_2.isPauseAi", &AI_Script_2::isPauseAi, false);
  s.add("AIBus.AIReached", &AIBus::AIReached, false);
}

}  // namespace game::route
