#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_Allocations{0};
}

namespace benchsupport {

std::uint64_t AllocationCount()
{
    return g_Allocations.load(std::memory_order_relaxed);
}

} // namespace benchsupport

// The replacements pair malloc with free; GCC cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// The array, nothrow and sized forms of the standard library call these.
void* operator new(std::size_t i_Size)
{
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(i_Size == 0 ? 1 : i_Size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* i_Memory) noexcept
{
    std::free(i_Memory);
}

void operator delete(void* i_Memory, std::size_t) noexcept
{
    std::free(i_Memory);
}
