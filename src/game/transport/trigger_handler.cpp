/*
 * Turns collisions and trigger volumes into the steps of a transport level. Pick-up and drop-off
 * volumes freeze the vehicle and open a props panel, and the matching cross button closes it,
 * frees the vehicle and moves the level's stage objects on by one. Parking and failing do not show
 * a result themselves: they raise the static flags of uiButtons, which the level controller acts
 * on. The stored "CurrentLevels" selects the props and stages, and each member class counts hits
 * in its own static.
 */
#include "game/transport/trigger_handler.hpp"

#include <algorithm>
#include <string>

#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/platform.hpp"
#include "game/state/counters.hpp"
#include "game/transport/guidance.hpp"
#include "game/transport/level_controller.hpp"

namespace game::transport {

namespace p = game::platform;

namespace {
// A stage list may be shorter than the steps need; an index past its end does nothing.
void setStage(const std::vector<GameObject*>& stage, size_t index, bool on) {
  if (index < stage.size()) setActive(stage[index], on);
}
}  // namespace

// The level must be 0 to 15, as the array is read without a check. Slot 0 only keeps the index
// equal to the level number.
const char* stageFieldName(int level) {
  static const char* const names[] = {"",   "l1wood", "l2Mus_1", "l3Mus_2", "l4Mus_3", "l5Mus_4", "l6",  "l7",
                                      "l8", "l9",     "l10",     "l11",     "l12",     "l13",     "l14", "l15"};
  return names[level];
}

// The counter is static and survives a reload, so each run has to refill it.
void TriggerHandler::start() { cont() = 3; }

void TriggerHandler::update() { showDamage(); }

void TriggerHandler::showDamage() {
  showHitsLeft(cont(), HealthBarslider, fillarea);
  if (!hitsLeftText) return;
  std::string shown = "Hits left: " + std::to_string(std::max(cont(), 0));
  // Assigned only when the wording changes, although this runs every frame. A count of -1 is shown
  // as 0.
  if (hitsLeftText->text != shown) hitsLeftText->text = shown;
}

void TriggerHandler::freeze(bool on) { p::setKinematic(gameObject(), on); }

void TriggerHandler::hit() {
  // Tested before the count goes down, so 1 means that this is the third hit: 3 to 2, 2 to 1, then
  // failure and 0. Later hits go on to -1 and below without failing again.
  if (cont() == 1) {
    freeze(true);
    p::setListenerVolume(0);
    // The first cause wins: once failFlag is up, a later hit or "Fail" volume leaves the reason
    // alone.
    if (!uiButtons::failFlag) uiButtons::failReason = "Three hits";
    uiButtons::failFlag = true;
  }
  cont() = game::state::lowered(cont());
}

void TriggerHandler::onCollisionEnter(const engine::core::Collision& collision) {
  p::log("truckiscollidingwithplane");
  if (!collision.other) return;
  const std::string& tag = collision.other->tag;
  if (tag == "damage" || tag == "TrafficCar") hit();
}

void TriggerHandler::onTriggerEnter(GameObject& other) {
  const std::string& tag = other.tag;
  if (tag == "Fail") {
    freeze(true);
    if (!uiButtons::failFlag) uiButtons::failReason = "Wrong way";
    uiButtons::failFlag = true;
    p::log("failed game");
    int c = cont();
    // Muting depends on hits being left and on the member's traits; Player1 is the one member that
    // stays audible. At 0 the third hit has already muted the listener.
    if (c >= 1 && c <= 3) {
      freeze(true);
      uiButtons::failFlag = true;
      if (traits_.failMutes) p::setListenerVolume(0);
    }
  }
  if (tag == "drops") {
    freeze(true);
    setActive(rigCanvas, false);
    int n = p::getInt("CurrentLevels");
    // hasLevel() guards the array index and the member's own range: triger1 ends at level 10, so
    // level 12 opens no panel there.
    if (hasLevel(n)) setActive(unLoadingProps[static_cast<size_t>(n)], true);
  }
  if (tag == "park") {
    freeze(true);
    p::setListenerVolume(0);
    int opened = p::getInt("LevelOpens");
    // Moves the counter up by one at most, and only if this level is not yet behind it. With
    // "CurrentLevels" 3, a stored 3 becomes 4; replaying level 2 with 4 stored changes nothing,
    // since 4 is not below 3.
    if (opened < game::state::raised(p::getInt("CurrentLevels"))) p::setInt("LevelOpens", game::state::raised(opened));
    uiButtons::completFlag = true;
  }
  if (tag == "pick") {
    setActive(rigCanvas, false);
    freeze(true);
    int n = p::getInt("CurrentLevels");
    if (hasLevel(n)) setActive(loadingProps[static_cast<size_t>(n)], true);
  }
}

void TriggerHandler::pickbtncross() {
  // Controls and movement come back before the level check, so the vehicle is released even for a
  // level without props.
  setActive(rigCanvas, true);
  freeze(false);
  int n = p::getInt("CurrentLevels");
  if (!hasLevel(n)) return;
  auto l = static_cast<size_t>(n);
  setActive(loadingProps[l], false);
  // Stage 0 gives way to stage 1 after the pick-up; dropbtncross() later replaces stage 1 with
  // stage 2.
  setStage(stages[l], 0, false);
  setStage(stages[l], 1, true);
}

void TriggerHandler::dropbtncross() {
  setActive(rigCanvas, true);
  freeze(false);
  int n = p::getInt("CurrentLevels");
  if (!hasLevel(n)) return;
  auto l = static_cast<size_t>(n);
  setActive(unLoadingProps[l], false);
  setStage(stages[l], 1, false);
  setStage(stages[l], 2, true);
}

namespace {

template <class T>
void registerMember(const char* name) {
  auto b = engine::core::registry().add<T>(name);
  b.field("rigCanvas", &TriggerHandler::rigCanvas);
  const int last = T::kTraits.lastLevel;
  for (int level = 1; level <= last; ++level) {
    auto l = static_cast<size_t>(level);
    // The lambda captures the index by value, because it is called after the loop has moved on,
    // and returns a reference so that the registry can fill the slot. For level 3 the field is
    // "loadingProps3".
    b.objectField("loadingProps" + std::to_string(level), [l](T& t) -> GameObject*& { return t.loadingProps[l]; });
    b.objectField("unLoadingProps" + std::to_string(level), [l](T& t) -> GameObject*& { return t.unLoadingProps[l]; });
    b.objectListField(stageFieldName(level), [l](T& t) -> std::vector<GameObject*>& { return t.stages[l]; });
  }
  b.field("HealthBarslider", &TriggerHandler::HealthBarslider);
  b.field("fillarea", &TriggerHandler::fillarea);
  b.field("hitsLeftText", &TriggerHandler::hitsLeftText);
  b.op("pickbtncross", &TriggerHandler::pickbtncross);
  b.op("dropbtncross", &TriggerHandler::dropbtncross);
  // T::Cont is a separate variable for each member, so the class name goes in front to keep the
  // entries apart, as in "triger1.Cont".
  engine::core::statics().add(std::string(name) + ".Cont", &T::Cont, 3);
  engine::core::registry().addConstant(std::string(name) + ".lastLevel", last);
}

}  // namespace

void registerTriggerHandlers() {
  std::vector<std::string> stageFields;
  // Includes slot 0, giving 16 names, so that readers of the constant can index it by level
  // number.
  for (int level = 0; level <= TriggerHandler::kMaxLevels; ++level) stageFields.emplace_back(stageFieldName(level));
  engine::core::registry().addConstant("TriggerHandler.stageFields", stageFields);
  registerMember<triger>("triger");
  registerMember<triger1>("triger1");
  registerMember<triger2>("triger2");
  registerMember<triger3>("triger3");
  registerMember<triger4>("triger4");
  registerMember<Player1>("Player1");
  registerMember<Player2>("Player2");
  registerMember<Player3>("Player3");
  registerMember<Player4>("Player4");
}

}  // namespace game::transport
