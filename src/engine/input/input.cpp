/*
 * Turns device events that arrive at any time into state that holds still for a whole frame. Key,
 * button and pointer calls only append to a queue; pollInput clears last frame's edges, applies
 * the queue in arrival order, then builds the touch list and the tilt. Sensor tilt and stick
 * values skip the queue and are stored at once, though tilt() follows only at the next poll.
 * Pointer changes are also logged as records for the UI, and one pointer at a time drives the
 * primary state and the mouse axes.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine::input {

namespace {
// std::clamp would hand a NaN straight back, so it is turned into 0 here.
float clampf(float v, float lo, float hi) { return std::isnan(v) ? 0.0f : std::clamp(v, lo, hi); }
}  // namespace

Input& input() { return core::Runtime::current().service<Input>(); }

void Input::pointerDown(int id, core::Vec2 position) {
  queue_.push_back({Event::Kind::PointerDown, id, position, true, 0, true});
}
void Input::pointerMove(int id, core::Vec2 position) {
  queue_.push_back({Event::Kind::PointerMove, id, position, true, 0, false});
}
void Input::pointerUp(int id) { queue_.push_back({Event::Kind::PointerUp, id, {}, false, 0, false}); }
void Input::pointerUp(int id, core::Vec2 position) {
  queue_.push_back({Event::Kind::PointerUp, id, position, true, 0, false});
}
void Input::keyDown(Key key) { queue_.push_back({Event::Kind::KeyDown, 0, {}, false, static_cast<int>(key), true}); }
void Input::keyUp(Key key) { queue_.push_back({Event::Kind::KeyUp, 0, {}, false, static_cast<int>(key), false}); }
// Queues only the press. The poll that applies it moves the key to tapRelease_, and the poll after
// that lets go, so the key is held for exactly one frame unless another event changes it.
void Input::keyTap(Key key) {
  keyDown(key);
  tapPending_.push_back(key);
}
void Input::setTilt(float x) {
  sensorTilt_ = clampf(x, -1, 1);
  tiltSensor_ = true;
}
void Input::setTiltSensor(bool present) { tiltSensor_ = present; }
void Input::gamepadConnected(bool connected) {
  padConnected_ = connected;
  if (!connected) {
    padAxes_.fill(0);
    // The axes drop to 0 at once, but the releases go through the queue, so held buttons still
    // report a released edge at the next poll.
    for (int b = 0; b < kGamepadButtonCount; ++b) gamepadButton(static_cast<GamepadButton>(b), false);
  }
}
void Input::gamepadAxis(GamepadAxis axis, float value) {
  bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  padAxes_[static_cast<size_t>(axis)] = clampf(value, trigger ? 0.0f : -1.0f, 1.0f);
}
void Input::gamepadButton(GamepadButton button, bool down) {
  queue_.push_back({Event::Kind::PadButton, 0, {}, false, static_cast<int>(button), down});
}
void Input::releaseAll() { queue_.push_back({Event::Kind::ReleaseAll, 0, {}, false, 0, false}); }

void Input::applicationPause(bool paused) {
  // Resuming restores nothing: a key still down counts as held only after a new press event.
  if (paused) releaseAll();
}

Input::Pointer* Input::findPointer(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}
const Input::Pointer* Input::findPointer(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}
// The reference lasts only until another pointer is added, because push_back may move the vector's
// storage.
Input::Pointer& Input::pointerSlot(int id) {
  if (Pointer* p = findPointer(id)) return *p;
  Pointer p;
  p.id = id;
  pointers_.push_back(p);
  return pointers_.back();
}

bool Input::pointerHeld(int id) const {
  const Pointer* p = findPointer(id);
  return p && p->held;
}
core::Vec2 Input::pointerPosition(int id) const {
  const Pointer* p = findPointer(id);
  return p ? p->position : core::Vec2{};
}
const Touch* Input::touch(int id) const {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

bool Input::backPressed() const { return map_.pressedThisFrame(*this, "Back"); }

float Input::axis(std::string_view name) const {
  if (name == "Mouse X") return mouseX();
  if (name == "Mouse Y") return mouseY();
  if (map_.find(name)) return map_.value(*this, name);
  // One flag serves all names, so only the first unknown axis is ever logged.
  if (!warnedAxis_) {
    warnedAxis_ = true;
    core::log().error("input has no axis \"" + std::string(name) + "\"");
  }
  return 0;
}

void Input::beginFrame() {
  for (auto& k : keys_) k.begin();
  for (auto& b : padButtons_) b.begin();
  frameEvents_.clear();
  mouseDelta_ = {};
  primaryPressed_ = primaryReleased_ = false;
  // Touches lifted last frame are gone; the rest start the frame still.
  std::erase_if(pointers_, [](const Pointer& p) { return p.ended && p.id != kMousePointer; });
  for (auto& p : pointers_) {
    p.began = p.ended = false;
    p.frameStart = p.position;
  }
}

void Input::record(PointerEventRecord::Kind kind, int id, core::Vec2 pos) {
  // Moves of one pointer in a row make one move: the UI sees where it got to.
  if (kind == PointerEventRecord::Kind::Move && !frameEvents_.empty()) {
    // Only the newest record is compared, so alternating moves of two pointers stay separate and
    // keep their order.
    auto& last = frameEvents_.back();
    if (last.kind == PointerEventRecord::Kind::Move && last.id == id) {
      last.position = pos;
      return;
    }
  }
  frameEvents_.push_back({kind, id, pos});
}

void Input::applyPointerDown(int id, core::Vec2 pos) {
  Pointer& p = pointerSlot(id);
  // A second press without a release first lifts the pointer at the new position, so the UI sees
  // Up before the next Down.
  if (p.held) applyPointerUp(id, pos, true);
  Pointer& q = pointerSlot(id);
  q.held = true;
  q.began = true;
  q.ended = false;
  q.position = q.start = q.frameStart = pos;
  // A second finger does not take over while the primary pointer is held; it is still recorded and
  // listed as a touch.
  bool anotherHeld = primaryId_ != id && pointerHeld(primaryId_);
  if (!anotherHeld) {
    primaryId_ = id;
    primaryPressed_ = true;
    primaryHeld_ = true;
    primaryPosition_ = pos;
  }
  record(PointerEventRecord::Kind::Down, id, pos);
}

void Input::applyPointerMove(int id, core::Vec2 pos) {
  Pointer* p = findPointer(id);
  if (!p) {
    // Only the mouse moves without being pressed first.
    if (id != kMousePointer) return;
    p = &pointerSlot(id);
    p->position = p->frameStart = pos;
  }
  core::Vec2 d = pos - p->position;
  p->position = pos;
  // With no primary pointer held, a moving mouse becomes primary again, for example after the last
  // touch has lifted.
  bool isPrimary = id == primaryId_ || (!pointerHeld(primaryId_) && id == kMousePointer);
  if (isPrimary) {
    if (!pointerHeld(primaryId_)) primaryId_ = id;
    mouseDelta_ = mouseDelta_ + d;
    primaryPosition_ = pos;
  }
  if (p->held || id == kMousePointer) record(PointerEventRecord::Kind::Move, id, pos);
}

void Input::applyPointerUp(int id, core::Vec2 pos, bool hasPos) {
  Pointer* p = findPointer(id);
  if (!p || !p->held) return;
  // The last stretch of movement is applied while the pointer is still held, so it counts in the
  // mouse axes and is recorded as a Move before the Up.
  if (hasPos && !(pos == p->position)) applyPointerMove(id, pos);
  p = findPointer(id);
  p->held = false;
  p->ended = true;
  if (id == primaryId_) {
    primaryHeld_ = false;
    primaryReleased_ = true;
  }
  record(PointerEventRecord::Kind::Up, id, p->position);
}

void Input::apply(const Event& e) {
  switch (e.kind) {
    case Event::Kind::PointerDown:
      applyPointerDown(e.id, e.position);
      break;
    case Event::Kind::PointerMove:
      applyPointerMove(e.id, e.position);
      break;
    case Event::Kind::PointerUp:
      applyPointerUp(e.id, e.position, e.hasPosition);
      break;
    case Event::Kind::KeyDown:
      keys_[static_cast<size_t>(e.code)].press();
      break;
    case Event::Kind::KeyUp:
      keys_[static_cast<size_t>(e.code)].release();
      break;
    case Event::Kind::PadButton:
      if (e.down)
        padButtons_[static_cast<size_t>(e.code)].press();
      else
        padButtons_[static_cast<size_t>(e.code)].release();
      break;
    case Event::Kind::ReleaseAll: {
      for (auto& k : keys_) k.release();
      for (auto& b : padButtons_) b.release();
      std::vector<int> held;
      for (auto& p : pointers_)
        if (p.held) held.push_back(p.id);
      // No position is known here, so each pointer ends where it was last seen.
      for (int id : held) applyPointerUp(id, {}, false);
      break;
    }
  }
}

void Input::finishFrame() {
  touches_.clear();
  for (auto& p : pointers_) {
    if (p.id == kMousePointer || (!p.held && !p.ended)) continue;
    Touch t;
    t.id = p.id;
    t.position = p.position;
    t.startPosition = p.start;
    // A touch that began this frame reports no movement, even if it has already moved since the
    // press.
    t.delta = p.began ? core::Vec2{} : p.position - p.frameStart;
    // Ended is tested first, so a touch pressed and lifted within one frame shows up once, as
    // Ended.
    if (p.ended)
      t.phase = TouchPhase::Ended;
    else if (p.began)
      t.phase = TouchPhase::Began;
    else
      t.phase = (t.delta == core::Vec2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
    touches_.push_back(t);
  }
  std::sort(touches_.begin(), touches_.end(), [](const Touch& a, const Touch& b) { return a.id < b.id; });
  if (primaryHeld_) primaryPosition_ = pointerPosition(primaryId_);
}

float Input::standInTilt() const { return map_.value(*this, "Horizontal"); }

void Input::updateTilt(float dt) {
  if (tiltSensor_) {
    tilt_ = sensorTilt_;
    return;
  }
  float target = standInTilt();
  float step = kTiltRate * dt;
  if (std::fabs(target - tilt_) <= step)
    tilt_ = target;
  else
    tilt_ += target > tilt_ ? step : -step;
}

void Input::pollInput() {
  // Must come before the tap releases and the events, or it would wipe the edges they set.
  beginFrame();
  // Keys tapped in the previous poll are let go before this frame's events.
  for (Key k : tapRelease_) keys_[index(k)].release();
  tapRelease_ = std::move(tapPending_);
  tapPending_.clear();
  // The queue is emptied before anything is applied, so an event fed from then on waits for the
  // next poll.
  std::vector<Event> events = std::move(queue_);
  queue_.clear();
  for (const Event& e : events) apply(e);
  finishFrame();
  float dt = 0;
  if (core::Runtime* rt = core::Runtime::currentOrNull()) dt = rt->time().unscaledDeltaTime();
  updateTilt(dt);
}

}  // namespace engine::input
