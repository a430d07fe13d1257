/*
 * Ties an object to its scene, which it tells of each added component, change of its own active
 * flag and first destroy request. Hierarchy questions are answered by walking the transforms,
 * since parent and child links live there and each transform leads back to its object.
 */
#include "engine/core/gameobject.hpp"

#include "engine/core/component.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/scene.hpp"

namespace engine::core {

GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), handleSlot_(handles::acquire(*this)), transform_(*this) {}

GameObject::~GameObject() { releaseHandles(); }

void GameObject::releaseHandles() {
  handles::release(handleSlot_);
  // Slot 0 makes a second call do nothing; otherwise the destructor could free the slot twice and
  // two later objects would share it.
  handleSlot_ = 0;
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent())
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  // Taken before the flag changes, as the scene needs the old hierarchy state: under an inactive
  // parent it is false.
  bool was = activeInHierarchy();
  activeSelf_ = on;
  scene_->activationChanged(*this, was);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
  if (component->frameCallbacks_ == kUnknownFrameCallbacks) {
    const TypeInfo* t = registry().typeOf(*component);
    component->frameCallbacks_ = t ? t->frameCallbacks : std::uint8_t{kAllFrameCallbacks};
  }
  // Read before the call, because the move may empty the pointer before the other argument is
  // evaluated.
  const std::uint8_t frameCallbacks = component->frameCallbacks_;
  return addComponent(std::move(component), frameCallbacks);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component, std::uint8_t frameCallbacks) {
  Component& c = *component;
  c.frameCallbacks_ = frameCallbacks;
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_->componentAdded(*this, c);
  return c;
}

GameObject* GameObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  for (Transform* t : transform_.children()) out.push_back(&t->gameObject());
  return out;
}

// An empty path gives this object. The first child with a matching name is taken without
// backtracking, so "A/B" fails if only a second "A" holds "B".
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (Transform* t : at->transform_.children())
      if (t->gameObject().name == part) {
        next = &t->gameObject();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
  std::string p = name;
  for (const GameObject* o = parent(); o; o = o->parent()) p = o->name + "/" + p;
  return p;
}

void GameObject::destroy() {
  if (pendingDestroy_) return;
  pendingDestroy_ = true;
  scene_->scheduleDestroy(*this);
}

}  // namespace engine::core
