// Scene: the objects of one loaded scene, in file order, and their lifecycle.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/gameobject.hpp"

namespace engine::core {

class Component;

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  // The file the scene came from, for messages.
  std::string sourceFile;

  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Every object, in file order (parents before children).
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;

  // The first object with that name, active or not, in file order.
  GameObject* find(std::string_view name) const;
  // The object at a path of names from a root ("HUD/Pause").
  GameObject* findPath(std::string_view path) const;
  // The first object active in the hierarchy that carries the tag.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

  template <class T>
  T* findComponent(bool includeInactive = true) const {
    for (Component* c : order_)
      if (auto* t = dynamic_cast<T*>(c))
        if (includeInactive || c->gameObject().activeInHierarchy()) return t;
    return nullptr;
  }
  // As findComponent, but the answer is kept until the scene's tree next changes:
  // for lookups made every step.
  template <class T>
  T* findComponentKept(bool includeInactive = true) {
    const std::type_index type = typeid(T);
    for (KeptLookup& k : kept_)
      if (k.type == type && k.includeInactive == includeInactive) {
        if (k.version != structureVersion_) {
          k.found = findComponent<T>(includeInactive);
          k.version = structureVersion_;
        }
        return static_cast<T*>(k.found);
      }
    T* found = findComponent<T>(includeInactive);
    kept_.push_back({type, includeInactive, structureVersion_, found});
    return found;
  }
  Component* findComponentByType(std::string_view typeName) const;

  // Every component in file order.
  const std::vector<Component*>& components() const { return order_; }

  // Moves on whenever objects are created, parented, switched, destroyed or given components,
  // so a service may keep what it derives from the tree until the next change.
  std::uint64_t structureVersion() const { return structureVersion_; }
  void structureChanged() { ++structureVersion_; }

  // Frame loop only.
  bool started() const { return started_; }
  void startScene();  // Awake, OnEnable for every object active in the file
  void runStarts();   // step 2
  // Steps 3, 5 and 7: the callback on every started live behaviour whose class
  // overrides it, in file order.
  void runFixedUpdates() { runFrameCallback(kFixedUpdateSlot, &Component::fixedUpdate); }
  void runUpdates() { runFrameCallback(kUpdateSlot, &Component::update); }
  void runLateUpdates() { runFrameCallback(kLateUpdateSlot, &Component::lateUpdate); }
  void runGuis() { runFrameCallback(kGuiSlot, &Component::onGUI); }
  // How many behaviours take part in each frame callback (fixed, update, late, GUI).
  std::array<size_t, 4> frameCallbackCounts() const;
  // Every live component, in file order (events that are not per frame).
  void forEachLive(const std::function<void(Component&)>& fn, bool needStarted = true);
  void flushDestroyed();  // end of frame
  void unload();          // OnDisable, OnDestroy, for every object

  // Called by GameObject.
  void activationChanged(GameObject& root, bool wasActive);
  void componentAdded(GameObject& owner, Component& component);
  void componentEnabledChanged(Component& component);
  void scheduleDestroy(GameObject& object);

 private:
  enum Slot { kFixedUpdateSlot, kUpdateSlot, kLateUpdateSlot, kGuiSlot, kSlotCount };
  // The live behaviours taking part in one callback, in file order. The version
  // moves on every change, so a pass notices a callback that changed the list.
  struct CallbackList {
    std::vector<Component*> items;
    std::uint64_t version = 0;
  };
  struct KeptLookup {
    std::type_index type;
    bool includeInactive;
    std::uint64_t version;
    Component* found;
  };
  void runFrameCallback(Slot slot, void (Component::*callback)());
  static bool earlier(const Component* c, std::uint64_t order) { return c->fileOrder_ < order; }
  static bool later(std::uint64_t order, const Component* c) { return order < c->fileOrder_; }
  void listLive(Component& c);
  void unlistLive(Component& c);

  void enableComponent(Component& c);
  void disableComponent(Component& c);
  void collectSubtree(GameObject& root, std::vector<GameObject*>& out) const;

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> order_;
  std::uint64_t nextOrder_ = 1;
  std::uint64_t structureVersion_ = 0;
  std::vector<KeptLookup> kept_;
  std::array<CallbackList, kSlotCount> callbacks_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
  // Lists kept for activation changes, one per level of nesting (a callback may switch
  // another object), so switching objects on and off allocates nothing once warm.
  std::deque<std::vector<GameObject*>> subtrees_;
  std::size_t subtreeDepth_ = 0;
  bool started_ = false;
  bool unloading_ = false;
};

}  // namespace engine::core
