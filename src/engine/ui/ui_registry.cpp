/*
 * Keeps three lists of live UI components sorted by scene-file order and derives from them the
 * sorted layers and one flat bottom-to-top graphics list. Adding, removing and unloading only edit
 * the lists and raise a version; the derived lists are rebuilt on the next read that finds them
 * stale. References returned by those reads therefore change content at a later rebuild.
 */
#include "engine/ui/ui_registry.hpp"

#include <algorithm>

#include "engine/core/gameobject.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/small_sort.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {

bool earlier(const core::Component* c, std::uint64_t order) { return c->fileOrder() < order; }

template <class T>
void insertInOrder(std::vector<T*>& list, T& c) {
  // The binary search needs a component's file order to stay the same while it is listed. Adding a
  // component already found at its place changes nothing.
  auto at = std::lower_bound(list.begin(), list.end(), c.fileOrder(), earlier);
  if (at == list.end() || *at != &c) list.insert(at, &c);
}

template <class T>
void eraseFrom(std::vector<T*>& list, T& c) {
  auto at = std::lower_bound(list.begin(), list.end(), c.fileOrder(), earlier);
  if (at != list.end() && *at == &c) list.erase(at);
}

// The layer's graphics depth first; nested layers and switched-off canvases draw
// on their own or not at all.
void collect(core::GameObject& o, const Canvas& layer, std::vector<Graphic*>& out) {
  if (!o.activeSelf()) return;
  // A nested canvas that is itself a layer is collected from its own entry in the layers, so
  // descending here would list its graphics twice.
  if (auto* c = o.getComponent<Canvas>(); c && c != &layer && (!c->enabled() || c->isLayer())) return;
  for (auto& comp : o.components())
    if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isActiveAndEnabled()) out.push_back(g);
  // Children come after their parent's own graphics and so draw over them.
  for (core::Transform* child : o.transform().children()) collect(child->gameObject(), layer, out);
}

}  // namespace

UiRegistry& uiRegistry() { return core::Runtime::current().service<UiRegistry>(); }

void UiRegistry::add(Canvas& c) {
  insertInOrder(canvases_, c);
  ++listVersion_;
}
void UiRegistry::remove(Canvas& c) {
  eraseFrom(canvases_, c);
  ++listVersion_;
}
void UiRegistry::add(RectTransform& r) {
  insertInOrder(rects_, r);
  ++listVersion_;
}
void UiRegistry::remove(RectTransform& r) {
  eraseFrom(rects_, r);
  ++listVersion_;
}
void UiRegistry::add(Graphic& g) {
  insertInOrder(graphics_, g);
  ++listVersion_;
}
void UiRegistry::remove(Graphic& g) {
  eraseFrom(graphics_, g);
  ++listVersion_;
}

// The pointers are dropped without being followed, and a remove that arrives afterwards finds no
// entry and erases nothing.
void UiRegistry::sceneUnloading(core::Scene&) {
  canvases_.clear();
  rects_.clear();
  graphics_.clear();
  ++listVersion_;
  builtScene_ = nullptr;
}

bool UiRegistry::stale() const {
  const core::Scene* scene = core::Runtime::current().scene();
  if (scene != builtScene_ || builtLists_ != listVersion_) return true;
  if (scene && scene->structureVersion() != builtStructure_) return true;
  if (builtKeys_.size() != canvases_.size()) return true;
  // Sort order and override flag are plain fields whose writes raise no version, so they are
  // compared canvas by canvas.
  for (size_t i = 0; i < canvases_.size(); ++i)
    if (!(builtKeys_[i] == LayerKey{canvases_[i], canvases_[i]->sortOrder, canvases_[i]->overrideSorting})) return true;
  return false;
}

void UiRegistry::refresh() const {
  if (!stale()) return;
  const core::Scene* scene = core::Runtime::current().scene();
  builtScene_ = scene;
  builtStructure_ = scene ? scene->structureVersion() : 0;
  builtLists_ = listVersion_;
  builtKeys_.clear();
  layers_.clear();
  for (Canvas* c : canvases_) {
    builtKeys_.push_back({c, c->sortOrder, c->overrideSorting});
    if (c->isLayer()) layers_.push_back(c);
  }
  // Stability keeps file order among equals: sort orders 5, 0, 5 give the second canvas, then the
  // first, then the third.
  core::stableSortSmall(layers_, [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  order_.clear();
  for (Canvas* layer : layers_) collect(layer->gameObject(), *layer, order_);
}

const std::vector<Canvas*>& UiRegistry::layers() const {
  refresh();
  return layers_;
}

const std::vector<Graphic*>& UiRegistry::drawOrder() const {
  refresh();
  return order_;
}

void UiRegistry::layoutLive() const {
  // Must be open before the loops, so that a parent reached through several children is laid out
  // once.
  LayoutPass pass;
  for (Canvas* c : canvases_) c->layout();
  for (RectTransform* r : rects_) r->layout();
}

}  // namespace engine::ui
