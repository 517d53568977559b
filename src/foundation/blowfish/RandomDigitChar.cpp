#include "foundation/blowfish/RandomDigitChar.h"

#include <atomic>
#include <cstdint>

namespace {

std::atomic<std::uint32_t> drawCount{0};

}  // namespace

char randomDigitChar()
{
    // The top byte of a multiplicative hash of the draw number spreads consecutive draws well.
    const std::uint32_t draw = drawCount.fetch_add(1, std::memory_order_relaxed);
    const std::uint32_t byte = (draw * 2654435761u) >> 24;
    return static_cast<char>('1' + byte % 9);
}
