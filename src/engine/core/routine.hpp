// Delayed routines as C++20 coroutines. A behaviour member returns Routine and waits
// with `co_await seconds(2)` (scaled time), `co_await realSeconds(6)` (unscaled time)
// or `co_await nextFrame()`. A started routine runs up to its first wait at once; the
// frame loop resumes it once its wait is over (step 6 of the frame). Routines end when
// their object is deactivated, when the scene unloads, or on stopAllRoutines().
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine::core {

struct Wait {
  enum class Clock { None, Scaled, Real, NextFrame };
  Clock clock = Clock::None;
  double until = 0;         // scaled or unscaled time at which the wait is over
  std::uint64_t frame = 0;  // the frame in which the wait began; never resumed in it
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // Hands the coroutine over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct WaitAwaiter {
  Wait::Clock clock;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits S seconds of scaled time: stops while the time scale is 0.
inline WaitAwaiter seconds(double s) { return {Wait::Clock::Scaled, s}; }
// Waits S seconds of unscaled (real) time, whatever the time scale.
inline WaitAwaiter realSeconds(double s) { return {Wait::Clock::Real, s}; }
// Resumes in the next frame.
inline WaitAwaiter nextFrame() { return {Wait::Clock::NextFrame, 0}; }

}  // namespace engine::core
