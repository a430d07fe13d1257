/*
 * Parses the command line into Options in two stages. option() consumes the arguments from left to
 * right through the shared index at_, storing values and noting which options appeared; check()
 * then judges how they combine, so their order does not matter. The first failure ends the parse,
 * and its message reaches the caller in place of the Options.
 */
#include "app/options.hpp"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Good for one parse, since the index and flags are not reset. It holds a reference to the
// arguments, so the vector must outlive it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  std::optional<Options> parse() {
    while (at_ < args_.size()) {
      const std::string& a = args_[at_++];
      if (!option(a)) return std::nullopt;
    }
    if (!check()) return std::nullopt;
    return out_;
  }
  const std::string& error() const { return error_; }

 private:
  // Returns false so that the bool methods can record a message and stop in one return statement.
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }

  bool value(const std::string& name, std::string& into) {
    // A following option is not taken as the value: "--content --mute" reports that --content
    // needs one. A single dash passes, so "-5" gets as far as the number check.
    if (at_ >= args_.size() || args_[at_].starts_with("--")) return fail(name + " needs a value");
    into = args_[at_++];
    return true;
  }

  bool integer(const std::string& name, int& into, int min) {
    std::string text;
    if (!value(name, text)) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, into);
    // The whole text must be consumed, which refuses "12x" as well as an empty text; a number too
    // large for int sets ec.
    if (ec != std::errc() || ptr != end || into < min)
      return fail(name + " needs a whole number of at least " + std::to_string(min) + ", got \"" + text + "\"");
    return true;
  }

  bool size(const std::string& text) {
    std::size_t x = text.find('x');
    int w = 0, h = 0;
    bool ok = x != std::string::npos;
    // For "1280x720" the x is at 4: the width is read from the first four characters and the
    // height from the rest. Both reads must end exactly at their bounds, so "640x480x2" is
    // refused.
    if (ok) {
      auto [p1, e1] = std::from_chars(text.data(), text.data() + x, w);
      auto [p2, e2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
      ok = e1 == std::errc() && p1 == text.data() + x && e2 == std::errc() && p2 == text.data() + text.size();
    }
    if (!ok || w < 320 || h < 240 || w > 16384 || h > 16384)
      return fail("--size needs WIDTHxHEIGHT from 320x240 to 16384x16384, got \"" + text + "\"");
    out_.window.width = w;
    out_.window.height = h;
    return true;
  }

  bool seconds(const std::string& name, double& into) {
    std::string text;
    if (!value(name, text)) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, into);
    // from_chars also reads "inf" and "nan" as numbers, so the finite test is needed besides the
    // syntax check.
    if (ec != std::errc() || ptr != end || !std::isfinite(into) || into < 0)
      return fail(name + " needs a number of seconds, got \"" + text + "\"");
    return true;
  }

  bool option(const std::string& a) {
    std::string text;
    if (a == "--version") return mode(Mode::Version);
    if (a == "--help" || a == "-h") return mode(Mode::Help);
    if (a == "--list-components") return mode(Mode::ListComponents);
    // The assignment's value, true, doubles as the success result; the other plain switches below
    // do the same.
    if (a == "--headless") return headless_ = true;
    if (a == "--scenario") {
      // Takes every argument up to the next one starting with "--". A repeated --scenario adds to
      // the same list.
      scenario_ = true;
      while (at_ < args_.size() && !args_[at_].starts_with("--")) out_.scenarios.push_back(args_[at_++]);
      return out_.scenarios.empty() ? fail("--scenario needs at least one file") : true;
    }
    if (a == "--window") return out_.scenarioWindow = true;
    if (a == "--data-dir") return value(a, out_.dataDir);
    if (a == "--content") return value(a, out_.contentDir);
    if (a == "--scene") return value(a, out_.scene);
    // The comma operator sets the flag first and returns the result of integer(). The flag lets
    // check() tell "--frames 0" from no --frames.
    if (a == "--frames") return frames_ = true, integer(a, out_.frames, 0);
    if (a == "--level") {
      int n = 0;
      if (!integer(a, n, 1)) return false;
      out_.level = n;
      return true;
    }
    if (a == "--race") return out_.race = true;
    if (a == "--bus") {
      int b = 0;
      if (!integer(a, b, 0)) return false;
      out_.bus = b;
      return true;
    }
    // windowOption() notes the name before the option takes effect, so check() can refuse it in a
    // run that has no ordinary game window. --window is not noted, because it belongs to
    // --scenario.
    if (a == "--fullscreen") return windowOption(a), out_.window.fullscreen = true;
    if (a == "--mute") return windowOption(a), out_.window.mute = true;
    if (a == "--size") return windowOption(a), value(a, text) && size(text);
    if (a == "--screenshot") return windowOption(a), value(a, out_.window.screenshotFile);
    if (a == "--after") return after_ = true, windowOption(a), seconds(a, out_.window.screenshotAfterSeconds);
    return fail("unknown option \"" + a + "\"");
  }

  bool mode(Mode m) {
    // Repeating the same option is accepted; "--help --version" is refused.
    if (special_ && out_.mode != m) return fail("--version, --help and --list-components go alone");
    special_ = true;
    out_.mode = m;
    return true;
  }

  void windowOption(const std::string& name) {
    // The first name is enough, as check() quotes just one in its message.
    if (firstWindowOption_.empty()) firstWindowOption_ = name;
  }

  bool check() {
    // mode() has already set out_.mode; the rules below concern playing only.
    if (special_) return true;
    // From here on at most one of scenario_ and headless_ is set, so the later choices between
    // them are unambiguous.
    if (scenario_ && headless_) return fail("--scenario runs headless already; leave out --headless");
    if (out_.scenarioWindow && !scenario_)
      return fail("--window goes with --scenario FILE... (without it the game opens its window anyway)");
    if (frames_ && !headless_) return fail("--frames goes with --headless");
    // Together with the line above, this makes --headless and --frames require each other.
    if (headless_ && !frames_) return fail("--headless needs --frames N");
    if ((scenario_ || headless_) && !firstWindowOption_.empty())
      return fail(firstWindowOption_ + " is a window option; it cannot be used with " +
                  (scenario_ ? "--scenario" : "--headless"));
    // A separate flag is needed because the delay has a default, so its value does not show
    // whether --after was given.
    if (after_ && out_.window.screenshotFile.empty()) return fail("--after goes with --screenshot FILE");
    if (scenario_ && !out_.scene.empty())
      return fail("--scene cannot be used with --scenario (a file loads its scenes)");
    if (scenario_ && out_.level) return fail("--level cannot be used with --scenario (a file sets its own level)");
    if (scenario_ && (out_.race || out_.bus)) return fail("--race and --bus cannot be used with --scenario");
    // With neither --scenario nor --headless, the game opens its window.
    out_.mode = scenario_ ? Mode::Scenario : headless_ ? Mode::Headless : Mode::Window;
    return true;
  }

  const std::vector<std::string>& args_;
  // Index of the next argument not yet consumed; value() and --scenario move it past what they
  // take.
  std::size_t at_ = 0;
  Options out_;
  std::string error_;
  std::string firstWindowOption_;
  bool special_ = false, scenario_ = false, headless_ = false, frames_ = false, after_ = false;
};

}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Parser p(args);
  std::optional<Options> out = p.parse();
  // The caller's error is written on failure only and otherwise keeps its old content.
  if (!out) error = p.error();
  return out;
}

// Nothing ties this text to option(), so a new option or a changed limit has to be entered here as
// well.
std::string usage() {
  return "usage: kerbside [options]\n"
         "  --scenario FILE...   play scenario files headless and report (exit 0 all held, 1 failed, 2 cannot run)\n"
         "  --window             with --scenario: draw every frame played in a window, without waiting for\n"
         "                       real time (under xvfb-run too); `screenshot FILE` lines then save PNGs\n"
         "  --headless --frames N  run N frames of 1/60 s with no window\n"
         "  --scene NAME         start in that scene instead of the build list's start scene\n"
         "  --level N            start with level N chosen (a level scene starts at 1 without it)\n"
         "  --race               with --scene routeLevel: race the rival bus\n"
         "  --bus B              start with route bus B (0 to 4) chosen\n"
         "  --data-dir DIR       keep the stored settings in DIR\n"
         "  --content DIR        read the build list and scenes from DIR (default: content next to the\n"
         "                       binary, then ../share/kerbside beside its folder, then ./content)\n"
         "  --fullscreen         open the window full screen\n"
         "  --size WxH           the window size in pixels (default 1280x720)\n"
         "  --mute               open no sound device\n"
         "  --screenshot FILE    write a PNG of the window and close it ...\n"
         "  --after SECONDS      ... after that many seconds (default 2)\n"
         "  --list-components    print the component registry as JSON (for the content tools)\n"
         "  --version            print the version\n"
         "  --help               print this text\n";
}

}  // namespace app
