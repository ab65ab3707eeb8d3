#pragma once

#include <cstddef>

namespace quorvane::test
{
/** Counts the heap allocations and frees made by the calling thread while an
    instance lives. The test executable replaces the global operator new and
    delete (and malloc through them is not counted: JUCE allocates through new
    and its HeapBlock through malloc, so both are hooked).
*/
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();

    std::size_t getNumAllocations() const noexcept;
    std::size_t getNumFrees() const noexcept;

    ScopedAllocationCounter (const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator= (const ScopedAllocationCounter&) = delete;

private:
    std::size_t allocationsAtStart, freesAtStart;
};
} // namespace quorvane::test
