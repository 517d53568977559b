#include "foundation/LargeBlockAllocator.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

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

// The largest blocks freed last, kept for the next requests they fit: the store frees its arrays
// and the calendar file's bytes on every load and import and asks for blocks of the same sizes
// right after. Fresh memory would have to be cleared and mapped page by page again, which on a
// virtual machine costs more than reading the file.
class SpareBlocks {
public:
    void* take(std::size_t i_bytes)
    {
        const std::lock_guard lock(mutex);
        for (Spare& spare : spares) {
            if (spare.block != nullptr && spare.bytes >= i_bytes && spare.bytes <= 2 * i_bytes) {
                spare.bytes = 0;
                return std::exchange(spare.block, nullptr);
            }
        }
        return nullptr;
    }

    // Keeps the block in place of a smaller one; returns the block to let go, if any.
    void* keep(void* i_block, std::size_t i_bytes)
    {
        const std::lock_guard lock(mutex);
        Spare& smallest = *std::min_element(spares.begin(), spares.end(),
                                            [](const Spare& i_a, const Spare& i_b) { return i_a.bytes < i_b.bytes; });
        if (i_bytes < smallest.bytes)
            return i_block;
        smallest.bytes = i_bytes;
        return std::exchange(smallest.block, i_block);
    }

private:
    struct Spare {
        void* block = nullptr;
        std::size_t bytes = 0;
    };

    std::mutex mutex;
    std::array<Spare, 2> spares{};
};

// Never destroyed: stored arrays that live to the end of the program are freed after every other
// static object is gone.
SpareBlocks& spareBlocks()
{
    static SpareBlocks* const spares = new SpareBlocks();
    return *spares;
}

}  // namespace

void* allocateLargeBlock(std::size_t i_bytes)
{
    if (!isLarge(i_bytes))
        return ::operator new(i_bytes);
    const std::size_t bytes = roundUpToHugePages(i_bytes);
    if (void* const spare = spareBlocks().take(bytes))
        return spare;
    void* const block = std::aligned_alloc(hugePageBytes, bytes);
    if (block == nullptr)
        throw std::bad_alloc();
    // Only a request: where the system has no huge pages to give, the block works all the same.
    ::madvise(block, bytes, MADV_HUGEPAGE);
    return block;
}

void freeLargeBlock(void* i_block, std::size_t i_bytes) noexcept
{
    if (!isLarge(i_bytes)) {
        ::operator delete(i_block);
        return;
    }
    std::free(spareBlocks().keep(i_block, roundUpToHugePages(i_bytes)));
}

void releaseLargeBlock(void* i_block, std::size_t i_bytes) noexcept
{
    if (isLarge(i_bytes))
        std::free(i_block);
    else
        ::operator delete(i_block);
}
