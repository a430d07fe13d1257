// The device around the game: its local clock and culture, the screen size, the
// addresses the game opened and whether it asked to quit.
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/scenario/areas.hpp"
#include "engine/services/app_services.hpp"
#include "engine/services/local_clock.hpp"

namespace engine::scenario {

namespace {

// Looked up again for each use, so no reference outlives the run it came from.
services::AppServices& app(Context& ctx) { return ctx.runtime().service<services::AppServices>(); }

// clock YYYY-MM-DD HH:MM:SS
void clock(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  std::string text = a.word(0) + " " + a.word(1);
  auto moment = services::DateTime::parseIso(text);
  // fail() throws, so the dereference below is reached only with a parsed moment.
  if (!moment) a.fail("expected a date and time as YYYY-MM-DD HH:MM:SS, got \"" + text + "\"");
  ctx.runtime().service<services::LocalClock>().set(*moment);
}

// culture en-US|de-DE|fr-FR|ja-JP
void culture(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  // Called only for its check: any other name throws here, before the result of cultureFromName()
  // is dereferenced. A culture added to this list must also be known to that function.
  a.choice(0, {"en-US", "de-DE", "fr-FR", "ja-JP"});
  ctx.runtime().service<services::LocalClock>().setCulture(*services::cultureFromName(a.word(0)));
}

// screen W H
void screen(Context& ctx, const Args& a) {
  a.expectCount(2, 2);
  // integer() has already refused words that are not whole numbers; the service itself judges the
  // range and answers false for a size it won't take.
  if (!app(ctx).setScreenSize(a.integer(0), a.integer(1)))
    a.fail("the size must be at least 1 by 1 pixels, got " + a.word(0) + " " + a.word(1));
}

// expect url "U": the last address opened.
Check url(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  const auto& opened = app(ctx).openedUrls();
  // back() needs at least one entry. An empty list is a failed expectation with its own text, not
  // a script error.
  if (opened.empty()) return {false, "url \"" + a.word(0) + "\"", "no address opened"};
  return checkText("url", a.word(0), opened.back());
}

Check urls(Context& ctx, const Args& a) {
  a.expectCount(1, 1);
  // Looks at the length of the whole list, where url looks at its last entry; the zero tolerance
  // demands the exact count.
  return checkNumber("urls", a.integer(0), static_cast<double>(app(ctx).openedUrls().size()), 0);
}

Check quit(Context& ctx, const Args& a) {
  a.expectCount(0, 0);
  bool asked = ctx.runtime().quitRequested();
  return {asked, "quit", asked ? "quit" : "no quit request"};
}

// Reads the same flag as quit with the verdict reversed. A separate expectation is needed because
// quit takes no argument to negate it.
Check noQuit(Context& ctx, const Args& a) {
  a.expectCount(0, 0);
  bool asked = ctx.runtime().quitRequested();
  return {!asked, "no quit", asked ? "quit" : "no quit request"};
}

}  // namespace

void registerAppCommands(CommandTable& table) {
  table.add("clock", clock);
  table.add("culture", culture);
  table.add("screen", screen);
  table.addExpectation("url", url);
  table.addExpectation("urls", urls);
  table.addExpectation("quit", quit);
  table.addExpectation("no-quit", noQuit);
}

}  // namespace engine::scenario
