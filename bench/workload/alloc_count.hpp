// Counts the heap allocations of the whole process (operator new is replaced in the
// workload binary), so the steady state can be shown to allocate nothing.
#pragma once

#include <cstdint>

namespace bench::workload {

std::uint64_t allocations();
// Called on each allocation while set (not for allocations the hook itself makes).
void setAllocationHook(void (*hook)());

}  // namespace bench::workload
