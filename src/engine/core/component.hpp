// Components and behaviours. The lifecycle, as the frame loop drives it:
// - awake() once, on the object's first activation in the hierarchy (an object
//   inactive in the scene file gets none until it is activated);
// - onEnable()/onDisable() on every change of "active and enabled";
// - start() once, before the first update(), at step 2 of the next frame loop pass;
// - fixedUpdate(), update(), lateUpdate() while active and enabled (after start());
// - onDestroy() when the object is destroyed or its scene unloads (if it was awoken).
// Deactivating the object stops its routines; disabling the component does not.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"

namespace engine::core {

class GameObject;
class Transform;
class Scene;

struct Collision {
  GameObject* other = nullptr;
  Vec3 point{};
  Vec3 normal{};
  Vec3 relativeVelocity{};
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  // The registered type name ("uiButtons", "Image"); empty for unregistered types.
  const std::string& typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(GameObject& /*other*/) {}
  virtual void onTriggerStay(GameObject& /*other*/) {}
  virtual void onTriggerExit(GameObject& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onApplicationFocus(bool /*focused*/) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onGUI() {}

  // Checks the values a scene file gave this component; an error text refuses the
  // whole scene (negative mass, a vehicle without wheels), empty when all is well.
  virtual std::string validate() const { return {}; }

  // Starts a routine owned by this component; it runs to its first wait at once.
  // Returns false (and logs) when the object is inactive, as nothing would resume it.
  bool startRoutine(Routine routine);
  // Starts a routine registered under that name for this component's type.
  bool startRoutine(std::string_view name);
  void stopAllRoutines();
  // Calls the registered operation NAME after SECONDS of scaled time.
  void invoke(std::string_view operation, double seconds);
  void cancelInvoke();
  bool isInvoking() const;

  template <class T>
  T* getComponent() const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  mutable const std::string* typeName_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // onEnable delivered, onDisable not yet
  bool started_ = false;
  bool destroyed_ = false;

 public:
  // Frame-loop state, read by the scene and the services.
  bool awoken() const { return awoken_; }
  bool live() const { return live_; }
  bool started() const { return started_; }
  bool destroyed() const { return destroyed_; }
};

}  // namespace engine::core

#include "engine/core/gameobject.hpp"

template <class T>
T* engine::core::Component::getComponent() const {
  return owner_->getComponent<T>();
}
