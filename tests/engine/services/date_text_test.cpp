/*
 * Checks date text in four cultures, the choice of a culture from locale names, the parts of a
 * time difference and a clock that can be set. Expected texts are written out as literals, so
 * formatting and parsing are each held to the same string and cannot agree on a shared mistake.
 * The locale test changes environment variables of the whole process and unsets them before it
 * ends, while the clock test advances a Runtime of its own frame by frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "engine/core/runtime.hpp"
#include "engine/services/culture.hpp"
#include "engine/services/local_clock.hpp"

namespace engine::services {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DateTime; inside the unnamed namespace it would not be found.
void PrintTo(const DateTime& d, std::ostream* os) { *os << formatDateTime(d, Culture::JaJP); }

namespace {

// Dereferences the result unchecked, so pass only moments that exist in the calendar.
DateTime at(int y, int mo, int d, int h, int mi, int s) { return *DateTime::make(y, mo, d, h, mi, s); }

struct CultureCase {
  Culture culture;
  const char* text;
  const char* midnight;
  const char* noon;
};

// The first moment, 2 January 13:05:09, shows field order and padding: en-US puts the month first
// (1/2), fr-FR the day (02/01). Midnight and noon are the edges of the 12-hour clock, 12 AM and 12
// PM, and midnight also shows that ja-JP writes hour 0 as a single digit.
const CultureCase kCultureCases[] = {
    {Culture::EnUS, "1/2/2026 1:05:09 PM", "12/31/2025 12:00:00 AM", "7/4/2026 12:00:00 PM"},
    {Culture::DeDE, "02.01.2026 13:05:09", "31.12.2025 00:00:00", "04.07.2026 12:00:00"},
    {Culture::FrFR, "02/01/2026 13:05:09", "31/12/2025 00:00:00", "04/07/2026 12:00:00"},
    {Culture::JaJP, "2026/01/02 13:05:09", "2025/12/31 0:00:00", "2026/07/04 12:00:00"},
};

TEST(DateText, EachCultureWritesItsFormAndReadsItBack) {
  for (const auto& c : kCultureCases) {
    SCOPED_TRACE(std::string(cultureName(c.culture)));
    const DateTime moments[] = {at(2026, 1, 2, 13, 5, 9), at(2025, 12, 31, 0, 0, 0), at(2026, 7, 4, 12, 0, 0)};
    const char* texts[] = {c.text, c.midnight, c.noon};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(formatDateTime(moments[i], c.culture), texts[i]);
      EXPECT_EQ(parseDateTime(texts[i], c.culture), moments[i]);
    }
  }
}

TEST(DateText, FractionsOfASecondAreDropped) {
  DateTime moment = *DateTime::make(2026, 3, 1, 8, 30, 15, 999'000);
  std::string text = formatDateTime(moment, Culture::DeDE);
  EXPECT_EQ(text, "01.03.2026 08:30:15");
  // The text cannot carry the fraction, so the round trip gives back wholeSeconds() and not the
  // moment itself.
  EXPECT_EQ(parseDateTime(text, Culture::DeDE), moment.wholeSeconds());
}

TEST(DateText, TextsOutsideTheCultureFormFailToParse) {
  const std::pair<Culture, const char*> bad[] = {
      {Culture::EnUS, "02.01.2026 13:05:09"},    // another culture's form
      {Culture::EnUS, "1/2/2026 13:05:09 PM"},   // hour beyond 12
      {Culture::EnUS, "1/2/2026 1:05:09"},       // no AM/PM
      {Culture::EnUS, "2/30/2026 1:05:09 PM"},   // no such day
      {Culture::DeDE, "02.01.2026 13:05:09 x"},  // trailing text
      {Culture::DeDE, "02.13.2026 13:05:09"},    // month 13
      {Culture::FrFR, "02/01/26 13:05:09"},      // two-digit year
      {Culture::FrFR, "02/01/2026 24:00:00"},    // hour 24
      {Culture::JaJP, "2026/01/02 13:5:09"},     // minutes need two digits
      {Culture::JaJP, ""},
  };
  for (const auto& [culture, text] : bad) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseDateTime(text, culture), std::nullopt);
  }
}

TEST(DateText, CultureComesFromTheDeviceLocale) {
  // Encoding and @ suffixes do not matter, but the region does: de_AT falls back to en-US and not
  // to de-DE.
  const std::pair<const char*, Culture> cases[] = {
      {"de_DE.UTF-8", Culture::DeDE},
      {"fr_FR", Culture::FrFR},
      {"ja_JP.eucJP", Culture::JaJP},
      {"en_US.UTF-8", Culture::EnUS},
      {"C", Culture::EnUS},
      {"pt_BR.UTF-8", Culture::EnUS},
      {"", Culture::EnUS},
      {"de_DE@euro", Culture::DeDE},
      {"de_AT.UTF-8", Culture::EnUS},
  };
  for (const auto& [locale, culture] : cases) EXPECT_EQ(cultureFromLocale(locale), culture) << locale;

  // An empty LC_ALL counts as unset, so LC_TIME decides, and it outranks LANG. Once LC_ALL has a
  // value it outranks both.
  setenv("LC_ALL", "", 1);
  setenv("LC_TIME", "fr_FR.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(deviceCulture(), Culture::FrFR);
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(deviceCulture(), Culture::JaJP);
  unsetenv("LC_ALL");
  unsetenv("LC_TIME");
  unsetenv("LANG");
  EXPECT_EQ(deviceCulture(), Culture::EnUS);
}

TEST(DateText, TheToolsFormReadsOnlyValidMoments) {
  EXPECT_EQ(DateTime::parseIso("2026-01-01 12:00:00"), at(2026, 1, 1, 12, 0, 0));
  EXPECT_EQ(at(2026, 2, 3, 4, 5, 6).iso(), "2026-02-03 04:05:06");
  for (const char* bad : {"2026-1-01 12:00:00", "2026-02-29 12:00:00", "2026-01-01T12:00:00", "2026-01-01 12:00",
                          "2026-01-01 12:60:00", "2026-01-01 12:00:00 "})
    EXPECT_EQ(DateTime::parseIso(bad), std::nullopt) << bad;
}

TEST(TimeSpan, ComponentsOfADifference) {
  DateTime claimed = at(2026, 1, 1, 10, 0, 0);
  DateTime due = claimed.addMinutes(1440);
  EXPECT_EQ(due, at(2026, 1, 2, 10, 0, 0));

  // Due is 10:00:00, so 30 seconds are left. The whole-number parts show 0 minutes, while
  // totalMinutes() keeps the fraction: 30 / 60 = 0.5.
  TimeSpan left = due - at(2026, 1, 2, 9, 59, 30);
  EXPECT_EQ(left.hours(), 0);
  EXPECT_EQ(left.minutes(), 0);
  EXPECT_EQ(left.seconds(), 30);
  EXPECT_DOUBLE_EQ(left.totalMinutes(), 0.5);

  // Beyond a day the hours component drops the days.
  TimeSpan long_ = at(2026, 1, 3, 15, 4, 5) - at(2026, 1, 2, 10, 0, 0);
  EXPECT_EQ(long_.days(), 1);
  EXPECT_EQ(long_.hours(), 5);
  EXPECT_EQ(long_.minutes(), 4);
  EXPECT_EQ(long_.seconds(), 5);

  // The sign goes to each part: minus 1:02:03 reads -1, -2, -3, not -2 hours with 57 minutes and
  // 57 seconds added back.
  TimeSpan past = at(2026, 1, 1, 0, 0, 0) - at(2026, 1, 1, 1, 2, 3);
  EXPECT_LT(past, TimeSpan{});
  EXPECT_EQ(past.hours(), -1);
  EXPECT_EQ(past.minutes(), -2);
  EXPECT_EQ(past.seconds(), -3);
}

TEST(LocalClock, ASetClockRunsOnWithUnscaledTime) {
  core::Runtime rt;
  auto& clock = rt.service<LocalClock>();
  EXPECT_FALSE(clock.isSet());
  // Time that runs before set() must not be added to the clock afterwards.
  rt.frame(5.0);
  clock.set(at(2026, 12, 31, 23, 59, 59));
  rt.time().setTimeScale(0);
  for (int i = 0; i < 30; ++i) rt.frame(1.0 / 60);
  // Thirty frames of 1/60 s take 23:59:59 to half a second before the new year, although scaled
  // time stands still.
  EXPECT_NEAR((clock.now() - at(2027, 1, 1, 0, 0, 0)).totalSeconds(), -0.5, 1e-5);
  for (int i = 0; i < 30; ++i) rt.frame(1.0 / 60);
  EXPECT_EQ(clock.now().wholeSeconds(), at(2027, 1, 1, 0, 0, 0));

  clock.setCulture(Culture::DeDE);
  EXPECT_EQ(clock.format(clock.now()), "01.01.2027 00:00:00");
  // The text is a valid en-US moment, refused because parse() follows the culture set on the
  // clock.
  EXPECT_EQ(clock.parse("1/1/2027 12:00:00 AM"), std::nullopt);
}

}  // namespace
}  // namespace engine::services
