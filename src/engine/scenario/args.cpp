/*
 * Turns the words of a scenario command into checked values and builds the results of
 * expectations. The typed readers go through word(), and bad input ends in fail(), which throws a
 * ScenarioError led by the command's name. The check helpers don't throw on a mismatch: they
 * return whether it held, what was expected and what was found, with numbers written by
 * formatNumber().
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/scenario/commands.hpp"

namespace engine::scenario {

namespace {

// Indexes count from 0 but messages from 1, so index 0 reads "argument 1".
std::string ordinal(std::size_t i) { return "argument " + std::to_string(i + 1); }

bool parseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The whole word must be used up, so "12px" is refused. from_chars also reads "inf" and "nan",
  // which the finite test turns away.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

Args::Args(std::string command, std::vector<std::string> words)
    : command_(std::move(command)), words_(std::move(words)) {}

void Args::fail(const std::string& message) const { throw ScenarioError(command_ + ": " + message); }

const std::string& Args::word(std::size_t i) const {
  if (!has(i)) fail(ordinal(i) + " is missing");
  return words_[i];
}

double Args::real(std::size_t i) const {
  double v = 0;
  if (!parseDouble(word(i), v)) fail(ordinal(i) + " must be a number, got \"" + words_[i] + "\"");
  return v;
}

float Args::number(std::size_t i) const {
  double v = real(i);
  // A double holds values a float can't: 1e39 passes real() but is refused here, before the
  // narrowing.
  if (std::fabs(v) > std::numeric_limits<float>::max())
    fail(ordinal(i) + " is out of range, got \"" + words_[i] + "\"");
  return static_cast<float>(v);
}

double Args::seconds(std::size_t i) const {
  double v = real(i);
  // Both ends are allowed.
  if (v < 0 || v > kMaxSeconds)
    fail(ordinal(i) + " must be from 0 to " + formatNumber(kMaxSeconds) + " seconds, got \"" + words_[i] + "\"");
  return v;
}

float Args::coordinate(std::size_t i) const {
  double v = real(i);
  if (std::fabs(v) > kWorldExtent)
    fail(ordinal(i) + " must be within " + formatNumber(kWorldExtent) + " m of the origin, got \"" + words_[i] + "\"");
  return static_cast<float>(v);
}

int Args::integer(std::size_t i) const {
  const std::string& w = word(i);
  int v = 0;
  const char* end = w.data() + w.size();
  auto [ptr, ec] = std::from_chars(w.data(), end, v);
  // Digits to the end of the word but too large, such as 3000000000, get the range message. "2.5"
  // stops at the point and gets the one below.
  if (ec == std::errc::result_out_of_range && ptr == end)
    fail(ordinal(i) + " must be a whole number from -2147483648 to 2147483647, got \"" + w + "\"");
  if (ec != std::errc() || ptr != end) fail(ordinal(i) + " must be a whole number, got \"" + w + "\"");
  return v;
}

// The order of the words makes the index the value: false is 0, true is 1.
bool Args::boolean(std::size_t i) const { return choice(i, {"false", "true"}) == 1; }

// Only a missing word takes the fallback; a malformed one still throws.
float Args::numberOr(std::size_t i, float fallback) const { return has(i) ? number(i) : fallback; }

// Returns the position in the list, so callers depend on the order they pass. The list for the
// message grows as options fail to match, and is complete when the loop runs out.
std::size_t Args::choice(std::size_t i, std::initializer_list<std::string_view> words) const {
  const std::string& w = word(i);
  std::size_t index = 0;
  std::string list;
  for (std::string_view option : words) {
    if (w == option) return index;
    list += (index ? " | " : "") + std::string(option);
    ++index;
  }
  fail(ordinal(i) + " must be " + list + ", got \"" + w + "\"");
}

void Args::expectCount(std::size_t min, std::size_t max) const {
  if (words_.size() >= min && words_.size() <= max) return;
  std::string want = min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
  fail("takes " + want + " argument" + (max == 1 ? "" : "s") + ", got " + std::to_string(words_.size()));
}

// Finds the shortest text that reads back as the value or within one part in ten million of it.
// The float 0.1, widened to 0.100000001490116, therefore prints as "0.1". Zero is answered first
// because no relative error can be measured against it; negative zero also gives "0".
std::string formatNumber(double v) {
  if (v == 0) return "0";
  char buf[64];
  // At least the whole number's digits, so 40 prints as "40", not "4e+01".
  const int wholeDigits = std::fabs(v) >= 1 ? static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1 : 1;
  // The cap of 17 lets the loop run at least once for huge values too, so the buffer gets filled;
  // 17 digits identify any double.
  for (int precision = std::min(wholeDigits, 17); precision <= 17; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, v);
    if (std::strtod(buf, nullptr) == v || std::fabs(std::strtod(buf, nullptr) - v) < std::fabs(v) * 1e-7) break;
  }
  return buf;
}

std::string formatVec3(core::Vec3 v) {
  std::string text = "(";
  text += formatNumber(v.x);
  text += ", ";
  text += formatNumber(v.y);
  text += ", ";
  text += formatNumber(v.z);
  text += ")";
  return text;
}

std::string formatBool(bool v) { return v ? "true" : "false"; }

// The limit itself passes, so a tolerance of 0 asks for equality. A NaN fails at any tolerance.
Check checkNumber(const std::string& what, double expected, double got, double tolerance) {
  return {std::fabs(expected - got) <= tolerance, what + " " + formatNumber(expected), formatNumber(got)};
}

Check checkVec3(const std::string& what, core::Vec3 expected, core::Vec3 got, double tolerance) {
  // Compares axis by axis, not by distance: being off by 0.09 on all three passes at 0.1, though
  // the points lie about 0.156 apart.
  bool held = std::fabs(expected.x - got.x) <= tolerance && std::fabs(expected.y - got.y) <= tolerance &&
              std::fabs(expected.z - got.z) <= tolerance;
  return {held, what + " " + formatVec3(expected), formatVec3(got)};
}

Check checkNumbers(const std::string& what, const std::vector<double>& expected, const std::vector<double>& got,
                   double tolerance) {
  auto list = [](const std::vector<double>& v) {
    std::string text = "(";
    for (std::size_t i = 0; i < v.size(); ++i) text += (i ? ", " : "") + formatNumber(v[i]);
    return text + ")";
  };
  bool held = expected.size() == got.size();
  // Lists of different length have failed already, and testing held first keeps got[i] within
  // range.
  for (std::size_t i = 0; held && i < expected.size(); ++i) held = std::fabs(expected[i] - got[i]) <= tolerance;
  return {held, what + " " + list(expected), list(got)};
}

Check checkBool(const std::string& what, bool expected, bool got) {
  return {expected == got, what + " " + formatBool(expected), formatBool(got)};
}

Check checkText(const std::string& what, const std::string& expected, const std::string& got) {
  return {expected == got, what + " \"" + expected + "\"", "\"" + got + "\""};
}

}  // namespace engine::scenario
