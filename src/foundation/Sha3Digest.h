#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// SHA3-256 after FIPS 202 with the digest as 64 hex digits, in upper or lower case as chosen at
// construction. All state lives in the object.
class Sha3Digest {
public:
    explicit Sha3Digest(bool i_upperCase);

    void reset();
    void update(const void* i_data, std::size_t i_count);
    // Pads, absorbs the last block and returns the digest. The state is not reset: call reset
    // before hashing another message.
    std::string finalHexStr();
    // As finalHexStr, but only the first o_hex.size() digits (at most 64), written into o_hex.
    void writeFinalHex(std::span<char> o_hex);
    // The padding and last absorption of finalHexStr without the text.
    void padAndAbsorb();

    // The digest of one whole message, from a reset state.
    std::string hashBytesToHex(const void* i_data, std::size_t i_count);
    std::string hashStrToHex(std::string_view i_text);

private:
    static constexpr std::size_t rateBytes = 136;  // 1600 - 2 * 256 bits of capacity
    static constexpr std::size_t digestBytes = 32;

    void absorbBlock(const std::uint8_t* i_block);

    std::array<std::uint64_t, 25> lanes{};
    std::array<std::uint8_t, rateBytes> block{};
    std::size_t waitingCount = 0;
    bool upperCase;
};
