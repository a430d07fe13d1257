/*
 * Implements the general commands: loading scenes, running frames, changing settings and objects,
 * and steering time, focus and the log. Each handler checks its word count first, converts words
 * through Args, and then acts on the runtime, the settings store or an object found by selector.
 * Faults in a line leave as exceptions, from args.fail or from the helpers, so a handler that
 * returns has accepted its line. Content and the window are reached through the runtime's RunState
 * service.
 */
#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/scenario/run_state.hpp"
#include "engine/scenario/runner.hpp"
#include "engine/scenario/values.hpp"
#include "engine/settings/store.hpp"

namespace engine::scenario {

namespace {

void load(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  core::Runtime& rt = ctx.runtime();
  RunState& state = rt.service<RunState>();
  if (!state.content()) args.fail("no content to load from: " + state.contentError());
  const std::string& name = args.word(0);
  // The build list is consulted first, so a misspelled scene stops here with the path of
  // build.json instead of reaching loadScene.
  if (state.content()->buildList().indexOf(name) < 0)
    args.fail("scene \"" + name + "\" is not in the build list " + (state.content()->dir() / "build.json").string());
  rt.scenes().loadScene(name);
}

void content(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  RunState& state = ctx.runtime().service<RunState>();
  state.useContent(ctx.runtime(), args.word(0));
  // A failed switch shows as null content, with the reason in contentError.
  if (!state.content()) args.fail(state.contentError());
}

void frames(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  int n = args.integer(0);
  if (n < 0) args.fail("the number of frames cannot be negative");
  ctx.frames(n);
}

void wait(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  double s = args.seconds(0);
  ctx.runFor(s);
}

void set(Context&, const Args& args) {
  args.expectCount(3, 3);
  settings::Store& store = settings::store();
  const std::string& key = args.word(1);
  // The case numbers are positions in this word list, so both must change together. Any other word
  // stops inside choice, which leaves default for "static" alone.
  switch (args.choice(0, {"int", "float", "text", "static"})) {
    case 0:
      store.setInt(key, args.integer(2));
      break;
    case 1:
      store.setFloat(key, args.number(2));
      break;
    case 2:
      store.setString(key, args.word(2));
      break;
    default: {
      const core::StaticField& f = staticField(key);
      f.set(staticValueFrom(args, 2, f.start));
    }
  }
}

void call(Context& ctx, const Args& args) {
  args.expectCount(1, 2);
  const std::string& target = args.word(0);
  std::size_t dot = target.find('.');
  // Both sides of the first dot must be non-empty: "Level.restart" gives "Level" and "restart",
  // while "Level", ".restart" and "Level." are refused.
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
    args.fail("expected Class.operation, got \"" + target + "\"");
  std::string className = target.substr(0, dot), opName = target.substr(dot + 1);
  core::Component& c = ctx.firstInstance(className);
  const core::TypeInfo* type = core::registry().typeOf(c);
  // The operation is looked up before the call because its arg tells operationArg how to treat the
  // optional second word. An instance with no registered type ends in the same failure as an
  // unknown operation.
  const core::OperationInfo* op = type ? core::Registry::findOperation(*type, opName) : nullptr;
  if (!op) args.fail(className + " has no operation \"" + opName + "\"");
  std::string error = core::callOperation(c, opName, operationArg(args, 1, op->arg));
  if (!error.empty()) args.fail(error);
}

void setActive(Context& ctx, const Args& args, bool on) {
  args.expectCount(1, 1);
  ctx.object(args.word(0)).setActive(on);
}

void teleport(Context& ctx, const Args& args) {
  args.expectCount(3, 3);
  if (args.word(1) != "to") args.fail("write `teleport SEL to SEL2`");
  core::GameObject& what = ctx.object(args.word(0));
  core::GameObject& where = ctx.object(args.word(2));
  // Takes both position and rotation from the target, so the object also ends up facing the same
  // way.
  placeObject(what, where.transform().position(), where.transform().rotation());
}

void place(Context& ctx, const Args& args) {
  args.expectCount(4, 5);
  core::GameObject& what = ctx.object(args.word(0));
  core::Vec3 p{args.coordinate(1), args.coordinate(2), args.coordinate(3)};
  // Without a fifth word the object keeps its current rotation.
  core::Quat r = args.has(4) ? core::Quat::yaw(args.number(4)) : what.transform().rotation();
  placeObject(what, p, r);
}

void turn(Context& ctx, const Args& args) {
  args.expectCount(2, 2);
  core::GameObject& what = ctx.object(args.word(0));
  placeObject(what, what.transform().position(), core::Quat::yaw(args.number(1)));
}

void log(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  // Called for its check alone: with one word in the list, anything but "clear" stops the file.
  args.choice(0, {"clear"});
  ctx.runtime().log().clear();
}

void seed(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  int n = args.integer(0);
  // Refused before the cast, which would turn -1 into 4294967295.
  if (n < 0) args.fail("a seed cannot be negative");
  ctx.runtime().random().seed(static_cast<std::uint32_t>(n));
}

void fps(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  double n = args.real(0);
  // Zero must be refused before the division. The upper limit keeps a frame at 0.0001 seconds or
  // longer; 50 gives 0.02.
  if (n <= 0 || n > 10000) args.fail("frames per second must be above 0 and at most 10000");
  ctx.setFrameTime(1.0 / n);
}

void focus(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  ctx.runtime().applicationFocus(args.choice(0, {"lost", "gained"}) == 1);
}

void app(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  // Here the first word, index 0, means true, whereas focus passes true for index 1.
  ctx.runtime().applicationPause(args.choice(0, {"pause", "resume"}) == 0);
}

// screenshot FILE: a PNG of the window; headless there is nothing drawn to save.
void screenshot(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  RunState& state = ctx.runtime().service<RunState>();
  // Without a presenter the command returns normally, so the same scenario can run headless; the
  // log line appears when firstHeadlessScreenshot reports true.
  if (!state.presenter()) {
    if (state.firstHeadlessScreenshot()) ctx.runtime().log().info("screenshot: headless, no window to save");
    return;
  }
  const std::string error = state.presenter()->screenshot(args.word(0));
  if (!error.empty()) throw ScenarioError(error);
}

}  // namespace

void registerCoreCommands(CommandTable& table) {
  table.add("load", load);
  table.add("content", content);
  table.add("frames", frames);
  table.add("wait", wait);
  table.add("set", set);
  table.add("call", call);
  table.add("activate", [](Context& ctx, const Args& args) { setActive(ctx, args, true); });
  table.add("deactivate", [](Context& ctx, const Args& args) { setActive(ctx, args, false); });
  table.add("teleport", teleport);
  table.add("place", place);
  table.add("turn", turn);
  table.add("log", log);
  table.add("seed", seed);
  table.add("fps", fps);
  table.add("focus", focus);
  table.add("app", app);
  table.add("screenshot", screenshot);
}

}  // namespace engine::scenario
