// Scenario commands: the table that maps a scenario line to what it does, and the
// helpers every command uses (typed arguments, selectors, running frames, checks).
//
// A command is found by the first word of its line ("tap", "ads", "key"); it reads the
// rest of the line through Args. An expectation is found by the word after "expect"
// ("ui-text", "banner") and returns a Check; `until` evaluates the same conditions
// every frame. Each part of the engine registers its own commands from its area file
// (ui_commands.cpp, audio_commands.cpp ...); the game adds its own at start-up through
// commands().add(...). State a command keeps between lines belongs in a service of the
// runtime, so a fresh run (a new runtime per file) forgets it.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/gameobject.hpp"
#include "engine/core/math.hpp"

namespace engine::core {
class Runtime;
}  // namespace engine::core

namespace engine::scenario {

// Stops the file: the runner prints the file, the line and this text, and exits 2.
class ScenarioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A selector (or a component it needs) found nothing: an expectation fails with this
// text as what it got, any other command stops the file.
class NotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bounds of what a line may ask for: a day of play, and a world far larger than any level.
inline constexpr double kMaxSeconds = 86400;
inline constexpr double kWorldExtent = 100000;
inline constexpr int kMaxSteps = 100000;

// The words of a line after the command's name (after the expectation's name for
// `expect`), with typed reads that stop the file naming the command and the fault.
class Args {
 public:
  Args(std::string command, std::vector<std::string> words);

  const std::string& command() const { return command_; }
  std::size_t size() const { return words_.size(); }
  bool has(std::size_t i) const { return i < words_.size(); }
  const std::vector<std::string>& words() const { return words_; }

  const std::string& word(std::size_t i) const;
  float number(std::size_t i) const;
  double real(std::size_t i) const;
  // A span of time: from 0 to kMaxSeconds.
  double seconds(std::size_t i) const;
  // A world position's part: within kWorldExtent metres of the origin.
  float coordinate(std::size_t i) const;
  int integer(std::size_t i) const;
  bool boolean(std::size_t i) const;  // true | false
  // The word at I when it is there, else FALLBACK.
  float numberOr(std::size_t i, float fallback) const;
  // The index in WORDS of the word at I; anything else stops the file listing them.
  std::size_t choice(std::size_t i, std::initializer_list<std::string_view> words) const;
  // Between MIN and MAX words, inclusive.
  void expectCount(std::size_t min, std::size_t max) const;
  [[noreturn]] void fail(const std::string& message) const;

 private:
  std::string command_;
  std::vector<std::string> words_;
};

// The outcome of one expectation: whether it held, and both sides for the report
// line "FILE:LINE: expected EXPECTED, got GOT".
struct Check {
  bool held = false;
  std::string expected;
  std::string got;
};

// Numbers as reports print them: shortest form, no trailing zeros ("0.25", "3").
std::string formatNumber(double v);
std::string formatVec3(core::Vec3 v);
std::string formatBool(bool v);
Check checkNumber(const std::string& what, double expected, double got, double tolerance);
Check checkVec3(const std::string& what, core::Vec3 expected, core::Vec3 got, double tolerance);
// Each number within TOLERANCE of its partner; both sides print as "(a, b, ...)".
Check checkNumbers(const std::string& what, const std::vector<double>& expected, const std::vector<double>& got,
                   double tolerance);
Check checkBool(const std::string& what, bool expected, bool got);
Check checkText(const std::string& what, const std::string& expected, const std::string& got);

// A selector `@Class`, `@Class.field` or `@Class.field[i]` taken apart; a malformed one
// stops the file.
struct FieldSelector {
  std::string className;
  std::string field;  // empty for `@Class`
  bool indexed = false;
  std::size_t index = 0;
};
FieldSelector parseFieldSelector(std::string_view selector);

// What a command sees of the file being played.
class Context {
 public:
  virtual ~Context() = default;

  virtual core::Runtime& runtime() = 0;
  // The loaded scene; stops the file when none is loaded.
  core::Scene& scene();

  // The object SELECTOR names (name:, path:, tag:, player, @Class, @Class.field,
  // @Class.field[i]), each optionally followed by child steps `>N` (child N from 0, in
  // file order, active or not; repeatable); NotFound when it finds nothing.
  core::GameObject& object(std::string_view selector);
  // OTHER of `inject`: a selector, or stand-in:T, a bare object tagged T made for this
  // command and destroyed at the end of the next frame.
  core::GameObject& otherObject(std::string_view selector);
  // The first instance of the registered component class NAME, in file order.
  core::Component& firstInstance(std::string_view className);
  // The component T on the object SELECTOR names; NotFound names WHAT is missing.
  template <class T>
  T& componentOn(std::string_view selector, std::string_view what);

  // One frame of the current frame time; N frames; frames for S seconds of unscaled
  // time.
  virtual void frame() = 0;
  void frames(int n);
  void runFor(double seconds);
  virtual double frameTime() const = 0;
  virtual void setFrameTime(double seconds) = 0;

  virtual const std::string& file() const = 0;
  virtual int line() const = 0;

 private:
  // A selector without child steps.
  core::GameObject& rootObject(std::string_view selector);
};

using Action = std::function<void(Context&, const Args&)>;
using Condition = std::function<Check(Context&, const Args&)>;
using FreshRun = std::function<void(core::Runtime&)>;

class CommandTable {
 public:
  // A command by its first word; adding a name again replaces the earlier entry, so
  // a part that is built replaces its "not available yet" entry.
  void add(std::string name, Action action);
  // An expectation by the word after "expect".
  void addExpectation(std::string name, Condition condition);
  // NAME belongs to a part of the game that is not built yet: a line using it stops
  // the file with "NAME is not available yet".
  void addUnavailable(std::string name);
  void addUnavailableExpectation(std::string name);
  // Runs on every file's fresh runtime, in order of registration, before its first line.
  void addFreshRun(FreshRun hook);

  const Action* command(std::string_view name) const;
  const Condition* expectation(std::string_view name) const;
  const std::vector<FreshRun>& freshRunHooks() const { return freshRun_; }

 private:
  std::map<std::string, Action, std::less<>> commands_;
  std::map<std::string, Condition, std::less<>> expectations_;
  std::vector<FreshRun> freshRun_;
};

// The table every scenario file uses. On first use every engine area registers its
// commands (areas.hpp); the game adds its own at start-up.
CommandTable& commands();

namespace detail {
[[noreturn]] void missingComponent(std::string_view selector, std::string_view what);
}

template <class T>
T& Context::componentOn(std::string_view selector, std::string_view what) {
  T* c = object(selector).template getComponent<T>();
  if (!c) detail::missingComponent(selector, what);
  return *c;
}

}  // namespace engine::scenario
