/*
 * Animates the scene's small moving objects, some from per-frame updates and some from endless
 * routines begun in start(). Two run-wide flags link them to other code: AI_Script::isPauseAi
 * stops the checkpoint, and topDownBarriar::isTop, written by the barrier timer, tells BarrierArm
 * where to swing.
 */
#include "game/route/props.hpp"

#include <algorithm>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_world.hpp"
#include "game/route/alignment.hpp"
#include "game/route/rival.hpp"

namespace game::route {

using engine::core::seconds;
using engine::core::Vec3;

namespace {
constexpr Vec3 kX{1, 0, 0};
constexpr Vec3 kY{0, 1, 0};
constexpr Vec3 kZ{0, 0, 1};
}  // namespace

void RotateCheckpoint_2::fixedUpdate() {
  // Overwritten on every physics step, so a value set through the registered field does not last.
  rotateSpeed = AI_Script::isPauseAi ? 0 : kDegreesPerStep;
  rotateMethod();
}

void RotateCheckpoint_2::rotateMethod() {
  // Only one axis turns, with X before Y before Z. As rotateY starts out true, spinning about Z
  // needs it cleared as well as rotateZ set.
  if (rotateX)
    transform().rotateLocal(kX, rotateSpeed);
  else if (rotateY)
    transform().rotateLocal(kY, rotateSpeed);
  else if (rotateZ)
    transform().rotateLocal(kZ, rotateSpeed);
}

void MovingArrows::start() { startRoutine(cycle()); }

void MovingArrows::light(GameObject* on) {
  for (GameObject* a : {one, two, three, four}) setActive(a, a == on);
}

Routine MovingArrows::cycle() {
  for (;;) {
    // Each arrow is read from its field when it is due, not kept across the wait.
    for (GameObject* MovingArrows::*a :
         {&MovingArrows::one, &MovingArrows::two, &MovingArrows::three, &MovingArrows::four}) {
      light(this->*a);
      // speed is the number of seconds each arrow stays lit, so a larger value is slower; at 0.3 a
      // round takes 1.2 s.
      co_await seconds(speed);
    }
  }
}

void RedBlue::start() { startRoutine(cycle()); }

Routine RedBlue::cycle() {
  for (;;) {
    setActive(_Red, true);
    setActive(_Blue, false);
    co_await seconds(kFlash);
    setActive(_Red, false);
    setActive(_Blue, true);
    co_await seconds(kFlash);
  }
}

void topDownBarriar::start() { startRoutine(cycle()); }

// One cycle lasts 9 s. The waits of 4.5 s and 2 s join across cycles, so the barrier is down for
// 6.5 s between openings of 2.5 s.
Routine topDownBarriar::cycle() {
  for (;;) {
    co_await seconds(kDownBefore);
    isTop = true;
    co_await seconds(kUpFor);
    isTop = false;
    co_await seconds(kDownAfter);
  }
}

void BarrierArm::update() {
  float target = topDownBarriar::isTop ? upAngle : 0;
  float step = degreesPerSecond * engine::core::time().deltaTime();
  // Moves towards the target by at most one step and lands on it exactly: from 78 with a step of
  // 3.2, the range 74.8 to 81.2 contains 80, so the angle becomes 80. degreesPerSecond must not be
  // negative, or the clamp bounds would cross.
  angle_ = std::clamp(target, angle_ - step, angle_ + step);
  if (arm) arm->transform().setLocalRotation(engine::core::Quat::axisAngle(kZ, angle_ * engine::core::kDegToRad));
  // Follows the flag, not the angle, so the way opens or closes at once while the arm still needs
  // 0.5 s for its full 80 degrees.
  setActive(block, !topDownBarriar::isTop);
}

// A fixed degree per frame, so the speed follows the frame rate: 60 degrees per second at 60
// frames.
void wheelrotation::update() { transform().rotateLocal(kX, 1); }

void wheelrotator::update() {
  float step = speed * engine::core::time().deltaTime();
  // The flags are independent here, so several axes can turn in the same frame.
  if (x) transform().rotateLocal(kX, step);
  if (y) transform().rotateLocal(kY, step);
  if (z) transform().rotateLocal(kZ, step);
}

void camer::start() {
  auto cams = engine::render::world().cameras();
  // Takes the first camera in the world's list, replacing a value set through the field; with no
  // cameras the field keeps what it had.
  if (!cams.empty()) camera = &cams.front()->gameObject();
}

void camer::update() {
  if (camera) transform().lookAt(camera->transform().position());
}

void registerProps() {
  auto& r = engine::core::registry();
  r.add<RotateCheckpoint_2>("RotateCheckpoint_2")
      .field("rotateSpeed", &RotateCheckpoint_2::rotateSpeed)
      .field("rotateX", &RotateCheckpoint_2::rotateX)
      .field("rotateY", &RotateCheckpoint_2::rotateY)
      .field("rotateZ", &RotateCheckpoint_2::rotateZ)
      .op("rotateMethod", &RotateCheckpoint_2::rotateMethod);
  r.add<MovingArrows>("MovingArrows")
      .field("one", &MovingArrows::one)
      .field("two", &MovingArrows::two)
      .field("three", &MovingArrows::three)
      .field("four", &MovingArrows::four)
      .field("speed", &MovingArrows::speed);
  r.add<RedBlue>("RedBlue").field("_Red", &RedBlue::_Red).field("_Blue", &RedBlue::_Blue);
  r.add<topDownBarriar>("topDownBarriar");
  r.add<BarrierArm>("BarrierArm")
      .field("arm", &BarrierArm::arm)
      .field("block", &BarrierArm::block)
      .field("upAngle", &BarrierArm::upAngle)
      .field("degreesPerSecond", &BarrierArm::degreesPerSecond);
  r.add<wheelrotation>("wheelrotation");
  r.add<wheelrotator>("wheelrotator")
      .field("speed", &wheelrotator::speed)
      .field("x", &wheelrotator::x)
      .field("y", &wheelrotator::y)
      .field("z", &wheelrotator::z);
  r.add<camer>("camer").field("camera", &camer::camera);
  // The flag belongs to the whole run and not to one barrier, so it is registered as a static,
  // with false (down) as its initial value.
  engine::core::statics().add("topDownBarriar.isTop", &topDownBarriar::isTop, false);
}

}  // namespace game::route
