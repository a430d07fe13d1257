/*
 * Implements the general expectations, comparing what a line asks for with the scene, stored
 * settings, static fields, object transforms, time scale and log. Each handler checks its word
 * count, reads the current value and returns a Check whose two texts form the report line. A
 * mismatch is returned, not thrown, so the same handler can be evaluated again every frame by
 * `until`. Malformed words and selectors that find nothing leave as exceptions instead.
 */
#include <variant>

#include "engine/core/runtime.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/scenario/values.hpp"
#include "engine/settings/store.hpp"

namespace engine::scenario {

namespace {

// Used where a line gives no tolerance of its own, or where the expectation takes none.
constexpr float kTolerance = 0.001f;

Check scene(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  core::Scene* s = ctx.runtime().scene();
  // With no scene loaded this fails with "no scene" as the got side; ctx.scene() would stop the
  // file instead.
  return checkText("scene", args.word(0), s ? s->name() : "no scene");
}

Check active(Context& ctx, const Args& args, bool wanted) {
  args.expectCount(1, 1);
  bool is = ctx.object(args.word(0)).activeInHierarchy();
  // The got text reports the real state, whichever state was wanted.
  return {is == wanted, args.word(0) + (wanted ? " active" : " inactive"), is ? "active" : "inactive"};
}

Check storedInt(Context&, const Args& args) {
  args.expectCount(2, 2);
  // Tolerance 0 makes the integer comparison exact.
  return checkNumber("int " + args.word(0), args.integer(1), settings::store().getInt(args.word(0)), 0);
}

Check storedFloat(Context&, const Args& args) {
  args.expectCount(2, 3);
  return checkNumber("float " + args.word(0), args.number(1), settings::store().getFloat(args.word(0)),
                     args.numberOr(2, kTolerance));
}

Check storedText(Context&, const Args& args) {
  args.expectCount(2, 2);
  return checkText("text " + args.word(0), args.word(1), settings::store().getString(args.word(0)));
}

Check missing(Context&, const Args& args) {
  args.expectCount(1, 1);
  bool has = settings::store().hasKey(args.word(0));
  return {!has, "no stored key " + args.word(0), has ? "the key is stored" : "none"};
}

std::string staticText(const core::StaticValue& v) {
  // Bools, floats and strings are formatted here to match the other reports, with quotes marking
  // where a string begins and ends; the remaining kinds use the core text form.
  if (auto* b = std::get_if<bool>(&v)) return formatBool(*b);
  if (auto* f = std::get_if<float>(&v)) return formatNumber(*f);
  if (auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
  return core::staticToText(v);
}

Check staticValue(Context&, const Args& args) {
  args.expectCount(2, 2);
  const core::StaticField& f = staticField(args.word(0));
  core::StaticValue want = staticValueFrom(args, 1, f.start);
  core::StaticValue got = f.get();
  // Variant equality needs the same alternative and an equal value, which is too strict for
  // floats. The next line therefore decides floats again with the tolerance: wanting 0.3 and
  // getting 0.3004 holds. It relies on got holding a float whenever want does, since std::get
  // throws otherwise.
  bool held = want == got;
  if (auto* w = std::get_if<float>(&want)) held = std::fabs(*w - std::get<float>(got)) <= kTolerance;
  return {held, "static " + f.key + " " + staticText(want), staticText(got)};
}

Check position(Context& ctx, const Args& args) {
  args.expectCount(4, 5);
  core::Vec3 want{args.number(1), args.number(2), args.number(3)};
  return checkVec3("position of " + args.word(0), want, ctx.object(args.word(0)).transform().position(),
                   args.numberOr(4, kTolerance));
}

Check scale(Context& ctx, const Args& args) {
  args.expectCount(4, 5);
  core::Vec3 want{args.number(1), args.number(2), args.number(3)};
  // Compares the local scale, so the scale of a parent is not included.
  return checkVec3("scale of " + args.word(0), want, ctx.object(args.word(0)).transform().localScale(),
                   args.numberOr(4, kTolerance));
}

Check near(Context& ctx, const Args& args) {
  args.expectCount(3, 3);
  core::Vec3 a = ctx.object(args.word(0)).transform().position();
  core::Vec3 b = ctx.object(args.word(1)).transform().position();
  double d = core::distance(a, b);
  // The limit itself counts as near: objects at (0, 0, 0) and (0, 0, 2) hold for a limit of 2. The
  // limit is printed as written in the line, the distance as a formatted number.
  return {d <= args.real(2), args.word(0) + " within " + args.word(2) + " of " + args.word(1),
          "a distance of " + formatNumber(d)};
}

Check yaw(Context& ctx, const Args& args) {
  args.expectCount(2, 3);
  double got = ctx.object(args.word(0)).transform().rotation().yawDegrees();
  double want = args.real(1);
  // Goes through yawDifference instead of a plain subtraction because angles wrap: 359 and -1
  // degrees are the same heading.
  return {yawDifference(want, got) <= args.numberOr(2, kTolerance), "yaw of " + args.word(0) + " " + formatNumber(want),
          formatNumber(got)};
}

Check timescale(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  return checkNumber("time scale", args.real(0), ctx.runtime().time().timeScale(), kTolerance);
}

Check logLine(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  int n = ctx.runtime().log().count(args.word(0));
  // The got text finishes the report sentence, as in: expected log "x", got it.
  return {n > 0, "log \"" + args.word(0) + "\"", n > 0 ? "it" : "no such line"};
}

Check noLog(Context& ctx, const Args& args) {
  args.expectCount(1, 1);
  int n = ctx.runtime().log().count(args.word(0));
  // One match prints "it 1 time", two print "it 2 times".
  return {n == 0, "no log \"" + args.word(0) + "\"", "it " + std::to_string(n) + (n == 1 ? " time" : " times")};
}

Check logCount(Context& ctx, const Args& args) {
  args.expectCount(2, 2);
  int want = args.integer(1);
  int n = ctx.runtime().log().count(args.word(0));
  return {n == want, "log \"" + args.word(0) + "\" " + std::to_string(want) + (want == 1 ? " time" : " times"),
          std::to_string(n) + (n == 1 ? " time" : " times")};
}

}  // namespace

void registerCoreExpectations(CommandTable& table) {
  table.addExpectation("scene", scene);
  // Both words share one handler; the lambda supplies the state that is wanted.
  table.addExpectation("active", [](Context& ctx, const Args& args) { return active(ctx, args, true); });
  table.addExpectation("inactive", [](Context& ctx, const Args& args) { return active(ctx, args, false); });
  table.addExpectation("int", storedInt);
  table.addExpectation("float", storedFloat);
  table.addExpectation("text", storedText);
  table.addExpectation("missing", missing);
  table.addExpectation("static", staticValue);
  table.addExpectation("position", position);
  table.addExpectation("scale", scale);
  table.addExpectation("near", near);
  table.addExpectation("yaw", yaw);
  table.addExpectation("timescale", timescale);
  table.addExpectation("log", logLine);
  table.addExpectation("no-log", noLog);
  table.addExpectation("log-count", logCount);
}

}  // namespace engine::scenario
