#include "engine/scenario/areas.hpp"
#include "engine/services/fresh_run.hpp"

namespace engine::scenario {

void registerAdsCommands(CommandTable& table) {
  table.addUnavailable("ads");
  for (const char* name : {"banner", "interstitials-shown", "interstitial-requests"})
    table.addUnavailableExpectation(name);
  table.addFreshRun([](core::Runtime& rt) { services::prepareScenarioRun(rt); });
}

}  // namespace engine::scenario
