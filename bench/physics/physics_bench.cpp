// Hot paths of the physics module: one workload step at three traffic sizes, the
// rays and sweeps the traffic asks every step, and a burst of trigger traffic.
#include <benchmark/benchmark.h>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/physics.hpp"
#include "workload.hpp"

namespace {

namespace physics = engine::physics;
using engine::core::Vec3;

// One physics step of the workload (with the logic frames around it), warmed up.
void WorkloadStep(benchmark::State& state) {
  bench::workload::Config config;
  config.cars = static_cast<int>(state.range(0));
  bench::workload::Workload w(config);
  while (w.steps() < 1000) w.frame();
  for (auto _ : state) {
    int before = w.steps();
    while (w.steps() == before) w.frame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WorkloadStep)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The "something ahead" ray of a traffic car in the 2000-car street.
void RayAhead(benchmark::State& state) {
  bench::workload::Config config;
  config.cars = 2000;
  bench::workload::Workload w(config);
  w.frame();
  auto& world = w.runtime().service<physics::PhysicsWorld>();
  physics::RaycastHit hit;
  int k = 0;
  for (auto _ : state) {
    float z = -150.0f - 6.0f * static_cast<float>(k++ % 125);
    benchmark::DoNotOptimize(world.raycast({-944.0f, 0.75f, z}, {1, 0, 0}, 30, &hit));
  }
}
BENCHMARK(RayAhead);

void BoxAhead(benchmark::State& state) {
  bench::workload::Config config;
  config.cars = 2000;
  bench::workload::Workload w(config);
  w.frame();
  auto& world = w.runtime().service<physics::PhysicsWorld>();
  physics::RaycastHit hit;
  int k = 0;
  for (auto _ : state) {
    float z = -150.0f - 6.0f * static_cast<float>(k++ % 125);
    benchmark::DoNotOptimize(world.boxCast({-944.0f, 0.75f, z}, {1, 0.7f, 0.9f}, {}, {1, 0, 0}, 30, &hit));
  }
}
BENCHMARK(BoxAhead);

struct Counter : engine::core::Component {
  int events = 0;
  void onTriggerEnter(engine::core::GameObject&) override { ++events; }
  void onTriggerExit(engine::core::GameObject&) override { ++events; }
};

// 100 bodies shuttling through 100 trigger volumes: every step has enters and exits.
void TriggerTraffic(benchmark::State& state) {
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  auto scene = std::make_unique<engine::core::Scene>("triggers", 0);
  std::vector<physics::RigidBody*> bodies;
  for (int i = 0; i < 100; ++i) {
    auto& t = scene->createObject("zone");
    t.transform().setPosition({0, 0, 3.0f * static_cast<float>(i)});
    auto& box = t.addComponent<physics::BoxCollider>();
    box.setSize({1, 1, 1});
    box.setTrigger(true);
    t.addComponent<Counter>();
    auto& b = scene->createObject("body");
    b.transform().setPosition({-2.0f + 0.04f * static_cast<float>(i), 0, 3.0f * static_cast<float>(i)});
    b.addComponent<physics::BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
    auto& rb = b.addComponent<physics::RigidBody>();
    rb.setUseGravity(false);
    bodies.push_back(&rb);
  }
  rt.scenes().setActive(std::move(scene));
  int step = 0;
  for (auto _ : state) {
    float v = (step++ / 50) % 2 == 0 ? 4.0f : -4.0f;
    for (auto* rb : bodies) rb->setVelocity({v, 0, 0});
    rt.frame(0.02);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TriggerTraffic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
