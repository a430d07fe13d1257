// The frame's UI layout on a screen canvas of nested rects: the whole scene in one
// pass, as every frame does it, and the same rects each laid out on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/gameobject.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

namespace ui = engine::ui;

// CHAINS columns of DEPTH rects, each inset in its parent and stretched to it.
struct NestedCanvas {
  NestedCanvas(int chains, int depth) {
    rt.log().setEcho(false);
    auto scene = std::make_unique<engine::core::Scene>("ui", 0);
    auto& root = scene->createObject("Canvas");
    root.addComponent<ui::Canvas>().referenceResolution = {1080, 1920};
    root.addComponent<ui::RectTransform>();
    for (int c = 0; c < chains; ++c) {
      engine::core::GameObject* parent = &root;
      for (int d = 0; d < depth; ++d) {
        auto& o = scene->createObject("Panel", parent);
        auto& r = o.addComponent<ui::RectTransform>();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {-4, -4};
        r.assignAnchoredPosition({1, 1});
        rects.push_back(&r);
        parent = &o;
      }
    }
    rt.scenes().setActive(std::move(scene));
    rt.frame(1.0 / 60);
  }
  engine::core::Runtime rt;
  std::vector<ui::RectTransform*> rects;
};

void UiLayoutPass(benchmark::State& state) {
  NestedCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto& events = canvas.rt.service<ui::EventSystem>();
  for (auto _ : state) events.layoutAll();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(canvas.rects.size()));
}
BENCHMARK(UiLayoutPass)->Args({30, 10})->Args({10, 30})->Unit(benchmark::kMicrosecond);

void UiLayoutEachRectAlone(benchmark::State& state) {
  NestedCanvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state)
    for (ui::RectTransform* r : canvas.rects) r->layout();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(canvas.rects.size()));
}
BENCHMARK(UiLayoutEachRectAlone)->Args({30, 10})->Args({10, 30})->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
