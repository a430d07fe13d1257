// GameObject: a named, tagged node of a scene with a transform and components.
// "Active" for behaviour means active in the hierarchy: itself and every parent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace engine::core {

class Component;
class Scene;
template <class T>
constexpr std::uint8_t frameCallbacksOf();

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Switches the object on or off; callbacks run at once for the whole subtree.
  void setActive(bool on);
  bool compareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...), frameCallbacksOf<T>()));
  }
  // A component of a registered class takes part in the frame callbacks its class
  // overrides; one of a class the registry does not know, in all of them.
  Component& addComponent(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;

  GameObject* parent() const;
  std::vector<GameObject*> children() const;
  // A child by a path of names below this object ("Panel/Button").
  GameObject* findChild(std::string_view path) const;
  // The names from the root down to this object, joined by '/'.
  std::string path() const;

  // Destroys the object and its children at the end of the frame.
  void destroy();
  bool pendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Scene;
  friend class ObjectHandle;
  Component& addComponent(std::unique_ptr<Component> component, std::uint8_t frameCallbacks);
  // Handles to the object stop finding it from here on.
  void releaseHandles();
  Scene* scene_;
  std::uint32_t handleSlot_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool pendingDestroy_ = false;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (Transform* c : transform_.children())
    if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// Scene fields the content may leave empty are switched through this: a null object is
// left alone.
inline void setActive(GameObject* object, bool on) {
  if (object) object->setActive(on);
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent())
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine::core

// Component needs GameObject and GameObject's templates need Component: each header
// brings in the other after its own declarations.
#include "engine/core/component.hpp"
