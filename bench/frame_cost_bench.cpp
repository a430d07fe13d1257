// What a frame costs when the scene holds components that do nothing per frame: the
// empty scene against 10,000 idle ones (half of a class with no frame callbacks, half
// of a class with an Update but switched off), with the services a game frame runs
// (input, UI events, physics, audio). The two should cost the same.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/audio_system.hpp"
#include "engine/core/gameobject.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/event_system.hpp"

namespace {

struct Quiet : engine::core::Component {};

struct Busy : engine::core::Component {
  int ticks = 0;
  void update() override { ++ticks; }
};

void frames(benchmark::State& state, int idle) {
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  rt.service<engine::input::Input>();
  rt.service<engine::ui::EventSystem>();
  rt.service<engine::physics::PhysicsWorld>();
  rt.service<engine::audio::AudioSystem>();
  auto scene = std::make_unique<engine::core::Scene>("idle", 0);
  for (int i = 0; i < idle; ++i) {
    engine::core::GameObject& o = scene->createObject("idle");
    if (i % 2 == 0)
      o.addComponent<Quiet>();
    else
      o.addComponent<Busy>().setEnabled(false);
  }
  rt.scenes().setActive(std::move(scene));
  rt.frame(1.0 / 60);
  for (auto _ : state) rt.frame(1.0 / 60);
}

void BM_FrameOfAnEmptyScene(benchmark::State& state) { frames(state, 0); }
void BM_FrameWithIdleComponents(benchmark::State& state) { frames(state, static_cast<int>(state.range(0))); }

}  // namespace

BENCHMARK(BM_FrameOfAnEmptyScene);
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000);
