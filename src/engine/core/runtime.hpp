// The runtime: one run of the game. It owns time, the log, the random generator, the
// scene manager, the routines and the services, and runs the frame loop. Creating a
// Runtime makes it the current one (tests make a fresh one per case) and puts every
// registered run-wide field back to its start value, so nothing of one run leaks
// into the next.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/routines.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/service.hpp"
#include "engine/core/time.hpp"

namespace engine::core {

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();
  static Runtime* currentOrNull();

  Time& time() { return time_; }
  Log& log() { return log_; }
  Random& random() { return random_; }
  SceneManager& scenes() { return scenes_; }
  Routines& routines() { return routines_; }
  Scene* scene() { return scenes_.activeScene(); }

  // The service of type T, made on first use when T can be default-constructed.
  template <class T>
  T& service() {
    if (T* s = findService<T>()) return *s;
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      return provide<T>(std::make_unique<T>());
    } else {
      missingService(typeid(T).name());
    }
  }
  template <class T>
  T* findService() {
    auto it = byType_.find(typeid(T));
    return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // Installs a service under type T (a back end may be a subclass of T).
  template <class T>
  T& provide(std::unique_ptr<T> s) {
    T& ref = *s;
    byType_[typeid(T)] = &ref;
    services_.push_back(std::move(s));
    order(ref);
    return ref;
  }
  // Every service in the order their hooks run (by phase, then making order).
  const std::vector<Service*>& services() const { return ordered_; }

  // One frame of the game, DT seconds of unscaled time; the order is the frame of
  // the architecture guide, written down only here.
  void frame(double dt);

  void applicationFocus(bool focused);
  void applicationPause(bool paused);
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Ends the run: the scene unloads and services hear of the quit.
  void shutdown();

  // Observer for the frame order test: each step's name as it runs.
  void setStepObserver(std::function<void(const char*)> fn) { stepObserver_ = std::move(fn); }

 private:
  [[noreturn]] static void missingService(const char* name);
  void step(const char* name) {
    if (stepObserver_) stepObserver_(name);
  }
  void forEachService(void (Service::*hook)());
  template <class F>
  void eachService(F call);
  void order(Service& s);

  Time time_;
  Log log_;
  Random random_;
  Routines routines_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<Service>> services_;  // in making order, which they go in reverse of
  std::vector<Service*> ordered_;
  std::unordered_map<std::type_index, Service*> byType_;
  std::function<void(const char*)> stepObserver_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

// Short ways in for behaviours.
inline Runtime& runtime() { return Runtime::current(); }
inline Time& time() { return Runtime::current().time(); }

}  // namespace engine::core
