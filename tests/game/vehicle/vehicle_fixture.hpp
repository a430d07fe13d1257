// A run with a flat ground, a twelve-tonne bus on four wheels, and the driving
// controls canvas of the phone (pedals, steering buttons, steering wheel), played
// through the input service as a device would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/vehicle/driver_input.hpp"
#include "game/vehicle/driving_controls.hpp"
#include "game/vehicle/steering_wheel.hpp"
#include "game/vehicle/vehicle.hpp"

namespace vehicletest {

using engine::core::GameObject;
using engine::core::Vec2;
using engine::core::Vec3;

// Each point serves both as the centre of a control and as the place where tests press, so canvas
// units and pointer pixels have to match, with the origin at the bottom left.
inline constexpr Vec2 kGasAt{1150, 120};
inline constexpr Vec2 kBrakeAt{1020, 120};
inline constexpr Vec2 kLeftAt{110, 120};
inline constexpr Vec2 kRightAt{250, 120};
// The wheel covers 80 to 320 on both axes and so overlaps both steering buttons. They can share
// the corner because a scheme shows only one of the two sets.
inline constexpr Vec2 kWheelAt{200, 200};
inline constexpr float kWheelSize = 240;

// SetUp builds the scene but does not run it, so a test can still add objects, change tuning or
// choose a scheme before start(). After that, time moves only through frames() and seconds().
class VehicleTest : public ::testing::Test {
 public:
  engine::core::Runtime rt;
  // Owns the scene until start() hands it over and leaves this empty. The raw pointers below stay
  // valid after that, since only ownership moves and not the objects.
  std::unique_ptr<engine::core::Scene> pending;
  engine::core::Scene* scene = nullptr;
  GameObject* bus = nullptr;
  game::vehicle::Vehicle* vehicle = nullptr;
  engine::physics::RigidBody* body = nullptr;
  GameObject* canvasObject = nullptr;
  game::vehicle::DrivingControls* controls = nullptr;

  void SetUp() override {
    rt.log().setEcho(false);
    // The scheme is static and outlives a fixture, so it is reset here; otherwise a test would
    // inherit the choice of the one before it.
    game::vehicle::DrivingControls::scheme = game::vehicle::kTouchButtons;
    engine::input::input();
    engine::ui::eventSystem();
    engine::physics::world();
    pending = std::make_unique<engine::core::Scene>("drive", 0);
    scene = pending.get();
    GameObject& ground = scene->createObject("Ground");
    ground.addComponent<engine::physics::PlaneCollider>();
    bus = &makeBus("Bus", {0, 0.1f, 0});
    bus->tag = "Player";
    vehicle = bus->getComponent<game::vehicle::Vehicle>();
    body = bus->getComponent<engine::physics::RigidBody>();
    makeControls();
  }

  GameObject& makeBus(const std::string& name, Vec3 at) {
    GameObject& o = scene->createObject(name);
    o.transform().setPosition(at);
    auto& rb = o.addComponent<engine::physics::RigidBody>();
    rb.setMass(12000);
    auto& box = o.addComponent<engine::physics::BoxCollider>();
    box.setSize({2.5f, 2.6f, 11});
    // The box reaches from 0.5 to 3.1 m above the bus's origin, which leaves the wheels to carry
    // the bus and keeps the body off the ground.
    box.setCenter({0, 1.8f, 0});
    auto& vb = o.addComponent<engine::physics::VehicleBody>();
    std::vector<engine::physics::WheelSetup> wheels;
    // The front pair comes first, and the left wheel (negative x) before the right. Forward is +Z,
    // so the signs of z below make the front axle steer and the rear one drive.
    for (float z : {3.2f, -3.2f})
      for (float x : {-1.1f, 1.1f}) {
        engine::physics::WheelSetup w;
        w.connection = {x, 0.9f, z};
        w.radius = 0.5f;
        // Fully extended, a wheel reaches down to 0.9 - 0.4 - 0.5 = 0, the height of the bus's
        // origin. Placed at 0.1, the bus drops slightly at the start and needs a moment to settle.
        w.suspensionRestLength = 0.4f;
        w.maxSuspensionForce = 120000;
        w.frictionSlip = 1.2f;
        w.steered = z > 0;
        w.driven = z < 0;
        wheels.push_back(w);
      }
    vb.setWheels(wheels);
    o.addComponent<game::vehicle::Vehicle>();
    return o;
  }

  // Needs canvasObject, so makeControls creates the canvas before it places a control. Both
  // anchors sit in the bottom left corner, which makes the position a plain pixel offset and
  // sizeDelta the full size.
  GameObject& control(const std::string& name, Vec2 centre, Vec2 size) {
    GameObject& o = scene->createObject(name, canvasObject);
    auto& r = o.addComponent<engine::ui::RectTransform>();
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = size;
    r.setAnchoredPosition(centre);
    o.addComponent<engine::ui::Image>();
    return o;
  }

  void makeControls() {
    canvasObject = &scene->createObject("RCCCanvas");
    canvasObject->addComponent<engine::ui::Canvas>();
    canvasObject->addComponent<engine::ui::RectTransform>();
    controls = &canvasObject->addComponent<game::vehicle::DrivingControls>();
    controls->gas = &control("Gas", kGasAt, {110, 110}).addComponent<engine::ui::Button>();
    controls->brake = &control("Brake", kBrakeAt, {110, 110}).addComponent<engine::ui::Button>();
    controls->steerLeft = &control("Left", kLeftAt, {110, 110}).addComponent<engine::ui::Button>();
    controls->steerRight = &control("Right", kRightAt, {110, 110}).addComponent<engine::ui::Button>();
    controls->wheel =
        &control("Wheel", kWheelAt, {kWheelSize, kWheelSize}).addComponent<game::vehicle::SteeringWheel>();
    // These lists decide what a scheme shows: the arrow buttons for touch buttons, the wheel for
    // the steering wheel, and neither for tilt.
    controls->buttonSteering = {&controls->steerLeft->gameObject(), &controls->steerRight->gameObject()};
    controls->wheelSteering = {&controls->wheel->gameObject()};
  }

  // Call it once per fixture, because the scene is moved out of pending.
  void start() {
    rt.scenes().setActive(std::move(pending));
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.frame(1.0 / 60);
  }
  // Adding 0.5 rounds to the nearest frame. Plain truncation would lose a frame whenever a product
  // such as 0.6 * 60 came out just under 36.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

  engine::input::Input& in() { return engine::input::input(); }
  game::vehicle::DriverInput& driver() { return rt.service<game::vehicle::DriverInput>(); }
  Vec3 position() const { return bus->transform().position(); }
  float yaw() const { return bus->transform().rotation().yawDegrees(); }
};

}  // namespace vehicletest
