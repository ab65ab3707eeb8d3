/*
 * Counts heap operations per thread by defining the C allocation functions in the executable. Each
 * forwards to glibc's __libc_ entry point after bumping a thread-local total. A
 * ScopedAllocationCounter raises its thread's counting depth for its lifetime and reports how far
 * the totals moved since it was built, so nested counters each see their own span. Operations on
 * other threads, or outside any counter, are not counted.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <malloc.h>

// The executable's own malloc family interposes glibc's for every library
// in the process (libstdc++'s operator new included), so counting here sees
// every heap operation of the counting thread.
extern "C"
{
void* __libc_malloc (std::size_t);
void* __libc_calloc (std::size_t, std::size_t);
void* __libc_realloc (void*, std::size_t);
void* __libc_memalign (std::size_t, std::size_t);
void __libc_free (void*);
}

namespace
{
// A depth rather than a flag, so nested counters end independently; counting happens while it is
// above zero.
thread_local int countingDepth = 0;
thread_local std::size_t allocations = 0;
thread_local std::size_t frees = 0;

inline void countAllocation() noexcept
{
    if (countingDepth > 0)
        ++allocations;
}

// free(nullptr) does nothing, so it is not counted.
inline void countFree (void* pointer) noexcept
{
    if (countingDepth > 0 && pointer != nullptr)
        ++frees;
}
} // namespace

extern "C"
{
void* malloc (std::size_t size)
{
    countAllocation();
    return __libc_malloc (size);
}

void* calloc (std::size_t count, std::size_t size)
{
    countAllocation();
    return __libc_calloc (count, size);
}

void* realloc (void* pointer, std::size_t size)
{
    // Every realloc counts as one allocation, whether it grows, shrinks or moves the block.
    countAllocation();
    return __libc_realloc (pointer, size);
}

void* memalign (std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

void* aligned_alloc (std::size_t alignment, std::size_t size)
{
    countAllocation();
    return __libc_memalign (alignment, size);
}

int posix_memalign (void** result, std::size_t alignment, std::size_t size)
{
    countAllocation();
    *result = __libc_memalign (alignment, size);
    // A null result for size 0 still reports success.
    return *result != nullptr || size == 0 ? 0 : 12; // ENOMEM
}

void free (void* pointer)
{
    countFree (pointer);
    __libc_free (pointer);
}
}

namespace quorvane::test
{
// The totals are snapshotted before the depth rises, and the getters subtract these snapshots from
// the live totals.
ScopedAllocationCounter::ScopedAllocationCounter()
    : allocationsAtStart (allocations), freesAtStart (frees)
{
    ++countingDepth;
}

ScopedAllocationCounter::~ScopedAllocationCounter()
{
    --countingDepth;
}

std::size_t ScopedAllocationCounter::getNumAllocations() const noexcept { return allocations - allocationsAtStart; }
std::size_t ScopedAllocationCounter::getNumFrees() const noexcept { return frees - freesAtStart; }
} // namespace quorvane::test
