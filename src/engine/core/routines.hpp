// The scheduler of delayed routines and named delayed calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"

namespace engine::core {

class Component;
class Time;
class Log;

class Routines {
 public:
  ~Routines();
  // Runs the routine to its first wait, then keeps it if it is not done.
  void start(Component& owner, Routine routine, const Time& time, Log& log);
  void stopAll(const Component& owner);
  void stopEverything();
  int count(const Component& owner) const;
  int total() const { return static_cast<int>(entries_.size()); }

  void invoke(Component& owner, std::string operation, double until);
  void cancelInvokes(const Component& owner);
  bool isInvoking(const Component& owner) const;

  // Frame step 6: resumes every routine whose wait is over, fires due calls.
  void resumeDue(const Time& time, Log& log);

 private:
  struct Entry {
    Component* owner;
    Routine::Handle handle;
    bool cancelled = false;
  };
  struct Call {
    Component* owner;
    std::string operation;
    double until;
    bool cancelled = false;
  };
  bool resumeOne(Entry& e, Log& log);
  void sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<Call> calls_;
  int depth_ = 0;  // >0 while a routine runs: removals wait for the sweep
};

}  // namespace engine::core
