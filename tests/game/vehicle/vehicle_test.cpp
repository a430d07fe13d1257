/*
 * Drives a bus in a running scene and checks how its body, on-screen controls, lights and sounds
 * respond. Input arrives either as keys, pointers, tilt and gamepad axes, or through the driver's
 * hold, which takes their place and lasts until the next hold. Effects appear as frames run, so
 * the tests alternate input, frames and checks. Objects and components a test adds are set up
 * before the scene starts. Two kinds of test build fixtures by hand instead of letting the
 * framework do it: the one that compares two runs, and the one that spoils a new vehicle per case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/audio_source.hpp"
#include "game/art/sounds.hpp"
#include "game/vehicle/reference_path.hpp"
#include "game/vehicle/speedometer.hpp"
#include "vehicle_fixture.hpp"

using namespace vehicletest;
using engine::input::Key;
using game::vehicle::Gear;

namespace {

// Right is the steering input, listed with the pedals so that one function per source can work all
// three.
enum class Pedal { Gas, Brake, Right };

// One way of driving: how a pedal or the right turn is pressed and let go.
struct Source {
  std::string name;
  int scheme;
  // Called with true to press and false to let go; it may run frames itself, as the wheel does.
  std::function<void(VehicleTest&, Pedal, bool)> set;
};

// Each control has its own pointer id, so gas and right can be held at once. The wheel uses 5,
// clear of these three.
int touchId(Pedal p) { return p == Pedal::Gas ? 0 : p == Pedal::Brake ? 1 : 2; }
Vec2 buttonAt(Pedal p) { return p == Pedal::Gas ? kGasAt : p == Pedal::Brake ? kBrakeAt : kRightAt; }

void touchButton(VehicleTest& t, Pedal p, bool down) {
  if (down)
    t.in().pointerDown(touchId(p), buttonAt(p));
  else
    t.in().pointerUp(touchId(p));
}

// Needs no scheme of its own: the keyboard source runs with the touch button scheme selected.
void keyboard(VehicleTest& t, Pedal p, bool down) {
  Key k = p == Pedal::Gas ? Key::Up : p == Pedal::Brake ? Key::Down : Key::D;
  if (down)
    t.in().keyDown(k);
  else
    t.in().keyUp(k);
}

void tilt(VehicleTest& t, Pedal p, bool down) {
  // Tilting replaces the steering alone; gas and brake remain touch buttons.
  if (p != Pedal::Right) return touchButton(t, p, down);
  t.in().setTilt(down ? 0.9f : 0);
}

// Takes the wheel at its top and turns it half a turn clockwise, a frame per step.
void wheel(VehicleTest& t, Pedal p, bool down) {
  if (p != Pedal::Right) return touchButton(t, p, down);
  // Keeps the finger inside the wheel's edge, which lies at half its size from the centre.
  const float r = kWheelSize * 0.4f;
  if (!down) {
    t.in().pointerUp(5);
    return;
  }
  t.in().pointerDown(5, kWheelAt + Vec2{0, r});
  t.frames(1);
  // Twelve steps of 15 degrees. The angle is measured anticlockwise from the right, so subtracting
  // turns clockwise: 90 is the top, 75 the first step, 0 the right side after six and -90 the
  // bottom. One jump from top to bottom would not tell which way the wheel was turned.
  for (int deg = 15; deg <= 180; deg += 15) {
    float a = (90.0f - static_cast<float>(deg)) * engine::core::kDegToRad;
    t.in().pointerMove(5, kWheelAt + Vec2{std::cos(a) * r, std::sin(a) * r});
    t.frames(1);
  }
}

class DrivingSchemes : public VehicleTest, public ::testing::WithParamInterface<Source> {};

}  // namespace

TEST_P(DrivingSchemes, AcceleratesBrakesReversesAndTurns) {
  const Source& s = GetParam();
  ASSERT_TRUE(game::vehicle::selectSteeringScheme(s.scheme));
  start();
  seconds(1);  // settle on the springs
  Vec3 start0 = position();

  s.set(*this, Pedal::Gas, true);
  seconds(4);
  EXPECT_GT(vehicle->speed(), 3) << s.name;
  // The bus starts out facing along z, so driving straight shows in z while x barely changes.
  EXPECT_GT(position().z - start0.z, 5) << s.name;
  EXPECT_NEAR(position().x, start0.x, 0.3f) << s.name;

  s.set(*this, Pedal::Gas, false);
  s.set(*this, Pedal::Brake, true);
  const float from = vehicle->speed();
  int braking = 0;
  // Stops at 0.5 m/s, where the bus still counts as rolling, so the gear check below comes before
  // reverse may engage. The cap ends the loop if the brakes fail to slow the bus.
  while (vehicle->speed() > 0.5f && braking < 180) {
    frames(1);
    ++braking;
  }
  EXPECT_LT(braking, 180) << s.name << " still rolls after 3 s of braking";
  // A full pedal decelerates the 12 t bus by brakeForce / mass, a little over half a g.
  const float expected = (from - 0.5f) / (vehicle->tuning.brakeForce / body->mass()) * 60;
  EXPECT_NEAR(static_cast<float>(braking), expected, expected * 0.2f) << s.name << " frames to stop";
  EXPECT_EQ(vehicle->gear(), Gear::Drive) << s.name << " went into reverse while still rolling";
  float stoppedAt = position().z;

  seconds(4);  // held at a standstill, the brake engages reverse
  EXPECT_EQ(vehicle->gear(), Gear::Reverse) << s.name;
  EXPECT_LT(vehicle->speed(), -0.5f) << s.name;
  EXPECT_LT(position().z, stoppedAt - 1) << s.name;

  s.set(*this, Pedal::Brake, false);
  seconds(2);
  s.set(*this, Pedal::Gas, true);
  // The bus is still in reverse here, so the gas first has to stop it and put drive back in before
  // the turn builds up.
  s.set(*this, Pedal::Right, true);
  seconds(5);
  EXPECT_EQ(vehicle->gear(), Gear::Drive) << s.name;
  EXPECT_GT(vehicle->wheelAngle(), 5) << s.name;
  float y = yaw();
  // A turn to the right raises the yaw; the upper bound rejects a bus that spins round instead of
  // turning.
  EXPECT_GT(y, 20) << s.name;
  EXPECT_LT(y, 200) << s.name;
}

INSTANTIATE_TEST_SUITE_P(EverySource, DrivingSchemes,
                         ::testing::Values(Source{"keyboard", game::vehicle::kTouchButtons, keyboard},
                                           Source{"touch buttons", game::vehicle::kTouchButtons, touchButton},
                                           Source{"tilt", game::vehicle::kTilt, tilt},
                                           Source{"steering wheel", game::vehicle::kSteeringWheel, wheel}),
                         [](const auto& param) {
                           std::string n = param.param.name;
                           // The test framework builds test names from this and does not accept
                           // spaces, so "touch buttons" becomes "touch_buttons".
                           for (char& c : n)
                             if (c == ' ') c = '_';
                           return n;
                         });

TEST_F(VehicleTest, FrozenVehicleIgnoresInput) {
  start();
  seconds(1);
  body->setKinematic(true);
  Vec3 held = position();
  in().keyDown(Key::Up);
  // Both ways in are used, a key and a hold with full gas and full right steering, so a frozen bus
  // must ignore either.
  driver().hold(game::vehicle::DriveActions::fromPedal(1, 1));
  seconds(3);
  EXPECT_LT(distance(position(), held), 1e-3f);
  EXPECT_EQ(vehicle->wheelAngle(), 0);
  // The hold is still in force, so the bus has to drive off without any new input.
  body->setKinematic(false);
  seconds(3);
  EXPECT_GT(distance(position(), held), 2);
}

TEST_F(VehicleTest, HiddenControlsTakeTheOnScreenControlsAway) {
  start();
  seconds(1);
  in().pointerDown(0, kGasAt);
  frames(1);
  // The finger stays down while its button disappears, so the press must stop counting without a
  // release.
  canvasObject->setActive(false);
  seconds(3);
  EXPECT_LT(std::fabs(vehicle->speed()), 0.2f);
  canvasObject->setActive(true);
  // The old press has to end, with a frame to notice it, before a new one can start on the same
  // pointer.
  in().pointerUp(0);
  frames(1);
  in().pointerDown(0, kGasAt);
  seconds(3);
  EXPECT_GT(vehicle->speed(), 2);
}

TEST_F(VehicleTest, HeldKeysShowTheirOnScreenControlsPressedAsAFingerDoes) {
  start();
  in().pointerDown(0, kGasAt);
  frames(1);
  const engine::core::Color pressed = controls->gas->tint();
  in().pointerUp(0);
  frames(1);
  const engine::core::Color up = controls->gas->tint();
  // If both tints were equal, the comparisons below would pass without showing anything.
  ASSERT_NE(pressed, up);
  using engine::input::Key;
  const std::pair<Key, engine::ui::Button*> cases[] = {{Key::Up, controls->gas},
                                                       {Key::S, controls->brake},
                                                       {Key::Left, controls->steerLeft},
                                                       {Key::D, controls->steerRight}};
  for (const auto& [key, shown] : cases) {
    in().keyDown(key);
    frames(1);
    // Checks all four controls for each key, so a key that lights a neighbour as well is caught.
    for (engine::ui::Button* b : {controls->gas, controls->brake, controls->steerLeft, controls->steerRight})
      EXPECT_EQ(b->tint(), b == shown ? pressed : up) << b->gameObject().name;
    in().keyUp(key);
    frames(1);
    EXPECT_EQ(shown->tint(), up) << shown->gameObject().name;
  }
  in().gamepadConnected(true);
  in().gamepadAxis(engine::input::GamepadAxis::RightTrigger, 1);
  frames(1);
  EXPECT_EQ(controls->gas->tint(), pressed);
  // A scenario's hold drives instead of the keys, and shows nothing pressed.
  driver().hold({});
  frames(1);
  EXPECT_EQ(controls->gas->tint(), up);
}

TEST_F(VehicleTest, TheSchemeShowsItsOwnSteeringControls) {
  start();
  struct Case {
    int scheme;
    bool buttons, wheel;
  } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}};
  for (const Case& c : cases) {
    game::vehicle::selectSteeringScheme(c.scheme);
    // The controls follow a changed scheme on the next frame, not inside the call.
    frames(1);
    EXPECT_EQ(controls->steerLeft->gameObject().activeSelf(), c.buttons) << c.scheme;
    EXPECT_EQ(controls->wheel->gameObject().activeSelf(), c.wheel) << c.scheme;
  }
  // An unknown scheme is refused and the last valid choice, 2, stays selected.
  EXPECT_FALSE(game::vehicle::selectSteeringScheme(3));
  EXPECT_EQ(game::vehicle::steeringScheme(), 2);
}

TEST_F(VehicleTest, ReleasedWheelSpringsBack) {
  game::vehicle::selectSteeringScheme(game::vehicle::kSteeringWheel);
  start();
  wheel(*this, Pedal::Right, true);
  EXPECT_NEAR(controls->wheel->angle(), 180, 1);
  EXPECT_GT(controls->actions().steer, 0.6f);
  wheel(*this, Pedal::Right, false);
  // The spring must land on exactly 0 in this time; an angle that merely got close would keep
  // steering the bus a little.
  seconds(0.6);
  EXPECT_EQ(controls->wheel->angle(), 0);
  EXPECT_EQ(controls->actions().steer, 0);
}

namespace {

// A fixture outside a test, so one test can make two runs.
class FreshRun : public VehicleTest {
 public:
  // The base test class leaves this abstract, so it needs a body before a fixture can be created
  // directly.
  void TestBody() override {}
};

// Runs a whole drive on its own fixture and returns the position after each step. The framework
// does not manage this fixture, so SetUp is called by hand.
std::vector<Vec3> scriptedRun() {
  FreshRun t;
  t.SetUp();
  t.start();
  std::vector<Vec3> trace;
  // Pairs of pedal and steering, each held for 1.5 s, covering gas, brake and turns both ways.
  const float script[][2] = {{1, 0}, {1, 0.6f}, {0.4f, -1}, {-1, 0}, {-1, 0.3f}, {1, 1}};
  for (auto& step : script) {
    t.driver().hold(game::vehicle::DriveActions::fromPedal(step[0], step[1]));
    t.seconds(1.5);
    trace.push_back(t.position());
  }
  return trace;
}

}  // namespace

TEST(VehicleRuns, SameInputsGiveTheSamePositions) {
  std::vector<Vec3> a = scriptedRun();
  std::vector<Vec3> b = scriptedRun();
  ASSERT_EQ(a.size(), b.size());
  // Compared without a tolerance: the simulation must repeat exactly, not just closely.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "step " << i;
  // Two runs that never moved would also match, so the route has to cover some ground.
  EXPECT_GT(distance(a.front(), a.back()), 3);
}

TEST(VehicleData, ValidateRefusesVehicleAndPathDataOutOfRange) {
  {
    // The braces end this fixture before the cases build theirs.
    FreshRun sound;
    sound.SetUp();
    EXPECT_EQ(sound.vehicle->validate(), "");
  }
  struct Case {
    const char* what;
    std::function<void(VehicleTest&)> spoil;
    const char* want;
  } cases[] = {
      {"negative mass", [](VehicleTest& t) { t.body->setMass(-5); }, "the vehicle's mass must be above 0"},
      {"no wheels", [](VehicleTest& t) { t.bus->getComponent<engine::physics::VehicleBody>()->setWheels({}); },
       "the vehicle has no wheels"},
      {"a top speed of 0", [](VehicleTest& t) { t.vehicle->tuning.topSpeed = 0; }, "topSpeed must be above 0"},
      {"a reverse hold of a minute", [](VehicleTest& t) { t.vehicle->tuning.reverseHoldTime = 60; },
       "reverseHoldTime must lie between 0 and 5 seconds"},
      {"more wheel objects than wheels", [](VehicleTest& t) { t.vehicle->wheelObjects.assign(5, nullptr); },
       "wheelObjects has more entries than wheels"},
  };
  for (const Case& c : cases) {
    // A new vehicle for each case, so a spoiled value cannot carry over and hide the next message.
    FreshRun fresh;
    fresh.SetUp();
    c.spoil(fresh);
    EXPECT_EQ(fresh.vehicle->validate(), c.want) << c.what;
  }
  game::vehicle::ReferencePath empty;
  EXPECT_EQ(empty.validate(), "the reference path has no points");
}

TEST_F(VehicleTest, EngineSoundFollowsTheRevs) {
  // Nothing here links the source to the vehicle; sharing the bus object is enough for its pitch
  // to be driven.
  auto& sound = bus->addComponent<engine::audio::AudioSource>();
  sound.clip = "engine_loop";
  sound.loop = true;
  start();
  seconds(1);
  float idle = sound.pitch;
  driver().hold(game::vehicle::DriveActions::fromPedal(1, 0));
  seconds(4);
  float fast = sound.pitch;
  EXPECT_GT(fast, idle + 0.2f) << "revs rise with speed";
  driver().hold(game::vehicle::DriveActions{});
  seconds(6);
  // Compared with the fast pitch rather than the idle one, because after coasting the bus still
  // creeps in drive.
  EXPECT_LT(sound.pitch, fast - 0.1f) << "and fall when the bus coasts";
}

// Letting go of the pedal at 50 km/h slows a bus as a real one coasts, whatever its
// size: about 0.7 to 1.5 m/s^2 over the next two seconds.
TEST_F(VehicleTest, AReleasedPedalCoastsDownAtABussRate) {
  struct Case {
    float mass, topSpeed, engineForce;
  } cases[] = {{9500, 14.5f, 26000}, {12000, 16.7f, 30000}, {14500, 20.8f, 40000}};
  start();
  for (const Case& c : cases) {
    body->setMass(c.mass);
    vehicle->tuning.topSpeed = c.topSpeed;
    vehicle->tuning.maxEngineForce = c.engineForce;
    // Puts the bus back at the start for each size, and the half second that follows lets it
    // settle on its springs.
    engine::physics::world().place(*bus, {0, 0.1f, 0}, engine::core::Quat{});
    frames(30);
    driver().hold(game::vehicle::DriveActions::fromPedal(1, 0));
    // 13.9 m/s is 50 km/h. The limit of 1800 frames, 30 s, ends the loop for a bus that cannot get
    // there.
    for (int i = 0; i < 60 * 30 && vehicle->speed() < 13.9f; ++i) frames(1);
    ASSERT_GE(vehicle->speed(), 13.9f) << c.mass;
    const float from = vehicle->speed();
    driver().hold(game::vehicle::DriveActions{});
    seconds(2);
    // Average over the two seconds: falling from 13.9 to 11.9 m/s gives 1 m/s^2.
    const float rate = (from - vehicle->speed()) / 2;
    EXPECT_GE(rate, 0.7f) << c.mass << " kg";
    EXPECT_LE(rate, 1.5f) << c.mass << " kg";
  }
}

// On the real body a bus stands where it was placed until its driver first moves it;
// then the creep settles at its pace and stays there, a released pedal above it slows
// the bus down to it rather than to a standstill, a bus braked to a stop stands, and
// one reversed and let go backs at the same pace.
TEST_F(VehicleTest, AnIdleBusCreepsForwardAtWalkingPace) {
  start();
  const float pace = vehicle->tuning.creepSpeed;
  seconds(4);
  EXPECT_LT(std::fabs(vehicle->speed()), 0.05f) << "a bus just placed stands in park";
  EXPECT_EQ(vehicle->gear(), Gear::Park);
  driver().hold(game::vehicle::DriveActions::fromPedal(0.3f, 0));
  // Two frames of light gas are enough to leave park, and the creep does the rest.
  frames(2);
  driver().hold(game::vehicle::DriveActions{});
  EXPECT_EQ(vehicle->gear(), Gear::Drive);
  seconds(8);
  EXPECT_NEAR(vehicle->speed(), pace, 0.15f);
  float lowest = vehicle->speed(), highest = lowest;
  // Follows the extremes over two seconds, since a speed that swings around the pace could pass a
  // single reading.
  for (int i = 0; i < 120; ++i) {
    frames(1);
    lowest = std::min(lowest, vehicle->speed());
    highest = std::max(highest, vehicle->speed());
  }
  EXPECT_LT(highest - lowest, 0.1f) << "the pace holds steadily";

  driver().hold(game::vehicle::DriveActions::fromPedal(1, 0));
  seconds(3);
  driver().hold(game::vehicle::DriveActions{});
  seconds(10);
  EXPECT_NEAR(vehicle->speed(), pace, 0.15f);

  // Braked to a stop and let go a moment late, it stays in drive: it does not roll back.
  driver().hold(game::vehicle::DriveActions::fromPedal(-1, 0));
  for (int i = 0; i < 600 && std::fabs(vehicle->speed()) >= vehicle->tuning.reverseEngageSpeed; ++i) frames(1);
  // Adds 0.25 s to the standstill, less than the time the brake must be held before reverse goes
  // in.
  frames(15);  // a quarter of a second at a standstill, inside the hold
  EXPECT_EQ(vehicle->gear(), Gear::Drive);
  driver().hold(game::vehicle::DriveActions{});
  seconds(2);
  EXPECT_EQ(vehicle->gear(), Gear::Drive);
  EXPECT_GT(vehicle->speed(), -0.05f);

  // Braked just to a stop: reverse goes in, and the bus stands once the pedal is let go.
  driver().hold(game::vehicle::DriveActions::fromPedal(-1, 0));
  // Ends on the first frame in reverse, before the bus has really backed, which is what separates
  // this case from the next.
  for (int i = 0; i < 600 && vehicle->gear() != Gear::Reverse; ++i) frames(1);
  ASSERT_EQ(vehicle->gear(), Gear::Reverse);
  driver().hold(game::vehicle::DriveActions{});
  seconds(10);
  EXPECT_LT(std::fabs(vehicle->speed()), 0.05f);
  EXPECT_EQ(vehicle->gear(), Gear::Reverse);

  // Driven backwards and let go, it keeps backing at the creep's pace, so one pointer
  // can steer a bus into a bay it reverses into.
  driver().hold(game::vehicle::DriveActions::fromPedal(-1, 0));
  // Long enough to engage reverse and build up speed backwards, so letting go now leaves the bus
  // backing instead of held.
  seconds(3);
  driver().hold(game::vehicle::DriveActions{});
  seconds(10);
  EXPECT_NEAR(vehicle->speed(), -pace, 0.15f);
  driver().hold(game::vehicle::DriveActions::fromPedal(1, 0));
  seconds(2);
  EXPECT_EQ(vehicle->gear(), Gear::Drive) << "the gas brakes it and puts drive back in";
}

TEST_F(VehicleTest, ReverseLightsAndBeeperWhileReverseIsIn) {
  GameObject& light = scene->createObject("ReverseLight", bus);
  light.setActive(false);
  GameObject& beeperObject = scene->createObject("Beeper", bus);
  game::art::registerSounds();
  auto& beeper = beeperObject.addComponent<engine::audio::AudioSource>();
  beeper.clip = std::string(game::art::kReverseBeepSound);
  beeper.loop = true;
  // Otherwise the loop could start with the scene, and the play count at the end would no longer
  // tell how often reverse started it.
  beeper.playOnAwake = false;
  vehicle->reverseLights = {&light};
  vehicle->reverseBeeper = &beeper;
  start();
  driver().hold(game::vehicle::DriveActions::fromPedal(-1, 0));
  seconds(1);
  ASSERT_EQ(vehicle->gear(), game::vehicle::Gear::Reverse);
  EXPECT_TRUE(light.activeSelf());
  EXPECT_TRUE(beeper.isPlaying());
  body->setKinematic(true);  // a stop freezes the bus: dark and quiet
  frames(1);
  EXPECT_FALSE(light.activeSelf());
  EXPECT_FALSE(beeper.isPlaying());
  body->setKinematic(false);
  driver().hold(game::vehicle::DriveActions::fromPedal(1, 0));
  seconds(2);
  EXPECT_EQ(vehicle->gear(), game::vehicle::Gear::Drive);
  EXPECT_FALSE(light.activeSelf());
  // One start for the whole spell in reverse: the beeper was neither restarted each frame nor set
  // off again after the freeze.
  EXPECT_EQ(beeper.playCount(), 1);
}

TEST(Speedometer, WholeKilometresPerHourAndReverse) {
  using game::vehicle::Speedometer;
  // Metres per second times 3.6: 10.3 gives 37.08, shown as 37, and -1.4 gives 5.04 without its
  // sign, because the R already tells the direction.
  EXPECT_EQ(Speedometer::format(10.3f, false), "37 km/h");
  EXPECT_EQ(Speedometer::format(-1.4f, true), "R 5 km/h");
  EXPECT_EQ(Speedometer::format(0.1f, false), "0 km/h");
  EXPECT_EQ(Speedometer::format(NAN, false), "0 km/h");
}
