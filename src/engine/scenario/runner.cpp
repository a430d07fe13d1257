/*
 * Plays scenario text line by line, giving each file a runtime of its own, and adds up the
 * results. runFiles reads a file and hands its text to runText, where a FilePlayer prepares the
 * runtime and passes the lines to playLine. Commands reach the game through a FileContext, whose
 * frame() advances the game and then looks for scene load failures left in RunState. A failed
 * expectation is counted and play goes on, while an exception that reaches playLine ends that file
 * but not the files after it.
 */
#include "engine/scenario/runner.hpp"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/core/printable.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scenario/commands.hpp"
#include "engine/scenario/run_state.hpp"
#include "engine/settings/memory_store.hpp"
#include "engine/settings/open_store.hpp"

namespace engine::scenario {

namespace {

constexpr double kDefaultFrameTime = 1.0 / 60.0;

class FileContext final : public Context {
 public:
  FileContext(core::Runtime& rt, std::string file, Presenter* presenter, long maxFrames)
      : rt_(rt), file_(std::move(file)), presenter_(presenter), maxFrames_(maxFrames) {}

  core::Runtime& runtime() override { return rt_; }
  void frame() override {
    // The check comes before the frame runs: with a limit of 3, three frames play and the fourth
    // call throws. A limit of 0 leaves the counter untouched.
    if (maxFrames_ > 0 && ++played_ > maxFrames_)
      throw ScenarioError("the file plays more than " + std::to_string(maxFrames_) + " frames, the limit of this run");
    if (presenter_)
      presenter_->frame(rt_, frameTime_);
    else
      rt_.frame(frameTime_);
    // The scene factory can only record its error in RunState, so it is picked up here, after the
    // frame, and thrown to stop the file at the line being played.
    std::string failure = rt_.service<RunState>().takeLoadFailure();
    if (!failure.empty()) throw ScenarioError("a scene failed to load: " + failure);
  }
  double frameTime() const override { return frameTime_; }
  void setFrameTime(double seconds) override { frameTime_ = seconds; }
  const std::string& file() const override { return file_; }
  int line() const override { return line_; }
  void setLine(int n) { line_ = n; }

 private:
  core::Runtime& rt_;
  std::string file_;
  Presenter* presenter_;
  long maxFrames_;
  long played_ = 0;
  double frameTime_ = kDefaultFrameTime;
  int line_ = 0;
};

// The outcome of a condition, with a missing object as a failure.
Check evaluate(const Condition& condition, Context& ctx, const Args& args) {
  // Only NotFound becomes a failed check, which lets `until` keep waiting for an object that does
  // not exist yet. Other exceptions pass through to playLine and stop the file.
  try {
    return condition(ctx, args);
  } catch (const NotFound& e) {
    std::string written = args.command();
    for (const std::string& w : args.words()) written += " " + w;
    return {false, written, e.what()};
  }
}

const Condition& conditionFor(const std::string& name) {
  const Condition* c = commands().expectation(name);
  if (!c) throw ScenarioError("unknown expectation \"" + name + "\"");
  return *c;
}

// Tells the presenter that a file's run is over, however the file ends.
class Showing {
 public:
  Showing(Presenter* presenter, core::Runtime& rt) : presenter_(presenter), rt_(rt) {}
  ~Showing() {
    if (presenter_) presenter_->end(rt_);
  }
  // A copy would call end() a second time for the same run.
  Showing(const Showing&) = delete;
  Showing& operator=(const Showing&) = delete;

 private:
  Presenter* presenter_;
  core::Runtime& rt_;
};

class FilePlayer {
 public:
  FilePlayer(const std::string& name, const RunOptions& options, std::ostream& out, std::ostream& err)
      : name_(name), options_(options), out_(out), err_(err) {}

  RunResult play(std::string_view text) {
    core::Runtime rt;
    // Declared after the runtime and so destroyed before it: end() still gets a live runtime, even
    // when set-up throws.
    Showing showing(options_.presenter, rt);
    freshRun(rt);
    FileContext ctx(rt, name_, options_.presenter, options_.maxFrames);
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      // Blank and comment lines are counted too, so reports match the line numbers of the file.
      ctx.setLine(++number);
      if (!playLine(ctx, line)) {
        // The counts gathered before the stop stay in the result.
        result_.stopped = true;
        break;
      }
    }
    return result_;
  }

 private:
  void freshRun(core::Runtime& rt) {
    rt.log().setEcho(false);
    // A fixed seed gives each file the same random sequence, whatever was played before it.
    rt.random().seed(1);
    rt.time().setTimeScale(1);
    if (options_.dataDir.empty())
      rt.provide<settings::Store>(std::make_unique<settings::MemoryStore>());
    else
      rt.provide<settings::Store>(settings::openStore(options_.dataDir, rt.log()));
    RunState& state = rt.service<RunState>();
    state.useContent(rt, options_.contentDir);
    state.setPresenter(options_.presenter);
    // The order matters: the settings store and the content are in place before setUp runs, the
    // presenter begins on what setUp installed, and the hooks come last and may rely on all of it.
    if (options_.setUp) options_.setUp(rt);
    if (options_.presenter) options_.presenter->begin(rt);
    for (const FreshRun& hook : commands().freshRunHooks()) hook(rt);
  }

  // False when the file cannot go on.
  bool playLine(FileContext& ctx, const std::string& line) {
    std::vector<std::string> words;
    std::string error;
    if (!splitWords(line, words, error)) return stop(ctx, error);
    // A blank line or one with only a comment yields no words and counts as played.
    if (words.empty()) return true;
    try {
      if (words[0] == "expect") {
        expect(ctx, words);
      } else if (words[0] == "until") {
        until(ctx, words);
      } else {
        const Action* action = commands().command(words[0]);
        if (!action) throw ScenarioError("unknown command \"" + words[0] + "\"");
        (*action)(ctx, Args(words[0], {words.begin() + 1, words.end()}));
      }
    } catch (const ScenarioError& e) {
      // A missing object stops the file when an action needs it; inside a condition, evaluate has
      // already turned it into a failed check. The last handler marks other standard exceptions as
      // failures of the game, not of the scenario text.
      return stop(ctx, e.what());
    } catch (const NotFound& e) {
      return stop(ctx, e.what());
    } catch (const std::exception& e) {
      return stop(ctx, std::string("the game failed: ") + e.what());
    }
    return true;
  }

  void expect(FileContext& ctx, const std::vector<std::string>& words) {
    if (words.size() < 2) throw ScenarioError("expect: what to expect is missing");
    Args args(words[1], {words.begin() + 2, words.end()});
    // conditionFor runs outside evaluate's try block, so a misspelt expectation stops the file
    // instead of counting as a failure.
    report(ctx, evaluate(conditionFor(words[1]), ctx, args));
  }

  // until CONDITION timeout S
  void until(FileContext& ctx, const std::vector<std::string>& words) {
    std::size_t n = words.size();
    // Four words are the least: until, a condition name, timeout and S. In `until fill name:Bar 1
    // timeout 2`, n is 6, words[4] is the keyword and the condition gets `name:Bar 1`.
    if (n < 4 || words[n - 2] != "timeout") throw ScenarioError("until: write `until CONDITION timeout S`");
    Args timeoutArgs("until", {words[n - 1]});
    double timeout = timeoutArgs.seconds(0);
    Args args(words[1], {words.begin() + 2, words.end() - 2});
    const Condition& condition = conditionFor(words[1]);
    // Part of a frame counts as a whole one: 0.04 s at 1/60 s is 2.4, so 3 frames. The small
    // subtraction stops a quotient that rounding left just above a whole number from adding a
    // frame.
    int frames = static_cast<int>(std::ceil(timeout / ctx.frameTime() - 1e-9));
    // Tested before the first frame, so a condition that already holds costs no frame and a
    // timeout of 0 still gets one test.
    Check last = evaluate(condition, ctx, args);
    for (int i = 0; i < frames && !last.held; ++i) {
      ctx.frame();
      last = evaluate(condition, ctx, args);
    }
    if (!last.held) last.got += " after " + formatNumber(timeout) + " s";
    report(ctx, last);
  }

  void report(FileContext& ctx, const Check& check) {
    if (check.held) {
      ++result_.passed;
      return;
    }
    ++result_.failed;
    out_ << core::printable(ctx.file()) << ":" << ctx.line() << ": expected " << core::printable(check.expected)
         << ", got " << core::printable(check.got) << "\n";
  }

  // Returns false so that playLine can report the reason and end the file in one statement.
  bool stop(FileContext& ctx, const std::string& why) {
    err_ << core::printable(ctx.file()) << ":" << ctx.line() << ": " << core::printable(why) << "\n";
    return false;
  }

  // The name, options and streams are borrowed and must outlive the player; runText uses it within
  // a single expression.
  const std::string& name_;
  const RunOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  RunResult result_;
};

}  // namespace

std::string readScenarioFile(const std::string& file, std::string& text) {
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  // The file type is checked before opening, since opening a pipe can block until something writes
  // to it.
  if (std::filesystem::is_directory(status)) return "is a folder, not a scenario file";
  if (!std::filesystem::is_regular_file(status)) return "is not a regular file (a device or a pipe)";
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  // Asks for one byte more than the limit, 4194305 in all, so a file that is too long shows itself
  // without being read whole.
  text.resize(kMaxScenarioBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kMaxScenarioBytes)
    return "is more than " + std::to_string(kMaxScenarioBytes) + " bytes, the limit of a scenario file";
  // Reaching the end early sets the eof and fail bits for a normal short file, so only bad() tells
  // of a read error.
  if (in.bad()) return "cannot be read";
  return {};
}

RunResult runText(std::string_view text, const std::string& name, const RunOptions& options, std::ostream& out,
                  std::ostream& err) {
  return FilePlayer(name, options, out, err).play(text);
}

RunResult runFiles(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out,
                   std::ostream& err) {
  RunResult total;
  for (const std::string& file : files) {
    // The order of the two declarations matters: text must exist before the call that fills it and
    // initialises fault.
    std::string text, fault = readScenarioFile(file, text);
    if (!fault.empty()) {
      err << core::printable(file) << ": " << fault << "\n";
      total.stopped = true;
      continue;
    }
    RunResult r = runText(text, file, options, out, err);
    total.passed += r.passed;
    total.failed += r.failed;
    // Once set it stays set, so a later file that plays through cannot hide an earlier stop from
    // the exit code.
    total.stopped = total.stopped || r.stopped;
  }
  out << total.passed << " passed, " << total.failed << " failed\n";
  return total;
}

}  // namespace engine::scenario
