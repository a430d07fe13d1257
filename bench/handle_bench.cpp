// Weak object handles against raw pointers: taking a handle to each of 1,000 objects,
// and checking each handle for its object, as a routine does after every wait.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace {

using engine::core::GameObject;
using engine::core::ObjectHandle;

constexpr int kObjects = 1000;

struct Objects {
  engine::core::Runtime rt;
  std::vector<GameObject*> all;
  Objects() {
    rt.log().setEcho(false);
    rt.scenes().setActive(std::make_unique<engine::core::Scene>("handles", 0));
    for (int i = 0; i < kObjects; ++i) all.push_back(&rt.scene()->createObject("o"));
  }
};

void BM_HandleTake(benchmark::State& state) {
  Objects objects;
  std::vector<ObjectHandle> handles(kObjects);
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) handles[static_cast<size_t>(i)] = objects.all[static_cast<size_t>(i)];
    benchmark::DoNotOptimize(handles.data());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

void BM_HandleCheck(benchmark::State& state) {
  Objects objects;
  std::vector<ObjectHandle> handles(objects.all.begin(), objects.all.end());
  for (auto _ : state) {
    int alive = 0;
    for (const ObjectHandle& h : handles) alive += h.get() != nullptr;
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

// The same walk through raw pointers, for scale.
void BM_PointerCheck(benchmark::State& state) {
  Objects objects;
  for (auto _ : state) {
    int alive = 0;
    for (GameObject* o : objects.all) {
      benchmark::DoNotOptimize(o);
      alive += o != nullptr;
    }
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

BENCHMARK(BM_HandleTake);
BENCHMARK(BM_HandleCheck);
BENCHMARK(BM_PointerCheck);
