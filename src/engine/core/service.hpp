// A service is a run-wide engine subsystem (physics world, input, UI events, audio,
// adverts, stored settings ...) owned by the runtime. The frame loop calls its hooks
// at the fixed places of the frame; a service overrides only the ones it uses.
#pragma once

namespace engine::core {

class Scene;
class GameObject;
class Component;

class Service {
 public:
  virtual ~Service() = default;

  // Step 3: after FixedUpdate of every behaviour, once per fixed step.
  virtual void fixedStep(double /*dt*/) {}
  // Step 3: after fixedStep, deliver the events that the step collected.
  virtual void afterFixedStep() {}
  // Step 4: poll devices, then dispatch pointer events to the UI.
  virtual void pollInput() {}
  virtual void dispatchUi() {}
  // Step 7: after LateUpdate.
  virtual void render() {}
  // End of every frame, after rendering.
  virtual void endFrame() {}

  // An object went inactive in the hierarchy or a component was disabled.
  virtual void objectDeactivated(GameObject& /*object*/) {}
  virtual void componentDestroyed(Component& /*component*/) {}
  // Before a scene's objects are destroyed, and after a new one is created.
  virtual void sceneUnloading(Scene& /*scene*/) {}
  virtual void sceneLoaded(Scene& /*scene*/) {}
  // The game pauses or quits (window focus lost, application paused, exit).
  virtual void applicationPause(bool /*paused*/) {}
  virtual void applicationQuit() {}
};

}  // namespace engine::core
