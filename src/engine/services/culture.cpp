/*
 * Maps cultures to their names and POSIX locales, and writes and reads the date-time text of each.
 * For reading, a TextReader steps through the text while the culture's read function fills a
 * Fields in the order the text has them. parseDateTime then requires that no text is left over and
 * lets DateTime::make check the calendar. Each format string in formatDateTime has a matching read
 * function, so the two must change together.
 */
#include "engine/services/culture.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace engine::services {

namespace {

struct CultureInfo {
  Culture culture;
  std::string_view name;
  std::string_view posix;
};

// en-US must stay first, because cultureName falls back to the first entry.
constexpr std::array<CultureInfo, 4> kCultures{{
    {Culture::EnUS, "en-US", "en_US"},
    {Culture::DeDE, "de-DE", "de_DE"},
    {Culture::FrFR, "fr-FR", "fr_FR"},
    {Culture::JaJP, "ja-JP", "ja_JP"},
}};

// Reads the date texts field by field; every read fails once the text stops matching.
class TextReader {
 public:
  // Only a view is kept, so the text must outlive the reader.
  explicit TextReader(std::string_view text) : text_(text) {}

  // A decimal number of MIN to MAX digits.
  std::optional<int> number(size_t minDigits, size_t maxDigits) {
    // Takes as many digits as allowed and leaves the rest: with a maximum of 2, "123" reads as 12
    // and the "3" makes the next literal fail. With too few digits the position does not move. The
    // small maximums passed by the callers keep value from overflowing.
    size_t n = 0;
    int value = 0;
    while (n < maxDigits && pos_ + n < text_.size() && text_[pos_ + n] >= '0' && text_[pos_ + n] <= '9') {
      value = value * 10 + (text_[pos_ + n] - '0');
      ++n;
    }
    if (n < minDigits) return std::nullopt;
    pos_ += n;
    return value;
  }
  bool literal(std::string_view s) {
    // pos_ never passes the end, so substr cannot throw; at the end it yields an empty view. A
    // mismatch leaves the position alone, which lets a caller try another literal.
    if (text_.substr(pos_, s.size()) != s) return false;
    pos_ += s.size();
    return true;
  }
  bool atEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Optional so that a failed number() can be stored and tested directly. When a culture's read
// function returns true, all six are set.
struct Fields {
  std::optional<int> year, month, day, hour, minute, second;
};

// The long time: "HH:mm:ss" when the hour always has two digits, else "H:mm:ss".
bool readTime(TextReader& r, Fields& f, size_t minHourDigits) {
  f.hour = r.number(minHourDigits, 2);
  if (!f.hour || !r.literal(":")) return false;
  f.minute = r.number(2, 2);
  if (!f.minute || !r.literal(":")) return false;
  f.second = r.number(2, 2);
  return f.second.has_value();
}

bool readUs(TextReader& r, Fields& f) {
  f.month = r.number(1, 2);
  if (!f.month || !r.literal("/")) return false;
  f.day = r.number(1, 2);
  if (!f.day || !r.literal("/")) return false;
  f.year = r.number(4, 4);
  if (!f.year || !r.literal(" ") || !readTime(r, f, 1) || !r.literal(" ")) return false;
  // Checked before the conversion below, since % 12 would turn an invalid 13 into 1. After it, 12
  // AM is 0, 12 PM is 12 and 1 PM is 13.
  if (*f.hour < 1 || *f.hour > 12) return false;
  bool pm = r.literal("PM");
  if (!pm && !r.literal("AM")) return false;
  *f.hour = *f.hour % 12 + (pm ? 12 : 0);
  return true;
}

// Day, month and year joined by SEP ("dd.MM.yyyy", "dd/MM/yyyy").
bool readDayFirst(TextReader& r, Fields& f, std::string_view sep) {
  // Two digits are required, so "2.1.2026" is refused where "02.01.2026" is read.
  f.day = r.number(2, 2);
  if (!f.day || !r.literal(sep)) return false;
  f.month = r.number(2, 2);
  if (!f.month || !r.literal(sep)) return false;
  f.year = r.number(4, 4);
  return f.year && r.literal(" ") && readTime(r, f, 2);
}

bool readJapanese(TextReader& r, Fields& f) {
  f.year = r.number(4, 4);
  if (!f.year || !r.literal("/")) return false;
  f.month = r.number(2, 2);
  if (!f.month || !r.literal("/")) return false;
  f.day = r.number(2, 2);
  // The hour may have one digit because formatDateTime writes it unpadded here; "09" is accepted
  // as well.
  return f.day && r.literal(" ") && readTime(r, f, 1);
}

}  // namespace

std::string_view cultureName(Culture c) {
  for (const auto& info : kCultures)
    if (info.culture == c) return info.name;
  return kCultures[0].name;
}

std::optional<Culture> cultureFromName(std::string_view name) {
  for (const auto& info : kCultures)
    if (info.name == name) return info.culture;
  return std::nullopt;
}

Culture cultureFromLocale(std::string_view locale) {
  // "de_DE.UTF-8@euro": the language and territory come before the codeset and modifier.
  std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  // Matches the full locale or the bare language: "de_DE" and "de" both give de-DE, but "de_AT"
  // matches neither and ends as en-US. Case counts.
  for (const auto& info : kCultures)
    if (base == info.posix || base == info.posix.substr(0, 2)) return info.culture;
  return Culture::EnUS;
}

Culture deviceCulture() {
  for (const char* var : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(var);
    // The first non-empty variable decides even if its locale is unknown: LC_ALL=C gives en-US
    // although LANG may say de_DE.
    if (value && *value) return cultureFromLocale(value);
  }
  return Culture::EnUS;
}

std::string formatDateTime(const DateTime& moment, Culture c) {
  char buf[40];
  int y = moment.year(), mo = moment.month(), d = moment.day();
  int h = moment.hour(), mi = moment.minute(), s = moment.second();
  switch (c) {
    case Culture::EnUS:
      // Hours 0 and 12 are both written as 12, told apart by AM and PM; 13 becomes 1 PM.
      std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", mo, d, y, h % 12 == 0 ? 12 : h % 12, mi, s,
                    h < 12 ? "AM" : "PM");
      break;
    case Culture::DeDE:
      std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d, mo, y, h, mi, s);
      break;
    case Culture::FrFR:
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", d, mo, y, h, mi, s);
      break;
    case Culture::JaJP:
      std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %d:%02d:%02d", y, mo, d, h, mi, s);
      break;
  }
  return buf;
}

std::optional<DateTime> parseDateTime(std::string_view text, Culture c) {
  TextReader r(text);
  Fields f;
  bool read = false;
  switch (c) {
    case Culture::EnUS:
      read = readUs(r, f);
      break;
    case Culture::DeDE:
      read = readDayFirst(r, f, ".");
      break;
    case Culture::FrFR:
      read = readDayFirst(r, f, "/");
      break;
    case Culture::JaJP:
      read = readJapanese(r, f);
      break;
  }
  // Trailing characters make the text invalid. Past this test every field is set, so they can be
  // dereferenced.
  if (!read || !r.atEnd()) return std::nullopt;
  // Text of the right form can still name no real moment, such as 30 February, and then gives
  // nothing.
  return DateTime::make(*f.year, *f.month, *f.day, *f.hour, *f.minute, *f.second);
}

}  // namespace engine::services
