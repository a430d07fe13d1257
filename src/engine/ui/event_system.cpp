/*
 * Turns recorded pointer events into calls on the handlers of scene objects. dispatchUi lays the
 * UI out, then feeds the events to pointerDown, pointerMove and pointerUp, which keep one Gesture
 * per pointer id from press to release. The press fixes the pressed object and the drag target,
 * moves go to that target wherever the pointer is, and the release decides the click. Handlers may
 * change the gestures, so state is stored or copied before they run and looked up again
 * afterwards.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/gameobject.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_registry.hpp"

namespace engine::ui {

namespace {

template <class H>
bool takes(const core::GameObject& o) {
  for (auto& c : o.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

// The first object from FROM up its parents with a live component of kind H.
template <class H>
core::GameObject* handlerFor(core::GameObject* from) {
  for (core::GameObject* o = from; o; o = o->parent())
    if (takes<H>(*o)) return o;
  return nullptr;
}

// Calls FN on every live H of OBJECT; one handler may switch off the next.
template <class H, class F>
void execute(core::GameObject* object, F fn) {
  if (!object || !object->activeInHierarchy()) return;
  // Gathered before the first call, since a handler that adds a component could disturb a loop
  // over the object's own list.
  std::vector<core::Component*> targets;
  for (auto& c : object->components())
    if (dynamic_cast<H*>(c.get())) targets.push_back(c.get());
  for (core::Component* c : targets)
    if (c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
}

// One live drag handler that declines the threshold is enough to lift it for the whole object; the
// drag then starts at the first move.
bool usesThreshold(const core::GameObject& o) {
  for (auto& c : o.components())
    if (auto* d = dynamic_cast<DragHandler*>(c.get()); d && c->isActiveAndEnabled() && !d->useDragThreshold())
      return false;
  return true;
}

// Every rect of the scene, switched on or not: a newly loaded scene starts laid out.
void layoutScene(const core::Scene& scene) {
  LayoutPass pass;
  for (core::Component* c : scene.components()) {
    if (auto* rt = dynamic_cast<RectTransform*>(c))
      rt->layout();
    else if (auto* cv = dynamic_cast<Canvas*>(c))
      cv->layout();
  }
}

}  // namespace

EventSystem& eventSystem() { return core::Runtime::current().service<EventSystem>(); }

const std::vector<Canvas*>& EventSystem::layers() const { return uiRegistry().layers(); }

const std::vector<Graphic*>& EventSystem::drawOrder() const { return uiRegistry().drawOrder(); }

Graphic* EventSystem::raycast(core::Vec2 screenPoint) const {
  const std::vector<Graphic*>& order = drawOrder();
  // Walked from the end, because what is drawn last lies on top and must take the hit first.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if ((*it)->hitTarget() && (*it)->rectTransform()->containsScreenPoint(screenPoint)) return *it;
  return nullptr;
}

core::GameObject* EventSystem::objectAt(core::Vec2 screenPoint) const {
  // UI wins over the world: the picker is asked only when no graphic is hit, and an inactive
  // object it returns counts as a miss.
  if (Graphic* g = raycast(screenPoint)) return &g->gameObject();
  if (!worldPicker_) return nullptr;
  core::GameObject* o = worldPicker_(screenPoint);
  return o && o->activeInHierarchy() ? o : nullptr;
}

void EventSystem::layoutAll() const {
  if (core::Runtime::current().scene()) uiRegistry().layoutLive();
}

// The reference points into a vector, so adding a gesture for another id may invalidate it. Look
// it up again after running handlers.
EventSystem::Gesture& EventSystem::gesture(int id) {
  for (auto& g : gestures_)
    if (g.id == id) return g;
  gestures_.push_back({});
  gestures_.back().id = id;
  return gestures_.back();
}

const EventSystem::Gesture* EventSystem::findGesture(int id) const {
  for (auto& g : gestures_)
    if (g.id == id) return &g;
  return nullptr;
}

bool EventSystem::pointerOverUi(int id) const {
  const Gesture* g = findGesture(id);
  // overUi is set at the press and not updated by moves, so a pointer that pressed on the UI still
  // counts after sliding off it.
  return g && g->down && g->overUi;
}

bool EventSystem::dragging(int id) const {
  const Gesture* g = findGesture(id);
  return g && g->down && g->dragging;
}

PointerEvent EventSystem::makeEvent(const Gesture& g, core::GameObject* hit) const {
  PointerEvent e;
  e.pointerId = g.id;
  e.position = g.position;
  e.pressPosition = g.pressPosition;
  e.hit = hit;
  e.pressed = g.pressed;
  e.dragging = g.dragging;
  return e;
}

void EventSystem::pointerDown(int id, core::Vec2 position) {
  // A second press without a release first ends the old one at its last position, so its handlers
  // get their release.
  if (findGesture(id) && findGesture(id)->down) pointerUp(id, findGesture(id)->position);
  Graphic* hitGraphic = raycast(position);
  core::GameObject* hit = hitGraphic ? &hitGraphic->gameObject() : objectAt(position);
  core::GameObject* downTarget = handlerFor<PointerDownHandler>(hit);
  Gesture& g = gesture(id);
  g = Gesture{};
  g.id = id;
  g.down = true;
  g.position = g.pressPosition = g.lastDragPosition = position;
  g.overUi = hitGraphic != nullptr;
  // An object with only a click handler is recorded as pressed too; otherwise pointerUp would have
  // nothing to compare and it could not be clicked.
  g.pressed = downTarget ? downTarget : handlerFor<PointerClickHandler>(hit);
  g.eligibleForClick = true;
  g.dragTarget = handlerFor<DragHandler>(hit);
  PointerEvent e = makeEvent(g, hit);
  // Runs last, with the gesture complete and g no longer used, because the handler may change
  // gestures_.
  execute<PointerDownHandler>(downTarget, [&](PointerDownHandler& h) { h.onPointerDown(e); });
}

void EventSystem::beginDrag(Gesture& g) {
  g.dragging = true;
  g.lastDragPosition = g.pressPosition;
  int id = g.id;
  // When the pressed object is also the drag target, the press goes on and may still end in a
  // click after the drag.
  if (g.pressed && g.pressed != g.dragTarget) {
    // Another object takes the drag: the press ends here, without a click.
    PointerEvent up = makeEvent(g, nullptr);
    core::GameObject* pressed = g.pressed;
    // Cleared before the call, so that pointerUp does not send this object a second release.
    g.pressed = nullptr;
    g.eligibleForClick = false;
    execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(up); });
  }
  // The release handler may have moved the vector or made the target go away, so the gesture is
  // fetched and its target checked again.
  Gesture* now = &gesture(id);
  if (!now->dragTarget) return;
  PointerEvent e = makeEvent(*now, nullptr);
  e.position = now->pressPosition;
  execute<DragHandler>(now->dragTarget, [&](DragHandler& h) { h.onBeginDrag(e); });
}

void EventSystem::pointerMove(int id, core::Vec2 position) {
  Gesture* g = const_cast<Gesture*>(findGesture(id));
  if (!g || !g->down) return;
  g->position = position;
  if (!g->dragTarget) return;
  if (!g->dragging) {
    core::Vec2 moved = position - g->pressPosition;
    if (usesThreshold(*g->dragTarget) && moved.length() < dragThreshold) return;
    beginDrag(*g);
    g = &gesture(id);
  }
  if (!g->dragging || !g->dragTarget) return;
  PointerEvent e = makeEvent(*g, nullptr);
  // beginDrag set lastDragPosition to the press position, so the first delta includes the distance
  // spent on the threshold. With a threshold of 10, a press at x 100 and a move to 112 give a
  // begin at 100 and then a delta of 12.
  e.delta = position - g->lastDragPosition;
  g->lastDragPosition = position;
  execute<DragHandler>(g->dragTarget, [&](DragHandler& h) { h.onDrag(e); });
}

void EventSystem::pointerUp(int id, core::Vec2 position) {
  const Gesture* found = findGesture(id);
  if (!found || !found->down) return;
  // A release at a new position counts as a move first, so it can still start a drag or deliver
  // its last step.
  if (!(position == found->position)) pointerMove(id, position);
  Gesture& g = gesture(id);
  core::GameObject* hit = objectAt(g.position);
  PointerEvent e = makeEvent(g, hit);
  core::GameObject* pressed = g.pressed;
  core::GameObject* dragTarget = g.dragging ? g.dragTarget : nullptr;
  // The click handler found under the release must be the very object recorded at the press;
  // sliding off and back on still clicks.
  bool click = pressed && g.eligibleForClick && handlerFor<PointerClickHandler>(hit) == pressed;
  // Removed before the handlers run, with what they need copied to locals. During these calls
  // pointerOverUi and dragging already answer false for this id, and a handler may start a new
  // press with it.
  std::erase_if(gestures_, [id](const Gesture& x) { return x.id == id; });
  execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
  if (click) execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(e); });
  // Release and click handlers see whether a drag was in progress; the end-drag handlers that
  // follow see false.
  e.dragging = false;
  execute<DragHandler>(dragTarget, [&](DragHandler& h) { h.onEndDrag(e); });
}

void EventSystem::dispatchUi() {
  core::Runtime& rt = core::Runtime::current();
  if (!rt.scene()) return;
  // The hit tests read the rects, so layout comes before the events; it also runs when there is no
  // input service.
  layoutAll();
  input::Input* in = rt.findService<input::Input>();
  if (!in) return;
  // A handler may load a scene; that waits for the next frame, so the list stays valid.
  std::vector<input::PointerEventRecord> events = in->pointerEvents();
  for (const auto& ev : events) {
    switch (ev.kind) {
      case input::PointerEventRecord::Kind::Down:
        pointerDown(ev.id, ev.position);
        break;
      case input::PointerEventRecord::Kind::Move:
        pointerMove(ev.id, ev.position);
        break;
      case input::PointerEventRecord::Kind::Up:
        pointerUp(ev.id, ev.position);
        break;
    }
  }
}

// The gesture itself stays down, but its later moves and release no longer reach this object, so
// it gets neither onPointerUp nor onEndDrag.
void EventSystem::forget(core::GameObject& object) {
  for (auto& g : gestures_) {
    if (g.pressed == &object) {
      g.pressed = nullptr;
      g.eligibleForClick = false;
    }
    if (g.dragTarget == &object) {
      g.dragTarget = nullptr;
      g.dragging = false;
    }
  }
}

void EventSystem::objectDeactivated(core::GameObject& object) { forget(object); }
// Losing one component drops the whole object from the gestures, even if its other handlers
// remain.
void EventSystem::componentDestroyed(core::Component& component) { forget(component.gameObject()); }
void EventSystem::sceneUnloading(core::Scene&) { gestures_.clear(); }
void EventSystem::sceneLoaded(core::Scene& scene) { layoutScene(scene); }

}  // namespace engine::ui
