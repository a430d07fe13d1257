// A service is a run-wide engine subsystem (physics world, input, UI events, audio,
// adverts, stored settings ...) owned by the runtime. The frame loop calls its hooks
// at the fixed places of the frame; a service overrides only the ones it uses.
#pragma once

namespace engine::core {

class Scene;
class GameObject;
class Component;

// The order in which the services' hooks run within each step of the frame, stated
// once here: devices first, then the UI they feed, the physics world, sound, the 3D
// view, the screen-space pass over it, and everything else. Services of one phase
// keep the order they were made in.
enum class ServicePhase { Input, Ui, Physics, Audio, Render, Screen, Other };

class Service {
 public:
  virtual ~Service() = default;

  // Where this service's hooks run among the others'.
  virtual ServicePhase phase() const { return ServicePhase::Other; }

  // Before anything else of a frame.
  virtual void beginFrame() {}
  // Step 3: after FixedUpdate of every behaviour, once per fixed step.
  virtual void fixedStep(double /*dt*/) {}
  // Step 3: after fixedStep, deliver the events that the step collected.
  virtual void afterFixedStep() {}
  // Step 4: poll devices, then dispatch pointer events to the UI.
  virtual void pollInput() {}
  virtual void dispatchUi() {}
  // Step 7: after LateUpdate, the 3D view.
  virtual void render() {}
  // Step 7: after the behaviours' labels (OnGUI), what is drawn over the view.
  virtual void renderScreen() {}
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
