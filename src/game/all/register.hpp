// The game's start-up registration: every game component, run-wide field, art
// resource and scenario command, so scene files and scenarios can name them.
#pragma once

namespace game {

void registerAll();

}  // namespace game
