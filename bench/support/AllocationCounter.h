#pragma once

#include <cstdint>

namespace benchsupport {

// Heap allocations made through operator new by this process so far: the
// bench binary replaces the global allocation functions to count them, so a
// benchmark can report how many one measured frame made.
std::uint64_t AllocationCount();

} // namespace benchsupport
