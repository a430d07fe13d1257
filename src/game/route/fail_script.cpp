/*
 * Turns collisions and trigger contacts into routines that spread their effects over timed waits.
 * An obstacle hit from either callback runs hit(), which picks its stage from the run-wide
 * failPoint and, when that stands at 2, passes the result to GamePlay::Instance. A "second" volume
 * runs midRouteStop() with the pair of objects that belongs to the current level. Both routines
 * can freeze the bus by making its body kinematic.
 */
#include "game/route/fail_script.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/statics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/platform/platform.hpp"
#include "game/route/alignment.hpp"
#include "game/route/game_play.hpp"
#include "game/route/main_menu.hpp"
#include "game/state/counters.hpp"

namespace game::route {

namespace p = game::platform;
using engine::core::Color;
using engine::core::seconds;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
// The flash: red, white, red, white, with a wait between each colour.
constexpr Color kFlash[] = {kRed, kWhite, kRed, kWhite};
// Must equal the number of entries in kFlash, because both loops in hit() index the array up to
// it.
constexpr int kFlashColours = 4;

// The struck object's own material, so the flash colours that obstacle alone.
void paint(GameObject* struck, Color c) {
  if (!struck) return;
  if (auto* r = struck->getComponent<engine::render::MeshRenderer>()) r->material().color = c;
}

}  // namespace

// The counter is static and outlives the component, so without this reset a reloaded level would
// begin with the hits of the run before.
void FailScript::start() { failPoint = 0; }

void FailScript::playClip() {
  if (clip) clip->play();
}

void FailScript::onCollisionEnter(const engine::core::Collision& collision) {
  if (collision.other && collision.other->compareTag("obstacle")) startRoutine(hit(collision.other, false));
}

void FailScript::onTriggerEnter(GameObject& other) {
  if (other.compareTag("obstacle")) startRoutine(hit(&other, true));
  // The tag alone is not enough: the facing test must pass too. On levels other than 10 and 14 the
  // contact then has no effect.
  if (!other.compareTag("second") || !facesTheWayOf(gameObject(), other)) return;
  if (MainMenu::LevelNo == kFirstBayLevel)
    startRoutine(midRouteStop(tempParking_1, tempBarriar_1));
  else if (MainMenu::LevelNo == kSecondBayLevel)
    startRoutine(midRouteStop(tempParking_2, tempBarriar_2));
}

// byTrigger only changes what is logged; the stage depends on failPoint alone.
Routine FailScript::hit(engine::core::ObjectHandle struck, bool byTrigger) {
  if (failPoint == 2) {
    if (byTrigger) p::log("pppp");
    setActive(failimg1, false);
    setActive(failimg2, false);
    setActive(failimg3, false);
    playClip();
    p::setKinematic(gameObject(), true);
    for (int i = 0; i < kFlashColours; ++i) {
      paint(struck.get(), kFlash[i]);
      // Three waits of 0.3 s and a last one of 1 s put 1.9 s between the first red and
      // LevelFail().
      co_await seconds(i + 1 < kFlashColours ? kFlashStep : 1.0);
    }
    if (GamePlay::Instance) GamePlay::Instance->LevelFail();
  }
  if (failPoint == 1) {
    // Moving to 2 makes the next hit take the branch above, which fails the level.
    failPoint = 2;
    setActive(failimg1, false);
    setActive(failimg2, false);
    playClip();
  } else {
    setActive(failimg1, false);
    failPoint = game::state::raised(failPoint);
    playClip();
    if (!byTrigger) p::log(std::to_string(failPoint));
  }
  for (int i = 0; i < kFlashColours; ++i) {
    paint(struck.get(), kFlash[i]);
    // The final white has no wait after it, so this flash lasts 0.9 s.
    if (i + 1 < kFlashColours) co_await seconds(kFlashStep);
  }
}

// The bus is held for the first 2.3 s only; msg stays up for another 2.3 s after it is released,
// 4.6 s in all.
Routine FailScript::midRouteStop(engine::core::ObjectHandle parking, engine::core::ObjectHandle barrier) {
  p::setKinematic(gameObject(), true);
  setActive(comp, true);
  co_await seconds(kBayHold);
  setActive(comp, false);
  setActive(parking.get(), false);
  setActive(barrier.get(), false);
  setActive(msg, true);
  p::setKinematic(gameObject(), false);
  co_await seconds(kBayHold);
  setActive(msg, false);
}

void registerFailScript() {
  engine::core::registry()
      .add<FailScript>("FailScript")
      .field("clip", &FailScript::clip)
      .field("tempBarriar_1", &FailScript::tempBarriar_1)
      .field("tempParking_1", &FailScript::tempParking_1)
      .field("msg", &FailScript::msg)
      .field("comp", &FailScript::comp)
      .field("tempBarriar_2", &FailScript::tempBarriar_2)
      .field("tempParking_2", &FailScript::tempParking_2)
      .field("failimg1", &FailScript::failimg1)
      .field("failimg2", &FailScript::failimg2)
      .field("failimg3", &FailScript::failimg3);
  engine::core::statics().add("FailScript.failPoint", &FailScript::failPoint, 0);
}

}  // namespace game::route
