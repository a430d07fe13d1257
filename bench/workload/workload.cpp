/*
 * Builds a fixed physics scene and plays it for a set number of steps: a ground plane, 200
 * buildings, 30 trigger volumes, the configured number of traffic cars and one four-wheeled
 * vehicle on a circle. The constructor does all the building, after which run plays frames until
 * the harness has counted enough steps and collects the totals. The triggers, movers, vehicle and
 * harness are kept as plain pointers into the scene, which the runtime takes over, so they are
 * good only as long as that scene lives.
 */
#include "workload.hpp"

#include <chrono>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics.hpp"
#include "workload_parts.hpp"

namespace bench::workload {

using engine::core::GameObject;
using engine::core::Vec3;
namespace physics = engine::physics;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWarmupSteps = 1000;
constexpr float kPi = 3.14159265358979f;

// Lanes lie in rows of 16, with starts 118 apart in x and rows 6 apart in z. Lane 17 is the second
// of the second row and starts at x -826, z -156.
float laneStart(int k) { return -944.0f + 118.0f * static_cast<float>(k % 16); }
float laneZ(int k) { return -150.0f - 6.0f * static_cast<float>(k / 16); }

}  // namespace

Workload::Workload(Config config) : config_(config) { build(); }

Workload::~Workload() = default;

void Workload::build() {
  runtime_ = std::make_unique<engine::core::Runtime>();
  runtime_->log().setEcho(false);
  auto& world = runtime_->service<physics::PhysicsWorld>();
  world.setGravity({0, -9.8f, 0});
  auto scene = std::make_unique<engine::core::Scene>("circle-and-lanes", 0);

  GameObject& ground = scene->createObject("Ground");
  auto& plane = ground.addComponent<physics::PlaneCollider>();
  plane.setFriction(1);

  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 10; ++j) {
      GameObject& b = scene->createObject("Building");
      b.transform().setPosition({-380.0f + 40.0f * static_cast<float>(i), 6, 220.0f + 40.0f * static_cast<float>(j)});
      b.addComponent<physics::BoxCollider>().setSize({16, 12, 16});
    }

  for (int k = 0; k < 30; ++k) {
    GameObject& t = scene->createObject("Trigger" + std::to_string(k));
    if (k < 10) {
      // Ten triggers stand 36 degrees apart on a circle of radius 60, shifted by half a step:
      // trigger 0 is at 18 degrees, about x 57.1, z 18.5.
      float theta = (static_cast<float>(k) + 0.5f) * kPi / 5;
      t.transform().setPosition({60 * std::cos(theta), 2, 60 * std::sin(theta)});
    } else {
      // Triggers 10 to 29 sit halfway along lanes 0 to 19. Car k drives lane k, so with fewer than
      // 20 cars some of them have no car of their own.
      int lane = k - 10;
      t.transform().setPosition({laneStart(lane) + 50, 2, laneZ(lane)});
    }
    auto& box = t.addComponent<physics::BoxCollider>();
    box.setSize({6, 4, 6});
    box.setTrigger(true);
    triggers_.push_back(&t.addComponent<TriggerCounter>());
  }

  for (int k = 0; k < config_.cars; ++k) {
    GameObject& car = scene->createObject("TrafficCar" + std::to_string(k));
    car.tag = "TrafficCar";
    float xa = laneStart(k);
    // Spreads the cars along their lanes in a repeatable way: car 3 starts 111 % 100 = 11 past its
    // lane's start. The offset stays below the lane's length of 100, and y 0.75 is half the box
    // height, which puts the underside at 0.
    car.transform().setPosition({xa + static_cast<float>((37 * k) % 100), 0.75f, laneZ(k)});
    auto& box = car.addComponent<physics::BoxCollider>();
    box.setSize({4, 1.5f, 2});
    box.setFriction(0);
    auto& body = car.addComponent<physics::RigidBody>();
    body.setMass(1000);
    body.setFreezeRotation(true);
    body.setAngularDrag(0);
    auto& drive = car.addComponent<TrafficCar>();
    drive.laneStart = xa;
    drive.laneEnd = xa + 100;
    drive.speed = 8.0f + static_cast<float>(k % 5);
    drive.direction = k % 2 == 0 ? 1.0f : -1.0f;
    movers_.push_back(&car);
  }

  GameObject& bus = scene->createObject("Vehicle");
  vehicle_ = &bus;
  movers_.push_back(&bus);
  for (int i = 0; i < 60; ++i) scene->createObject("Logic" + std::to_string(i)).addComponent<LogicScript>();
  GameObject& h = scene->createObject("Harness");
  harness_ = &h.addComponent<Harness>();
  harness_->vehicle = vehicle_;

  buildVehicle();
  // These counters are static and shared by all workloads in the process, so they are cleared
  // before the new scene can run its scripts.
  LogicScript::calls = 0;
  LogicScript::wraps = 0;
  runtime_->scenes().setActive(std::move(scene));
  auto* body = vehicle_->getComponent<physics::RigidBody>();
  // Speed divided by turn rate is the radius of the path: 16.47 / 0.2746 is about 60, the radius
  // of the trigger circle, so the vehicle starts at its cornering speed.
  body->setVelocity({0, 0, 16.47f});
  body->setAngularVelocity({0, 0.2746f, 0});
}

void Workload::buildVehicle() {
  GameObject& bus = *vehicle_;
  bus.tag = "Player";
  bus.transform().setPosition(config_.start);
  auto& shell = bus.addComponent<physics::BoxCollider>();
  shell.setSize({1.8f, 0.7f, 4.2f});
  auto& body = bus.addComponent<physics::RigidBody>();
  body.setMass(1200);
  body.setDrag(0.1f);
  body.setAngularDrag(0.1f);
  auto& vehicle = bus.addComponent<physics::VehicleBody>();
  std::vector<physics::WheelSetup> wheels;
  for (int i = 0; i < 4; ++i) {
    physics::WheelSetup w;
    bool front = i < 2;
    // Wheels 0 and 1 are the front pair and 2 and 3 the rear, with even ones at positive x; wheel
    // 2 is at (0.8, -0.2, -1.3). The loop that sets steering and engine force relies on this
    // order.
    w.connection = {i % 2 == 0 ? 0.8f : -0.8f, -0.2f, front ? 1.3f : -1.3f};
    w.radius = 0.35f;
    w.suspensionRestLength = 0.30f;
    w.maxSuspensionTravel = 0.20f;
    w.suspensionStiffness = 40;
    w.dampingCompression = 2;
    w.dampingRelaxation = 3;
    w.frictionSlip = 1.5f;
    w.rollInfluence = 0.1f;
    w.maxSuspensionForce = 12000;
    w.steered = front;
    w.driven = !front;
    wheels.push_back(w);
  }
  vehicle.setWheels(wheels);
  for (int i = 0; i < 4; ++i) {
    vehicle.setSteering(i, i < 2 ? config_.steering : 0);
    vehicle.setEngineForce(i, i < 2 ? 0 : config_.engineForcePerRearWheel);
  }
}

// Progress is measured with steps() and not by counting frames, as a frame need not bring exactly
// one physics step.
void Workload::frame() { runtime_->frame(kFrame); }

int Workload::steps() const { return harness_->steps(); }

// Works from positions alone, without the enter and exit counts. It counts pairs, so a body inside
// two triggers counts twice.
int Workload::bodiesInsideTriggers() const {
  // Box against box, both axis-aligned except the vehicle, whose yaw is taken in.
  int inside = 0;
  for (TriggerCounter* t : triggers_) {
    Vec3 c = t->transform().position();
    for (GameObject* m : movers_) {
      Vec3 p = m->transform().position();
      // Half of the box sizes given in buildVehicle and build; a change there has to be made here
      // too.
      Vec3 half = m == vehicle_ ? Vec3{0.9f, 0.35f, 2.1f} : Vec3{2, 0.75f, 1};
      float yaw = m->transform().rotation().yawDegrees() * kPi / 180;
      // Half the width of the turned box along x. For the vehicle at a yaw of 90 degrees ex
      // becomes 2.1 and ez 0.9. Adding the trigger's own half size of 3 gives the distance below
      // which the two overlap.
      float ex = std::fabs(std::cos(yaw)) * half.x + std::fabs(std::sin(yaw)) * half.z;
      float ez = std::fabs(std::sin(yaw)) * half.x + std::fabs(std::cos(yaw)) * half.z;
      if (std::fabs(p.x - c.x) < 3 + ex && std::fabs(p.z - c.z) < 3 + ez && std::fabs(p.y - c.y) < 2 + half.y) ++inside;
    }
  }
  return inside;
}

Result Workload::run(const std::function<void(bool)>& mark) {
  using Clock = std::chrono::steady_clock;
  Result r;
  r.cars = config_.cars;
  bool steady = false;
  auto t0 = Clock::now();
  while (harness_->steps() < config_.steps) {
    frame();
    // Marks the start once, after the frame that reaches step 1000, so that frame's allocations
    // are not in the steady count.
    if (!steady && harness_->steps() >= kWarmupSteps) {
      steady = true;
      if (mark) mark(true);
    }
  }
  auto t1 = Clock::now();
  // Called after the clock is read and before finish and the result lists, so neither the
  // callback's time nor their allocations are counted. The run time itself does include the
  // warm-up.
  if (mark) mark(false);
  harness_->finish();
  r.runSeconds = std::chrono::duration<double>(t1 - t0).count();
  r.steps = harness_->steps();
  r.frames = runtime_->time().frameCount();
  r.calls = LogicScript::calls;
  r.wraps = LogicScript::wraps;
  // Relies on build adding the ten circle triggers first; later indexes count as lane triggers.
  for (size_t k = 0; k < triggers_.size(); ++k) {
    r.entersPerTrigger.push_back(triggers_[k]->enters);
    r.enters += triggers_[k]->enters;
    r.exits += triggers_[k]->exits;
    (k < 10 ? r.circleEnters : r.laneEnters) += triggers_[k]->enters;
  }
  r.insideAtEnd = bodiesInsideTriggers();
  r.distance = harness_->distance();
  r.laps = harness_->laps();
  r.meanSpeed = harness_->meanSpeed();
  harness_->circle(r.centreX, r.centreZ, r.radius);
  return r;
}

}  // namespace bench::workload
