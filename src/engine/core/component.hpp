// Components and behaviours. The lifecycle, as the frame loop drives it:
// - awake() once, on the object's first activation in the hierarchy (an object
//   inactive in the scene file gets none until it is activated);
// - onEnable()/onDisable() on every change of "active and enabled";
// - start() once, before the first update(), at step 2 of the next frame loop pass;
// - fixedUpdate(), update(), lateUpdate() while active and enabled (after start());
// - onDestroy() when the object is destroyed or its scene unloads (if it was awoken).
// Deactivating the object stops its routines; disabling the component does not.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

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

// The per-frame callbacks a behaviour can take part in. The scene keeps a list per
// callback of the live behaviours whose class overrides it, so a frame visits only
// those and an idle component costs nothing per frame.
enum FrameCallback : std::uint8_t {
  kFixedUpdateCallback = 1,
  kUpdateCallback = 2,
  kLateUpdateCallback = 4,
  kGuiCallback = 8,
  kAllFrameCallbacks = 15,
  kUnknownFrameCallbacks = 128,  // not yet looked up for the component's class
};

class Component;

// The frame callbacks class T overrides, found at compile time. A name that cannot be
// told apart (an overload, a private override) counts as overridden: visiting a
// behaviour that does nothing is only slower, missing one would be wrong.
template <class T>
constexpr std::uint8_t frameCallbacksOf();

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
  friend class Registry;
  GameObject* owner_ = nullptr;
  std::uint64_t fileOrder_ = 0;  // place in the scene's file order
  std::uint8_t frameCallbacks_ = kUnknownFrameCallbacks;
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
  // The component's place in its scene's file order (later components compare greater).
  std::uint64_t fileOrder() const { return fileOrder_; }
};

}  // namespace engine::core

#include "engine/core/gameobject.hpp"

template <class T>
T* engine::core::Component::getComponent() const {
  return owner_->getComponent<T>();
}

template <class T>
constexpr std::uint8_t engine::core::frameCallbacksOf() {
  using Base = void (Component::*)();
  std::uint8_t mask = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::fixedUpdate), Base>; }) mask |= kFixedUpdateCallback;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Base>; }) mask |= kUpdateCallback;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::lateUpdate), Base>; }) mask |= kLateUpdateCallback;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::onGUI), Base>; }) mask |= kGuiCallback;
  return mask;
}
