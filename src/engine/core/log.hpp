// The log: informational lines to the console and to a capture that tests and
// scenarios read line by line. The game's own lines are written exactly as given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::core {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  void write(LogLevel level, std::string_view line);
  void info(std::string_view line) { write(LogLevel::Info, line); }
  void warn(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }

  // Lines written since the start or the last clear, without their level; none while
  // the capture is off.
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  int count(std::string_view line) const;
  bool contains(std::string_view line) const { return count(line) > 0; }

  // Console output is on in the game and off in tests that only read the capture.
  void setEcho(bool on) { echo_ = on; }
  // The game itself reads no line back: it plays with the capture off, so a line written
  // every frame does not hold memory for the whole run. Tests and scenarios keep it on.
  void setCapture(bool on) { capture_ = on; }
  // Error lines written so far (a clear keeps the count), and the last of them.
  int errorCount() const { return errors_; }
  const std::string& lastError() const { return lastError_; }
  void setEchoInfo(bool on) { echoInfo_ = on; }

 private:
  std::vector<std::string> lines_;
  int errors_ = 0;
  std::string lastError_;
  bool capture_ = true;
  bool echo_ = true;
  bool echoInfo_ = true;
};

// The run's log; a default one exists before any runtime does.
Log& log();

}  // namespace engine::core
