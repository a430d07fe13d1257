// The UI event system: lays out the live canvases and rects and turns the frame's
// pointer events (engine::input) into pointer events on UI objects, in dispatchUi
// (step 4 of the frame, so button bindings run before Update). The live UI and its
// drawing order are kept by the UI registry (ui_registry.hpp).
//
// Drawing order: canvas layers by sort order (ties in scene-file order), and inside a
// layer its objects depth first, parents before children, siblings in order. Hits
// are tested in the reverse order, so later siblings and higher layers are on top;
// inactive objects and graphics that are not raycast targets are skipped. Each
// pointer id is a gesture of its own, so two fingers press two buttons at once.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/service.hpp"
#include "engine/ui/pointer_event.hpp"

namespace engine::core {
class GameObject;
class Component;
class Scene;
}  // namespace engine::core

namespace engine::ui {

class Canvas;
class Graphic;

class EventSystem : public core::Service {
 public:
  core::ServicePhase phase() const override { return core::ServicePhase::Ui; }
  // Pixels a pointer moves from its press before a drag begins.
  float dragThreshold = 8;

  // The active canvas layers, lowest first (kept by the UI registry).
  const std::vector<Canvas*>& layers() const;
  // Every graphic on an active object of an active canvas, bottom to top.
  const std::vector<Graphic*>& drawOrder() const;
  // The topmost hit target under a screen point, or null.
  Graphic* raycast(core::Vec2 screenPoint) const;
  // Where no UI object is hit, pointer events may go to a scene object under the
  // pointer: the picker (set by whoever owns the camera and the colliders) names it.
  using WorldPicker = std::function<core::GameObject*(core::Vec2 screenPoint)>;
  void setWorldPicker(WorldPicker picker) { worldPicker_ = std::move(picker); }
  // The UI object under a screen point, else the picked scene object, else null.
  core::GameObject* objectAt(core::Vec2 screenPoint) const;
  // Lays out every live rect transform of the loaded scene (also done every frame).
  void layoutAll() const;

  // Whether pointer ID is down on a UI object (the driving input ignores such touches).
  bool pointerOverUi(int id) const;
  bool dragging(int id) const;

  // Replays pointer events now, outside the frame (scenario and test helpers use
  // the frame's path; this is for callers that feed events themselves).
  void pointerDown(int id, core::Vec2 position);
  void pointerMove(int id, core::Vec2 position);
  void pointerUp(int id, core::Vec2 position);

  void dispatchUi() override;
  void objectDeactivated(core::GameObject& object) override;
  void componentDestroyed(core::Component& component) override;
  void sceneUnloading(core::Scene& scene) override;
  void sceneLoaded(core::Scene& scene) override;

 private:
  struct Gesture {
    int id = 0;
    core::Vec2 position{};
    core::Vec2 pressPosition{};
    core::Vec2 lastDragPosition{};
    core::GameObject* pressed = nullptr;
    core::GameObject* dragTarget = nullptr;
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool overUi = false;
  };
  Gesture& gesture(int id);
  const Gesture* findGesture(int id) const;
  PointerEvent makeEvent(const Gesture& g, core::GameObject* hit) const;
  void beginDrag(Gesture& g);
  void forget(core::GameObject& object);

  std::vector<Gesture> gestures_;
  WorldPicker worldPicker_;
};

// The current run's event system.
EventSystem& eventSystem();

}  // namespace engine::ui
