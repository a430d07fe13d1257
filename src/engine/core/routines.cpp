/*
 * Runs coroutines and named delayed calls on behalf of components. A routine runs at once in
 * start, each wait it begins is stored in its promise by WaitAwaiter, and resumeDue compares that
 * wait with the clocks on every pass. Stopping only marks an entry as cancelled. The sweep
 * destroys marked coroutines once depth_ is back to 0, because destroying a coroutine that is
 * still running is undefined behaviour.
 */
#include "engine/core/routines.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"

namespace engine::core {

void WaitAwaiter::await_suspend(Routine::Handle h) const {
  Time& t = Runtime::current().time();
  Wait& w = h.promise().wait;
  w.clock = clock;
  // resumeDue skips a wait begun in the current frame, so even a wait of zero seconds lasts until
  // a later frame.
  w.frame = t.frameCount();
  // The length becomes a deadline on the chosen clock: 2 seconds begun at time 10 give until = 12.
  w.until = clock == Wait::Clock::Real ? t.unscaledTime() + seconds : t.time() + seconds;
}

Routines::~Routines() { stopEverything(); }

// Returns true when the routine has ended or thrown, and the caller then cancels its entry. The
// stored exception is rethrown only to read its message, so one failing routine does not stop the
// others.
bool Routines::resumeOne(Entry& e, Log& log) {
  ++depth_;
  e.handle.resume();
  --depth_;
  if (auto err = e.handle.promise().error) {
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& ex) {
      log.error(std::string("a routine failed: ") + ex.what());
    } catch (...) {
      log.error("a routine failed");
    }
    return true;
  }
  return e.handle.done();
}

void Routines::start(Component& owner, Routine routine, const Time& /*time*/, Log& log) {
  auto handle = routine.release();
  if (!handle) return;
  entries_.push_back(std::make_unique<Entry>(Entry{&owner, handle}));
  // Entries are allocated one by one, so this pointer stays valid if the routine starts another
  // and entries_ grows.
  Entry* e = entries_.back().get();
  if (resumeOne(*e, log)) e->cancelled = true;
  if (depth_ == 0) sweep();
}

void Routines::stopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->cancelled = true;
  if (depth_ == 0) sweep();
}

void Routines::stopEverything() {
  for (auto& e : entries_) e->cancelled = true;
  for (auto& c : calls_) c.cancelled = true;
  if (depth_ == 0) sweep();
}

int Routines::count(const Component& owner) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](auto& e) { return e->owner == &owner && !e->cancelled; }));
}

void Routines::invoke(Component& owner, std::string operation, double until) {
  calls_.push_back({&owner, std::move(operation), until});
}

void Routines::cancelInvokes(const Component& owner) {
  for (auto& c : calls_)
    if (c.owner == &owner) c.cancelled = true;
  if (depth_ == 0) sweep();
}

bool Routines::isInvoking(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](auto& c) { return c.owner == &owner && !c.cancelled; });
}

void Routines::resumeDue(const Time& time, Log& log) {
  constexpr double kEpsilon = 1e-6;
  const auto frame = time.frameCount();
  // Routines started while this runs wait for the next pass.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (e->cancelled) continue;
    const Wait& w = e->handle.promise().wait;
    if (w.frame >= frame) continue;
    bool due = false;
    switch (w.clock) {
      case Wait::Clock::None:
      case Wait::Clock::NextFrame:
        due = true;
        break;
      case Wait::Clock::Scaled:
        // The margin absorbs rounding in summed frame times: at 0.4999995 a deadline of 0.5
        // already counts as reached.
        due = time.time() + kEpsilon >= w.until;
        break;
      case Wait::Clock::Real:
        due = time.unscaledTime() + kEpsilon >= w.until;
        break;
    }
    if (due && resumeOne(*e, log)) e->cancelled = true;
  }
  // Counted after the routines ran, so a call they queued can still fire in this pass.
  const size_t m = calls_.size();
  for (size_t i = 0; i < m; ++i) {
    if (calls_[i].cancelled || time.time() + kEpsilon < calls_[i].until) continue;
    // Marked before it runs, so it fires once and the operation may queue itself again.
    calls_[i].cancelled = true;
    Component* owner = calls_[i].owner;
    // Copied out because the operation may queue calls, and growing calls_ would move the
    // original.
    std::string op = calls_[i].operation;
    // The call may stop routines or calls (it switches an object off): they go at the sweep.
    ++depth_;
    std::string err = callOperation(*owner, op, {});
    --depth_;
    if (!err.empty()) log.error(err);
  }
  sweep();
}

void Routines::sweep() {
  for (auto& e : entries_)
    if (e->cancelled && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  std::erase_if(entries_, [](auto& e) { return e->cancelled; });
  std::erase_if(calls_, [](auto& c) { return c.cancelled; });
}

}  // namespace engine::core
