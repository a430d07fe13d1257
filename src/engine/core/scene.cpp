/*
 * Drives the life of a scene's objects and components: awake when their object is first active,
 * onEnable and onDisable as they are switched, start before the first frame callback, onDestroy at
 * the end. enableComponent and disableComponent are the gate in and out: they set live_ and keep
 * the sorted lists that runFrameCallback walks. Until startScene has run, adding or switching
 * calls no component. Destruction is queued for flushDestroyed, while unload ends everything at
 * once. Callbacks may add or switch components in the middle of a walk, so many walks go by index
 * and test the flags again.
 */
#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"

namespace engine::core {

namespace {
void notifyDeactivated(GameObject& o) {
  if (Runtime* rt = Runtime::currentOrNull())
    for (size_t i = 0; i < rt->services().size(); ++i) rt->services()[i]->objectDeactivated(o);
}
// Routines and named calls are dropped first: their entries hold a raw pointer to the component,
// which may be freed soon after.
void notifyDestroyed(Component& c) {
  if (Runtime* rt = Runtime::currentOrNull()) {
    rt->routines().stopAll(c);
    rt->routines().cancelInvokes(c);
    for (size_t i = 0; i < rt->services().size(); ++i) rt->services()[i]->componentDestroyed(c);
  }
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // A scene that never started has woken nothing, so it has nothing to undo.
  if (started_ && !unloading_) unload();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  structureChanged();
  if (parent) o.transform().setParent(&parent->transform());
  return o;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent()) out.push_back(o.get());
  return out;
}

// Inactive objects and those awaiting destruction are found too, unlike in the tag searches.
GameObject* Scene::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->name == name) return o.get();
  return nullptr;
}

GameObject* Scene::findPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view root = path.substr(0, slash);
  for (auto& o : objects_) {
    if (o->parent() || o->name != root) continue;
    if (slash == std::string_view::npos) return o.get();
    // Several roots may share a name, so a miss goes on to the next one: "A/B/C" looks for "B/C"
    // under each root named "A" in turn.
    if (GameObject* g = o->findChild(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy() && !o->pendingDestroy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy() && !o->pendingDestroy()) out.push_back(o.get());
  return out;
}

Component* Scene::findComponentByType(std::string_view typeName) const {
  for (Component* c : order_)
    if (c->typeName() == typeName) return c;
  return nullptr;
}

// Before startScene the component is only recorded, and startScene wakes it later. The rising
// number keeps order_ sorted by fileOrder_.
void Scene::componentAdded(GameObject& owner, Component& c) {
  // The loader adds components in file order; one added while the scene runs goes last.
  c.fileOrder_ = nextOrder_++;
  structureChanged();
  order_.push_back(&c);
  if (started_ && owner.activeInHierarchy()) {
    c.awoken_ = true;
    c.awake();
    // awake may have switched off the component or its object, so both are tested after it.
    if (c.enabled_ && owner.activeInHierarchy() && !c.destroyed_) enableComponent(c);
  }
}

// Enters the component in the list of each slot whose bit is set: frameCallbacks_ of 5 means slots
// 0 and 2. The binary search relies on every list staying sorted by fileOrder_; the new version
// tells a running runFrameCallback that its index may be stale.
void Scene::listLive(Component& c) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!(c.frameCallbacks_ & (1u << slot))) continue;
    CallbackList& list = callbacks_[static_cast<size_t>(slot)];
    auto at = std::lower_bound(list.items.begin(), list.items.end(), c.fileOrder_, earlier);
    if (at != list.items.end() && *at == &c) continue;
    list.items.insert(at, &c);
    ++list.version;
  }
}

void Scene::unlistLive(Component& c) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!(c.frameCallbacks_ & (1u << slot))) continue;
    CallbackList& list = callbacks_[static_cast<size_t>(slot)];
    auto at = std::lower_bound(list.items.begin(), list.items.end(), c.fileOrder_, earlier);
    if (at == list.items.end() || *at != &c) continue;
    list.items.erase(at);
    ++list.version;
  }
}

void Scene::enableComponent(Component& c) {
  if (c.live_) return;
  // Set before onEnable, so a nested enable returns at once and onEnable can switch its own
  // component off again.
  c.live_ = true;
  listLive(c);
  c.onEnable();
  // A component switched off and on before its start is queued twice; runStarts skips the second
  // entry by started_.
  if (!c.started_) pendingStart_.push_back(&c);
}

void Scene::disableComponent(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  unlistLive(c);
  c.onDisable();
}

void Scene::collectSubtree(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (Transform* t : root.transform().children()) collectSubtree(t->gameObject(), out);
}

// wasActive is the object's activeInHierarchy from before the change. A switch under an inactive
// parent leaves it equal, and nothing is called.
void Scene::activationChanged(GameObject& root, bool wasActive) {
  structureChanged();
  if (!started_ || unloading_) return;
  bool now = root.activeInHierarchy();
  if (now == wasActive) return;
  // Each nesting level has its own list, so a callback that switches another object fills
  // subtrees_[1] while the outer call still walks subtrees_[0].
  if (subtreeDepth_ == subtrees_.size()) subtrees_.emplace_back().reserve(objects_.size());
  std::vector<GameObject*>& subtree = subtrees_[subtreeDepth_];
  subtree.clear();
  collectSubtree(root, subtree);
  // Gives the level back on every way out, an exception included.
  struct Nested {
    std::size_t& depth;
    explicit Nested(std::size_t& d) : depth(++d) {}
    ~Nested() { --depth; }
  } nested(subtreeDepth_);
  if (now) {
    for (GameObject* o : subtree) {
      // Each object is tested again: an earlier callback may have switched it.
      if (!o->activeInHierarchy()) continue;
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        if (c.destroyed_) continue;
        if (!c.awoken_) {
          c.awoken_ = true;
          c.awake();
        }
        if (c.enabled_ && o->activeInHierarchy()) enableComponent(c);
      }
    }
  } else {
    Runtime* rt = Runtime::currentOrNull();
    for (GameObject* o : subtree) {
      if (o->activeInHierarchy()) continue;
      bool hadLive = false;
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        // An awoken but disabled component counts as well, so an object whose components are all
        // switched off is still reported.
        hadLive |= c.live_ || c.awoken_;
        disableComponent(c);
        // Done for disabled components too: componentEnabledChanged leaves their routines running,
        // and only the object going inactive ends them here.
        if (rt) rt->routines().stopAll(c);
      }
      if (hadLive) notifyDeactivated(*o);
    }
  }
}

void Scene::componentEnabledChanged(Component& c) {
  structureChanged();
  if (!started_ || unloading_ || !c.owner_->activeInHierarchy()) return;
  if (c.enabled_) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    enableComponent(c);
  } else {
    disableComponent(c);
  }
}

void Scene::startScene() {
  if (started_) return;
  started_ = true;
  // Room for a few levels of nested switching, each for the whole scene, made now: the
  // first object switched on or off later in the play allocates nothing.
  while (subtrees_.size() < 4) subtrees_.emplace_back().reserve(objects_.size());
  // Objects are visited in file order; the list may grow while callbacks run.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (!o->activeInHierarchy() || o->pendingDestroy_) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component& c = *o->components_[k];
      if (c.awoken_ || c.destroyed_) continue;
      c.awoken_ = true;
      c.awake();
      if (c.enabled_ && o->activeInHierarchy()) enableComponent(c);
    }
  }
}

void Scene::runStarts() {
  // Start may enable more behaviours; they start in this pass too.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // An entry that is not live is lost with the clear below; since started_ is still false,
    // enableComponent queues it again.
    if (c->started_ || !c->live_ || c->destroyed_) continue;
    c->started_ = true;
    c->start();
  }
  pendingStart_.clear();
}

// Walks one list while its callbacks may change it. With orders 3, 5, 8, if 5 switches 3 off the
// list becomes 5, 8; a plain step to index 2 would miss 8, while the search for the first order
// above 5 gives index 1.
void Scene::runFrameCallback(Slot slot, void (Component::*callback)()) {
  CallbackList& list = callbacks_[static_cast<size_t>(slot)];
  if (list.items.empty()) return;
  // Components added during the pass wait for the next one, as do those not started.
  const std::uint64_t end = nextOrder_;
  size_t i = 0;
  while (i < list.items.size()) {
    Component* c = list.items[i];
    const std::uint64_t order = c->fileOrder_;
    if (order >= end) break;
    const std::uint64_t version = list.version;
    if (c->started_ && c->live_ && !c->destroyed_) (c->*callback)();
    if (list.version == version) {
      ++i;
      continue;
    }
    // The callback switched behaviours on or off: go on after this one's place.
    i = static_cast<size_t>(std::upper_bound(list.items.begin(), list.items.end(), order, later) - list.items.begin());
  }
}

// Components still waiting for their start are counted, as they are listed on enabling.
std::array<size_t, 4> Scene::frameCallbackCounts() const {
  return {callbacks_[kFixedUpdateSlot].items.size(), callbacks_[kUpdateSlot].items.size(),
          callbacks_[kLateUpdateSlot].items.size(), callbacks_[kGuiSlot].items.size()};
}

void Scene::forEachLive(const std::function<void(Component&)>& fn, bool needStarted) {
  // The size is fixed up front, so components added by fn are not visited.
  const size_t n = order_.size();
  for (size_t i = 0; i < n && i < order_.size(); ++i) {
    Component* c = order_[i];
    if (!c->live_ || c->destroyed_ || (needStarted && !c->started_)) continue;
    fn(*c);
  }
}

void Scene::scheduleDestroy(GameObject& object) { pendingDestroy_.push_back(&object); }

void Scene::flushDestroyed() {
  // onDestroy may schedule more objects; they land in the emptied queue and go in another round.
  while (!pendingDestroy_.empty()) {
    structureChanged();
    std::vector<GameObject*> doomed;
    for (GameObject* o : pendingDestroy_) collectSubtree(*o, doomed);
    pendingDestroy_.clear();
    // An object scheduled twice, or along with its parent, must be torn down once. The sort also
    // serves isDoomed's binary search, and makes the teardown order that of addresses, not of the
    // tree.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (GameObject* o : doomed) {
      o->pendingDestroy_ = true;
      bool hadLive = false;
      for (auto& c : o->components_) {
        hadLive |= c->live_;
        disableComponent(*c);
      }
      if (hadLive) notifyDeactivated(*o);
      for (auto& c : o->components_) {
        if (c->awoken_ && !c->destroyed_) c->onDestroy();
        c->destroyed_ = true;
        notifyDestroyed(*c);
      }
    }
    auto isDoomed = [&](const GameObject* o) { return std::binary_search(doomed.begin(), doomed.end(), o); };
    // These lists hold raw pointers, so they are purged before objects_ frees the components.
    std::erase_if(order_, [&](Component* c) { return isDoomed(c->owner_); });
    std::erase_if(pendingStart_, [&](Component* c) { return isDoomed(c->owner_); });
    for (GameObject* o : doomed) {
      GameObject* p = o->parent();
      // Only the top of a doomed subtree can have a surviving parent, which must not keep a freed
      // child.
      if (p && !isDoomed(p)) o->transform().setParent(nullptr);
    }
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) { return isDoomed(o.get()); });
  }
}

void Scene::unload() {
  if (unloading_) return;
  // Set first: from here activationChanged and componentEnabledChanged call nothing, whatever the
  // last callbacks switch.
  unloading_ = true;
  // No frame callback runs again: the lists go at once rather than one entry at a time.
  for (CallbackList& list : callbacks_) {
    list.items.clear();
    ++list.version;
  }
  for (auto& o : objects_) {
    bool hadLive = false;
    for (auto& c : o->components_) {
      hadLive |= c->live_;
      disableComponent(*c);
    }
    if (hadLive) notifyDeactivated(*o);
  }
  // A second pass, so every onDisable has run before the first onDestroy; flushDestroyed does both
  // object by object.
  for (Component* c : order_) {
    if (c->awoken_ && !c->destroyed_) c->onDestroy();
    c->destroyed_ = true;
    notifyDestroyed(*c);
  }
  for (auto& o : objects_) o->releaseHandles();
  pendingStart_.clear();
}

}  // namespace engine::core
