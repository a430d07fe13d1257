// The live UI of the run: the canvases, rects and graphics enabled on active objects,
// kept as they enable and disable (as the render world keeps what it draws), and the
// drawing order derived from them, built again only after the scene's tree, its live
// UI or a layer's sorting changed. The frame lays out the live rects only, and a hit
// test walks the kept order without allocating.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/core/service.hpp"

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

class UiRegistry : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Ui; }
  // Each list in scene-file order.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  const std::vector<RectTransform*>& rects() const { return rects_; }
  const std::vector<Graphic*>& graphics() const { return graphics_; }

  // The live canvas layers, lowest first (equal sort orders in file order).
  const std::vector<Canvas*>& layers() const;
  // Every live graphic of a live layer, bottom to top (the event system's order).
  const std::vector<Graphic*>& drawOrder() const;
  // Lays out every live root canvas and rect, parents first, in one pass.
  void layoutLive() const;

  void add(Canvas& c);
  void remove(Canvas& c);
  void add(RectTransform& r);
  void remove(RectTransform& r);
  void add(Graphic& g);
  void remove(Graphic& g);

  void sceneUnloading(core::Scene& scene) override;

 private:
  struct LayerKey {
    const Canvas* canvas;
    int sortOrder;
    bool overrideSorting;
    bool operator==(const LayerKey&) const = default;
  };
  void refresh() const;
  bool stale() const;

  std::vector<Canvas*> canvases_;
  std::vector<RectTransform*> rects_;
  std::vector<Graphic*> graphics_;
  std::uint64_t listVersion_ = 0;

  mutable std::vector<Canvas*> layers_;
  mutable std::vector<Graphic*> order_;
  mutable std::vector<LayerKey> builtKeys_;
  mutable const core::Scene* builtScene_ = nullptr;
  mutable std::uint64_t builtStructure_ = 0;
  mutable std::uint64_t builtLists_ = ~std::uint64_t{0};
};

// The current run's UI registry.
UiRegistry& uiRegistry();
// Adds or removes a live UI component; after the run has gone there is nothing to do.
template <class T>
void listLiveUi(T& component, bool live) {
  if (live)
    uiRegistry().add(component);
  else if (core::Runtime* rt = core::Runtime::currentOrNull())
    if (UiRegistry* r = rt->findService<UiRegistry>()) r->remove(component);
}

}  // namespace engine::ui
