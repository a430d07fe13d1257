/*
 * Tells local time from one of two sources: the system clock, or a set moment carried forward by
 * the unscaled time passed since. The moment and its time reading are stored and dropped as one
 * pair.
 */
#include "engine/services/local_clock.hpp"

#include <chrono>
#include <ctime>

#include "engine/core/runtime.hpp"

namespace engine::services {

namespace {

double unscaledNow() {
  core::Runtime* rt = core::Runtime::currentOrNull();
  // With no current runtime the reading is 0, so a clock set and read that way stands still.
  return rt ? rt->time().unscaledTime() : 0.0;
}

}  // namespace

LocalClock::LocalClock() : culture_(deviceCulture()) {}

DateTime LocalClock::now() const {
  if (!setAt_) return systemNow();
  return setAt_->moment + TimeSpan::fromSeconds(unscaledNow() - setAt_->unscaledTime);
}

void LocalClock::set(const DateTime& moment) { setAt_ = SetPoint{moment, unscaledNow()}; }

void LocalClock::useSystemTime() { setAt_.reset(); }

DateTime LocalClock::systemNow() {
  using namespace std::chrono;
  auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(since / TimeSpan::kMicrosPerSecond);
  std::tm local{};
  localtime_r(&secs, &local);
  // tm counts years from 1900 and months from 0; a leap second, 60, is taken as 59.
  auto moment =
      DateTime::make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec == 60 ? 59 : local.tm_sec, static_cast<int>(since % TimeSpan::kMicrosPerSecond));
  return moment ? *moment : DateTime{};
}

}  // namespace engine::services
