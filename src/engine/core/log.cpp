/*
 * Sends a line to the capture, the error record and the console, each under its own condition.
 * Errors are counted even with capture and echo both off.
 */
#include "engine/core/log.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/runtime.hpp"

namespace engine::core {

void Log::write(LogLevel level, std::string_view line) {
  if (capture_) lines_.emplace_back(line);
  if (level == LogLevel::Error) {
    ++errors_;
    lastError_ = line;
  }
  if (!echo_) return;
  switch (level) {
    case LogLevel::Info:
      // The explicit length is needed because a string_view may lack a terminating zero.
      if (echoInfo_) std::fprintf(stdout, "%.*s\n", static_cast<int>(line.size()), line.data());
      break;
    case LogLevel::Warning:
      std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(line.size()), line.data());
      break;
    case LogLevel::Error:
      std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
      break;
  }
}

int Log::count(std::string_view line) const { return static_cast<int>(std::count(lines_.begin(), lines_.end(), line)); }

Log& log() {
  // The fallback is a separate Log, with its own lines, count and switches.
  if (Runtime* rt = Runtime::currentOrNull()) return rt->log();
  static Log fallback;
  return fallback;
}

}  // namespace engine::core
