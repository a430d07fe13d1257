/*
 * Lets scenario scripts drive the player's vehicle. The drive and autopilot commands write into
 * the runtime's DriverInput service, and the steering expectation compares the current steering
 * scheme with a whole number. registerScenarioCommands enters all three in the scenario tables
 * under the words that scripts use.
 */
#include "engine/core/runtime.hpp"
#include "engine/scenario/commands.hpp"
#include "game/vehicle/driver_input.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "game/vehicle/register.hpp"

namespace game::vehicle {

namespace {

using engine::scenario::Args;
using engine::scenario::Context;

DriverInput& inputOf(Context& ctx) { return ctx.runtime().service<DriverInput>(); }

// drive THROTTLE STEER | drive off
void driveCommand(Context& ctx, const Args& a) {
  // One argument can only be the word off, which releases the held input; two are the throttle and
  // the steering.
  a.expectCount(1, 2);
  if (a.size() == 1) {
    if (a.word(0) != "off") a.fail("expected THROTTLE STEER or off");
    inputOf(ctx).release();
    return;
  }
  float throttle = a.number(0), steer = a.number(1);
  if (throttle < -1 || throttle > 1 || steer < -1 || steer > 1) a.fail("THROTTLE and STEER must lie between -1 and 1");
  inputOf(ctx).hold(DriveActions::fromPedal(throttle, steer));
}

// autopilot on|off
void autopilotCommand(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  // choice gives the position in the list, so "on" is 0 and turns the autopilot on.
  inputOf(ctx).setAutopilot(a.choice(0, {"on", "off"}) == 0);
}

// expect steering N
engine::scenario::Check steeringExpectation(Context&, const Args& a) {
  a.expectCount(1, 1);
  return engine::scenario::checkNumber("steering", a.integer(0), steeringScheme(), 0);
}

}  // namespace

void registerScenarioCommands() {
  auto& table = engine::scenario::commands();
  table.add("drive", driveCommand);
  table.add("autopilot", autopilotCommand);
  table.addExpectation("steering", steeringExpectation);
}

}  // namespace game::vehicle
