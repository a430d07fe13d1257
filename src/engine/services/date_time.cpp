/*
 * Holds moments and spans as signed microsecond counts and converts moments to and from calendar
 * fields with std::chrono. make checks the fields and builds the count; civil does the reverse,
 * and iso and the field getters each run it afresh. Moments before 1970 are negative, so they are
 * split with floorDiv, while span components use plain division to keep the sign. Adding to a
 * moment is not range-checked, so the result can leave the years that make accepts.
 */
#include "engine/services/date_time.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine::services {

namespace {

constexpr std::int64_t kMicrosPerDay = 86'400LL * TimeSpan::kMicrosPerSecond;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  // Plain division rounds towards zero, so -1 / 10 is 0; a remainder with differing signs lowers
  // it to -1. Exact quotients stay as they are.
  std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// Rounds to the nearest microsecond, so binary fractions just below a whole microsecond are not
// cut down. The product must fit in 64 bits.
TimeSpan TimeSpan::fromSeconds(double s) { return TimeSpan(std::llround(s * kMicrosPerSecond)); }

// Division and remainder both truncate towards zero, so a span of -90 minutes has hours -1 and
// minutes -30.
int TimeSpan::days() const { return static_cast<int>(micros_ / kMicrosPerDay); }
int TimeSpan::hours() const { return static_cast<int>(micros_ / (3600 * kMicrosPerSecond) % 24); }
int TimeSpan::minutes() const { return static_cast<int>(micros_ / (60 * kMicrosPerSecond) % 60); }
int TimeSpan::seconds() const { return static_cast<int>(micros_ / kMicrosPerSecond % 60); }

std::optional<DateTime> DateTime::make(int year, int month, int day, int hour, int minute, int second, int micros) {
  using namespace std::chrono;
  if (year < 1 || year > 9999) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (micros < 0 || micros >= TimeSpan::kMicrosPerSecond) return std::nullopt;
  // Tested before the casts below, because chrono's month and day hold only small unsigned values.
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                      std::chrono::day{static_cast<unsigned>(day)}};
  // Catches days the month lacks, such as 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  std::int64_t dayCount = sys_days{date}.time_since_epoch().count();
  std::int64_t inDay = ((hour * 60LL + minute) * 60 + second) * TimeSpan::kMicrosPerSecond + micros;
  return DateTime(dayCount * kMicrosPerDay + inDay);
}

std::optional<DateTime> DateTime::parseIso(std::string_view text) {
  // Digits at fixed places, separators between them.
  constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
  // The exact length makes every index used below valid.
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < kShape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto field = [&](size_t at, size_t n) {
    int v = 0;
    for (size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  // The shape says nothing about ranges; make turns a month of 13 or an hour of 24 into nothing.
  return make(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2));
}

std::string DateTime::iso() const {
  Civil c = civil();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

DateTime::Civil DateTime::civil() const {
  using namespace std::chrono;
  std::int64_t dayCount = floorDiv(micros_, kMicrosPerDay);
  // Flooring keeps this from 0 to just under a day. A count of -1 gives day -1 with 86,399,999,999
  // left, which is 1969-12-31 23:59:59.999999.
  std::int64_t inDay = micros_ - dayCount * kMicrosPerDay;
  year_month_day date{sys_days{std::chrono::days{dayCount}}};
  std::int64_t secs = inDay / TimeSpan::kMicrosPerSecond;
  return Civil{static_cast<int>(date.year()),
               static_cast<int>(static_cast<unsigned>(date.month())),
               static_cast<int>(static_cast<unsigned>(date.day())),
               static_cast<int>(secs / 3600),
               static_cast<int>(secs / 60 % 60),
               static_cast<int>(secs % 60),
               static_cast<int>(inDay % TimeSpan::kMicrosPerSecond)};
}

int DateTime::year() const { return civil().year; }
int DateTime::month() const { return civil().month; }
int DateTime::day() const { return civil().day; }
int DateTime::hour() const { return civil().hour; }
int DateTime::minute() const { return civil().minute; }
int DateTime::second() const { return civil().second; }
int DateTime::microsecond() const { return civil().micros; }

DateTime DateTime::addMinutes(double minutes) const { return *this + TimeSpan::fromSeconds(minutes * 60.0); }
DateTime DateTime::addSeconds(double seconds) const { return *this + TimeSpan::fromSeconds(seconds); }

DateTime DateTime::wholeSeconds() const {
  // Floors so that moments before 1970 also go to the start of their second: -1.5 s becomes -2 s,
  // in agreement with the fields from civil().
  return DateTime(floorDiv(micros_, TimeSpan::kMicrosPerSecond) * TimeSpan::kMicrosPerSecond);
}

}  // namespace engine::services
