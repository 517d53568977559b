/*
 * Computes a SHA-3 digest piece by piece and writes it as hex text. update gathers the input into
 * blocks of rateBytes, absorbBlock mixes each full block into the 25 lanes and permutes them, and
 * writeFinalHex pads and absorbs the rest before it reads the digits from the lanes. Lanes and
 * waiting bytes stay in the object between calls, so reset must come between two messages; the two
 * hash functions do that themselves. The tables of the permutation are computed at compile time.
 */
#include "foundation/Sha3Digest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::size_t numRounds = 24;

// The round constants, from the linear feedback shift register rc(t) of the standard.
constexpr bool roundConstantBit(std::size_t i_t)
{
    unsigned r = 1;
    // The register's sequence repeats after 255 steps, hence the remainder.
    for (std::size_t i = 0; i < i_t % 255; ++i) {
        r <<= 1;
        if (r & 0x100)
            r ^= 0x171;  // feeds bit 8 back into bits 0, 4, 5 and 6 and drops it
    }
    return (r & 1) != 0;
}

constexpr std::array<std::uint64_t, numRounds> makeRoundConstants()
{
    std::array<std::uint64_t, numRounds> constants{};
    for (std::size_t round = 0; round < numRounds; ++round) {
        for (std::size_t j = 0; j <= 6; ++j) {
            // Only the bits 0, 1, 3, 7, 15, 31 and 63 of a constant can be set, one for each j: j
            // = 3 gives bit 7.
            if (roundConstantBit(j + 7 * round))
                constants[round] |= std::uint64_t{1} << ((std::size_t{1} << j) - 1);
        }
    }
    return constants;
}

// The rotation of each lane (index x + 5 * y) in the rho step.
constexpr std::array<int, 25> makeRhoOffsets()
{
    std::array<int, 25> offsets{};
    std::size_t x = 1;
    std::size_t y = 0;
    for (std::size_t t = 0; t < 24; ++t) {
        // The walk starts at lane 1 with offset 1 and goes on to lane 10 with offset 3; at t = 10
        // the sum 66 wraps to 2. Lane 0 is never visited and keeps 0.
        offsets[x + 5 * y] = static_cast<int>((t + 1) * (t + 2) / 2 % 64);
        const std::size_t nextY = (2 * x + 3 * y) % 5;
        x = y;
        y = nextY;
    }
    return offsets;
}

constexpr std::array<std::uint64_t, numRounds> roundConstants = makeRoundConstants();
constexpr std::array<int, 25> rhoOffsets = makeRhoOffsets();

static_assert(roundConstants[0] == 0x0000000000000001 && roundConstants[1] == 0x0000000000008082 &&
              roundConstants[23] == 0x8000000080008008);
static_assert(rhoOffsets[1] == 1 && rhoOffsets[2] == 62 && rhoOffsets[24] == 14);

// The lane whose value the pi step moves to each place (index x + 5 * y).
constexpr std::array<std::size_t, 25> makePiSources()
{
    std::array<std::size_t, 25> sources{};
    for (std::size_t x = 0; x < 5; ++x) {
        // Place 1 (x = 1, y = 0), for example, takes its value from lane 6.
        for (std::size_t y = 0; y < 5; ++y)
            sources[x + 5 * y] = (x + 3 * y) % 5 + 5 * x;
    }
    return sources;
}

constexpr std::array<std::size_t, 25> piSources = makePiSources();

// Keccak-f[1600]: theta, rho, pi, chi and iota for each of the 24 rounds. The loops have fixed
// counts and are unrolled whole, so that the lanes stay in registers.
void keccakF1600(std::array<std::uint64_t, 25>& io_lanes)
{
    std::array<std::uint64_t, 25> lanes = io_lanes;
    for (const std::uint64_t roundConstant : roundConstants) {
        std::array<std::uint64_t, 5> column;
#pragma GCC unroll 5
        for (std::size_t x = 0; x < 5; ++x)
            column[x] = lanes[x] ^ lanes[x + 5] ^ lanes[x + 10] ^ lanes[x + 15] ^ lanes[x + 20];
        std::array<std::uint64_t, 25> moved;
#pragma GCC unroll 25
        // Theta, rho and pi in one pass: d is the theta term of the source lane's column, and (x +
        // 4) % 5 is the column to its left without going below zero. The results go to moved
        // because later places still read the old lanes.
        for (std::size_t to = 0; to < 25; ++to) {
            const std::size_t from = piSources[to];
            const std::size_t x = from % 5;
            const std::uint64_t d = column[(x + 4) % 5] ^ std::rotl(column[(x + 1) % 5], 1);
            moved[to] = std::rotl(lanes[from] ^ d, rhoOffsets[from]);
        }
#pragma GCC unroll 25
        for (std::size_t to = 0; to < 25; ++to) {
            const std::size_t x = to % 5;
            // The index of the row's first lane; the neighbours wrap within the row, so place 9
            // combines with 5 and 6.
            const std::size_t row = to - x;
            lanes[to] = moved[to] ^ (~moved[row + (x + 1) % 5] & moved[row + (x + 2) % 5]);
        }
        lanes[0] ^= roundConstant;
    }
    io_lanes = lanes;
}

}  // namespace

Sha3Digest::Sha3Digest(bool i_upperCase) : upperCase(i_upperCase)
{
    reset();
}

void Sha3Digest::reset()
{
    lanes.fill(0);
    waitingCount = 0;
}

void Sha3Digest::absorbBlock(const std::uint8_t* i_block)
{
    for (std::size_t lane = 0; lane < rateBytes / 8; ++lane) {
        // A lane is its eight bytes in little-endian order: on such a machine one load.
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, i_block + 8 * lane, sizeof(value));
        } else {
            for (std::size_t i = 0; i < 8; ++i)
                value |= std::uint64_t{i_block[8 * lane + i]} << (8 * i);
        }
        lanes[lane] ^= value;
    }
    keccakF1600(lanes);
}

void Sha3Digest::update(const void* i_data, std::size_t i_count)
{
    const auto* bytes = static_cast<const std::uint8_t*>(i_data);
    // Bytes left by an earlier call come first in the message, so they must be filled up to a
    // block and absorbed before the new data is read directly.
    if (waitingCount > 0) {
        const std::size_t take = std::min(i_count, rateBytes - waitingCount);
        std::copy_n(bytes, take, block.begin() + static_cast<std::ptrdiff_t>(waitingCount));
        bytes += take;
        i_count -= take;
        waitingCount += take;
        if (waitingCount < rateBytes)
            return;
        absorbBlock(block.data());
        waitingCount = 0;
    }
    for (; i_count >= rateBytes; bytes += rateBytes, i_count -= rateBytes)
        absorbBlock(bytes);
    std::copy_n(bytes, i_count, block.begin());
    // Less than a full block remains here, so waitingCount stays below rateBytes; padAndAbsorb
    // relies on that for its index.
    waitingCount = i_count;
}

void Sha3Digest::padAndAbsorb()
{
    std::fill(block.begin() + static_cast<std::ptrdiff_t>(waitingCount), block.end(), std::uint8_t{0});
    block[waitingCount] = 0x06;
    // The last padding bit is or-ed in because both marks share one byte when a single place is
    // free, which then holds 0x86.
    block[rateBytes - 1] |= 0x80;
    absorbBlock(block.data());
    waitingCount = 0;
}

std::string Sha3Digest::finalHexStr()
{
    std::string hex(2 * digestBytes, '0');
    writeFinalHex(hex);
    return hex;
}

void Sha3Digest::writeFinalHex(std::span<char> o_hex)
{
    // This changes the lanes, so a second call without reset would pad and permute again and give
    // another text.
    padAndAbsorb();
    const std::string_view hexDigits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    // A shorter buffer gets the first digits only, even an odd number of them; a longer one keeps
    // its tail unchanged.
    const std::size_t numDigits = std::min(o_hex.size(), 2 * digestBytes);
    for (std::size_t i = 0; i < numDigits; i += 2) {
        // Sixteen digits come from each lane, lowest byte first: digit 18 belongs to byte 9, which
        // is lane 1 shifted by 8.
        const auto byte = static_cast<std::uint8_t>(lanes[i / 16] >> (8 * (i / 2 % 8)));
        o_hex[i] = hexDigits[byte >> 4];
        if (i + 1 < numDigits)
            o_hex[i + 1] = hexDigits[byte & 0x0F];
    }
}

std::string Sha3Digest::hashBytesToHex(const void* i_data, std::size_t i_count)
{
    reset();
    update(i_data, i_count);
    return finalHexStr();
}

std::string Sha3Digest::hashStrToHex(std::string_view i_text)
{
    reset();
    update(i_text.data(), i_text.size());
    return finalHexStr();
}
