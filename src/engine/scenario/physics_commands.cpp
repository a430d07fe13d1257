// Physics events injected as the step would deliver them, and the rigid body's
// kinematic flag (a frozen vehicle).
#include "engine/physics/physics.hpp"
#include "engine/physics/pointer_picking.hpp"
#include "engine/scenario/areas.hpp"

namespace engine::scenario {

namespace {

// inject enter|stay|exit|hit SEL OTHER
void inject(Context& ctx, const Args& a) {
  a.expectCount(3, 3);
  // The result indexes the kinds array below, so the two lists must keep the same order.
  std::size_t kind = a.choice(0, {"enter", "stay", "exit", "hit"});
  core::GameObject& self = ctx.object(a.word(1));
  core::GameObject& other = ctx.otherObject(a.word(2));
  core::Collision hit;
  hit.other = &other;
  // No real contact exists, so the other object's position stands in for the contact point.
  hit.point = other.transform().position();
  // Points from the other object towards self: self at (0, 0, 3) and other at (0, 0, 1) give (0,
  // 0, 1).
  hit.normal = (self.transform().position() - other.transform().position()).normalized();
  // Uses self's velocity alone, without subtracting the other object's; with no rigid body the
  // default value stays.
  if (auto* body = self.getComponent<physics::RigidBody>()) hit.relativeVelocity = body->velocity();
  static constexpr physics::ContactEvent kinds[] = {physics::ContactEvent::Enter, physics::ContactEvent::Stay,
                                                    physics::ContactEvent::Exit, physics::ContactEvent::Collision};
  physics::deliverEvent(self, kinds[kind], other, hit);
}

// expect kinematic SEL true|false
Check kinematic(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  // Read before the body is looked up, so a malformed word is reported first.
  bool expected = a.boolean(1);
  auto& body = ctx.componentOn<physics::RigidBody>(a.word(0), "a rigid body");
  return checkBool("kinematic " + a.word(0), expected, body.isKinematic());
}

}  // namespace

void registerPhysicsCommands(CommandTable& table) {
  table.add("inject", inject);
  table.addExpectation("kinematic", kinematic);
  // Registered as a hook because each file gets a new runtime, which needs pointer picking set up
  // again.
  table.addFreshRun(physics::usePointerPicking);
}

}  // namespace engine::scenario
