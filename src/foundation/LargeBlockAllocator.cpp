#include "foundation/LargeBlockAllocator.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t hugePageBytes = std::size_t{2} << 20;

bool isLarge(std::size_t i_bytes)
{
    return i_bytes >= hugePageBytes;
}

std::size_t roundUpToHugePages(std::size_t i_bytes)
{
    return (i_bytes + hugePageBytes - 1) / hugePageBytes * hugePageBytes;
}

}  // namespace

void* allocateLargeBlock(std::size_t i_bytes)
{
    if (!isLarge(i_bytes))
        return ::operator new(i_bytes);
    const std::size_t bytes = roundUpToHugePages(i_bytes);
    void* const block = std::aligned_alloc(hugePageBytes, bytes);
    if (block == nullptr)
        throw std::bad_alloc();
    // Only a request: where the system has no huge pages to give, the block works all the same.
    ::madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void freeLargeBlock(void* i_block, std::size_t i_bytes) noexcept
{
    if (isLarge(i_bytes))
        std::free(i_block);
    else
        ::operator delete(i_block);
}
