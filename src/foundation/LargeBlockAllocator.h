#pragma once

#include <cstddef>

// Memory for blocks of several megabytes, such as the event arrays of a large calendar, is taken
// in whole huge pages where the system offers them on request (transparent huge pages): the
// first touch of a block then costs one page fault per 2 MiB instead of one per 4 KiB, which on
// a virtual machine is most of the time a load takes. Smaller requests go to operator new.
void* allocateLargeBlock(std::size_t i_bytes);
void freeLargeBlock(void* i_block, std::size_t i_bytes) noexcept;
// Frees a block to the system at once, not as a spare: for a block that no request of its size
// follows soon, which as a spare would only keep memory.
void releaseLargeBlock(void* i_block, std::size_t i_bytes) noexcept;

// The standard allocator interface over allocateLargeBlock.
template <typename T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U>
    explicit LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t i_count) { return static_cast<T*>(allocateLargeBlock(i_count * sizeof(T))); }
    void deallocate(T* i_block, std::size_t i_count) noexcept { freeLargeBlock(i_block, i_count * sizeof(T)); }

    friend bool operator==(const LargeBlockAllocator&, const LargeBlockAllocator&) = default;
};
