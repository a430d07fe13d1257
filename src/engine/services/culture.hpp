// The device culture and its default date-time text: the short date, a blank and the
// long time with whole seconds, as phones print it.
//   en-US  1/2/2026 1:05:09 PM      de-DE  02.01.2026 13:05:09
//   fr-FR  02/01/2026 13:05:09      ja-JP  2026/01/02 13:05:09
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/date_time.hpp"

namespace engine::services {

enum class Culture { EnUS, DeDE, FrFR, JaJP };

// "en-US", "de-DE", "fr-FR", "ja-JP".
std::string_view cultureName(Culture c);
std::optional<Culture> cultureFromName(std::string_view name);
// A POSIX locale such as "de_DE.UTF-8" or "ja_JP"; anything else is en-US.
Culture cultureFromLocale(std::string_view locale);
// The culture of LC_ALL, else LC_TIME, else LANG (the first one set and not empty).
Culture deviceCulture();

// The default text of a moment (fractions of a second are dropped).
std::string formatDateTime(const DateTime& moment, Culture c);
// The moment a default text names; nothing when the text is not in that culture's form.
std::optional<DateTime> parseDateTime(std::string_view text, Culture c);

}  // namespace engine::services
