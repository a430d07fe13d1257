#pragma once

namespace game {

// `expect invariants`: the rules no sequence of taps, keys and scene changes may break.
void registerInvariants();

}  // namespace game
