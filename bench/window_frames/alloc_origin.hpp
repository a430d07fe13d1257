// Where a heap allocation comes from, told by the call stack: the first caller outside the
// C++ runtime and the C library is either the game's own code (this program) or a shared
// library (the GL driver and its compiler, SDL, the X client). Also counts the C
// library's malloc calls, which the driver and SDL use and the game does not.
#pragma once

#include <cstdint>

namespace bench::window {

enum class Origin { Game, Library };

// Call from an allocation hook only: reads the stack of the allocation being made.
Origin originOfAllocation();
// malloc, calloc and realloc calls of the whole process, operator new's own included.
std::uint64_t mallocCalls();

}  // namespace bench::window
