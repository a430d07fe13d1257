/*
 * Registers the engine's components, then the game's, inside a static initialiser that runs once
 * per process.
 */
#include "app/bootstrap.hpp"

#include "engine/scenario/engine_components.hpp"
#include "game/all/register.hpp"

namespace app {

void registerEverything() {
  static const bool done = [] {
    engine::scenario::registerEngineComponents();
    game::registerAll();
    return true;
  }();
  (void)done;
}

}  // namespace app
