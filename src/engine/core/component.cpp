/*
 * Links a component to what surrounds it: the owning object for transform, scene and activity, the
 * registry for its type, and the current runtime for routines and timed calls. owner_ is null
 * until GameObject::addComponent() sets it, so a component's constructor must not call the methods
 * that go through it.
 */
#include "engine/core/component.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

namespace engine::core {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

const std::string& Component::typeName() const {
  // An unregistered type caches the address of the static empty string, so later calls skip the
  // registry too.
  if (!typeName_) {
    static const std::string empty;
    const TypeInfo* t = registry().typeOf(*this);
    typeName_ = t ? &t->name : &empty;
  }
  return *typeName_;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the scene is told, so isActiveAndEnabled() already gives the new answer inside
  // componentEnabledChanged().
  enabled_ = on;
  owner_->scene().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

bool Component::startRoutine(Routine routine) {
  Runtime& rt = Runtime::current();
  if (!owner_->activeInHierarchy()) {
    rt.log().warn("a routine cannot start on the inactive object \"" + owner_->path() + "\"");
    return false;
  }
  rt.routines().start(*this, std::move(routine), rt.time(), rt.log());
  return true;
}

bool Component::startRoutine(std::string_view name) {
  const TypeInfo* t = registry().typeOf(*this);
  const RoutineInfo* r = t ? Registry::findRoutine(*t, name) : nullptr;
  if (!r) {
    Runtime::current().log().error("no routine \"" + std::string(name) + "\" on " + typeName());
    return false;
  }
  return startRoutine(r->make(*this));
}

void Component::stopAllRoutines() { Runtime::current().routines().stopAll(*this); }

void Component::invoke(std::string_view operation, double seconds) {
  Runtime& rt = Runtime::current();
  // Passes an absolute time: 1.5 seconds asked for at time 12 becomes 13.5.
  rt.routines().invoke(*this, std::string(operation), rt.time().time() + seconds);
}

void Component::cancelInvoke() { Runtime::current().routines().cancelInvokes(*this); }

bool Component::isInvoking() const { return Runtime::current().routines().isInvoking(*this); }

}  // namespace engine::core
