// The game's invariants, checked after every event of a monkey run: the balances never
// go negative, nothing is owned without its price paid, the game is never left frozen
// at time scale 0 without a pause panel to resume from, a transport level never shows
// both result panels, and nothing writes an error line.
#include "game/all/invariants.hpp"

#include <array>
#include <string>

#include "engine/core/gameobject.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/service.hpp"
#include "engine/scenario/commands.hpp"
#include "engine/settings/store.hpp"
#include "game/parking/level_controller.hpp"
#include "game/transport/level_controller.hpp"

namespace game {

namespace {

using engine::scenario::Args;
using engine::scenario::Check;
using engine::scenario::Context;

// What the last check saw, to tell a purchase from a gift.
struct Seen : engine::core::Service {
  bool any = false;
  int cash = 0;
  int coins = 0;
  std::array<bool, 5> vehicles{};
  std::array<bool, 5> buses{};
  int errors = 0;
};

bool owned(engine::settings::Store& store, const char* prefix, int i) {
  return store.getInt(prefix + std::to_string(i)) == 1;
}

bool shown(const engine::core::GameObject* o) { return o && o->activeInHierarchy(); }

std::string frozenWithoutPause(engine::core::Runtime& rt) {
  if (rt.time().timeScale() != 0 || !rt.scene()) return {};
  const engine::core::Scene& scene = *rt.scene();
  if (auto* t = scene.findComponent<transport::uiButtons>(); t && shown(t->pauseDia)) return {};
  if (auto* pk = scene.findComponent<parking::uiButtonsParking>(); pk && shown(pk->pauseDia)) return {};
  return "time scale 0 in " + scene.name() + " with no pause panel shown";
}

std::string bothResults(engine::core::Runtime& rt) {
  if (!rt.scene()) return {};
  auto* t = rt.scene()->findComponent<transport::uiButtons>();
  if (t && shown(t->compDia) && shown(t->failedDia)) return "both the complete and the failed panel shown";
  return {};
}

// A key that turned to owned while its balance did not go down.
std::string boughtWithoutPaying(Seen& seen, engine::settings::Store& store, int cash, int coins) {
  for (int i = 1; i < 5; ++i) {
    bool vehicle = owned(store, "Vehicle", i), bus = owned(store, "Bus", i);
    bool freeVehicle = seen.any && vehicle && !seen.vehicles[static_cast<std::size_t>(i)] && cash >= seen.cash;
    bool freeBus = seen.any && bus && !seen.buses[static_cast<std::size_t>(i)] && coins >= seen.coins;
    seen.vehicles[static_cast<std::size_t>(i)] = vehicle;
    seen.buses[static_cast<std::size_t>(i)] = bus;
    if (freeVehicle) return "vehicle " + std::to_string(i) + " owned without paying";
    if (freeBus) return "bus " + std::to_string(i) + " owned without paying";
  }
  return {};
}

std::string firstBroken(engine::core::Runtime& rt) {
  engine::settings::Store& store = engine::settings::store();
  Seen& seen = rt.service<Seen>();
  const int cash = store.getInt("TotalCash"), coins = store.getInt("coins");
  std::string broken;
  if (cash < 0) broken = "TotalCash is " + std::to_string(cash);
  if (broken.empty() && coins < 0) broken = "coins is " + std::to_string(coins);
  if (std::string b = boughtWithoutPaying(seen, store, cash, coins); broken.empty()) broken = b;
  if (broken.empty()) broken = frozenWithoutPause(rt);
  if (broken.empty()) broken = bothResults(rt);
  if (broken.empty() && rt.log().errorCount() > seen.errors) broken = "an error line: " + rt.log().lastError();
  seen.any = true;
  seen.cash = cash;
  seen.coins = coins;
  seen.errors = rt.log().errorCount();
  return broken;
}

Check invariants(Context& ctx, const Args& a) {
  a.expectCount(0, 0);
  std::string broken = firstBroken(ctx.runtime());
  return {broken.empty(), "the game's invariants", broken.empty() ? "they held" : broken};
}

}  // namespace

void registerInvariants() { engine::scenario::commands().addExpectation("invariants", invariants); }

}  // namespace game
