#include "engine/core/runtime.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/statics.hpp"

namespace engine::core {

namespace {
// The runtimes alive, the current one last.
std::vector<Runtime*>& runtimes() {
  static std::vector<Runtime*> all;
  return all;
}
}  // namespace

Runtime::Runtime() : scenes_(*this) {
  runtimes().push_back(this);
  statics().resetAll();
}

Runtime::~Runtime() {
  // Current while it ends, even when a newer one exists: its scene's last calls reach
  // its own services.
  runtimes().push_back(this);
  shutdown();
  routines_.stopEverything();
  // Services go in reverse order of their making; the scene is gone by now.
  ordered_.clear();
  while (!services_.empty()) services_.pop_back();
  byType_.clear();
  std::erase(runtimes(), this);
}

Runtime& Runtime::current() {
  if (runtimes().empty()) throw std::logic_error("no game runtime exists");
  return *runtimes().back();
}

Runtime* Runtime::currentOrNull() { return runtimes().empty() ? nullptr : runtimes().back(); }

void Runtime::missingService(const char* name) {
  throw std::logic_error(std::string("the service ") + name + " has not been provided");
}

void Runtime::order(Service& s) {
  auto at = std::upper_bound(ordered_.begin(), ordered_.end(), s.phase(),
                             [](ServicePhase p, const Service* x) { return p < x->phase(); });
  ordered_.insert(at, &s);
}

template <class F>
void Runtime::eachService(F call) {
  // A service is made on first use, which may be in the middle of a hook: after one
  // that made others the walk goes on from that service's new place, so none runs twice.
  for (size_t i = 0; i < ordered_.size(); ++i) {
    Service* s = ordered_[i];
    call(*s);
    if (ordered_[i] != s) i = static_cast<size_t>(std::find(ordered_.begin(), ordered_.end(), s) - ordered_.begin());
  }
}

void Runtime::forEachService(void (Service::*hook)()) {
  eachService([hook](Service& s) { (s.*hook)(); });
}

void Runtime::frame(double dt) {
  // The frame's clocks come first: Awake and Start read this frame's time, and a wait
  // they begin counts from it (a next-frame wait started in Start resumes next frame).
  time_.beginFrame(dt);
  forEachService(&Service::beginFrame);

  // 1. A scene change requested during the previous frame.
  step("load");
  if (scenes_.processPending()) time_.resetAccumulator();
  Scene* s = scenes_.activeScene();

  // 2. Start for behaviours enabled since the last frame.
  step("start");
  if (s) s->runStarts();

  // 3. Fixed steps, counted in integer ticks; none while the time scale is 0.
  while (time_.takeFixedStep()) {
    step("fixed");
    time_.setInFixedStep(true);
    if (s) s->runFixedUpdates();
    eachService([](Service& svc) { svc.fixedStep(Time::kFixedDeltaTime); });
    step("physics-events");
    forEachService(&Service::afterFixedStep);
    time_.setInFixedStep(false);
  }

  // 4. Input, then UI pointer events (button bindings run here).
  step("input");
  forEachService(&Service::pollInput);
  forEachService(&Service::dispatchUi);

  // 5. Update.
  step("update");
  if (s) s->runUpdates();

  // 6. Routines whose wait is over.
  step("routines");
  routines_.resumeDue(time_, log_);

  // 7. LateUpdate, the 3D view, immediate-mode labels, then what is drawn over them.
  step("late");
  if (s) s->runLateUpdates();
  step("render");
  forEachService(&Service::render);
  step("gui");
  if (s) s->runGuis();
  step("screen");
  forEachService(&Service::renderScreen);

  // 8. Objects destroyed this frame go now; a load requested now waits for step 1.
  step("end");
  if (s) s->flushDestroyed();
  forEachService(&Service::endFrame);
}

void Runtime::applicationFocus(bool focused) {
  if (Scene* s = scenes_.activeScene()) s->forEachLive([&](Component& c) { c.onApplicationFocus(focused); }, false);
}

void Runtime::applicationPause(bool paused) {
  eachService([paused](Service& svc) { svc.applicationPause(paused); });
  if (Scene* s = scenes_.activeScene()) s->forEachLive([&](Component& c) { c.onApplicationPause(paused); }, false);
}

void Runtime::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  scenes_.unloadActive();
  eachService([](Service& svc) { svc.applicationQuit(); });
}

}  // namespace engine::core
