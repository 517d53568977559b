/*
 * Computes SHA-1 over a message fed in pieces of any size. update gathers bytes into 64-byte
 * blocks and passes each full one to transform, which folds it into the five state words. bitCount
 * serves both as the message length and, through its remainder, as the fill level of block. final
 * pads through the same update and turns state into digest, the only member reportHash reads.
 * Since final leaves state zeroed rather than at its starting values, a new message needs reset
 * first.
 */
#include "foundation/CSHA1.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>
#include <memory>

namespace {

constexpr std::array<std::uint32_t, 5> initialState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
constexpr std::size_t fileChunkSize = 8000;

// Built by shifts, so the machine's own byte order does not matter: the bytes 01 02 03 04 give
// 0x01020304.
std::uint32_t loadBigEndian(const std::uint8_t* i_bytes)
{
    return std::uint32_t{i_bytes[0]} << 24 | std::uint32_t{i_bytes[1]} << 16 | std::uint32_t{i_bytes[2]} << 8 |
           std::uint32_t{i_bytes[3]};
}

struct FileCloser {
    void operator()(std::FILE* i_file) const { std::fclose(i_file); }
};

}  // namespace

CSHA1::CSHA1()
{
    reset();
}

void CSHA1::reset()
{
    state = initialState;
    bitCount = 0;
}

// The message schedule lives on the stack, so separate objects can hash on separate threads.
void CSHA1::transform(const std::uint8_t* i_block)
{
    std::array<std::uint32_t, 80> w;
    for (std::size_t t = 0; t < 16; ++t)
        w[t] = loadBigEndian(i_block + 4 * t);
    for (std::size_t t = 16; t < 80; ++t)
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);

    std::uint32_t a = state[0];
    std::uint32_t b = state[1];
    std::uint32_t c = state[2];
    std::uint32_t d = state[3];
    std::uint32_t e = state[4];
    for (std::size_t t = 0; t < 80; ++t) {
        std::uint32_t f = 0;
        std::uint32_t k = 0;
        if (t < 20) {
            f = (b & c) | (~b & d);
            k = 0x5A827999;
        } else if (t < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1;
        } else if (t < 60) {
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDC;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6;
        }
        // Computed before the shuffle below, because it needs the old a and e; the moves then run
        // from e back to a so that none reads a value already overwritten.
        const std::uint32_t temp = std::rotl(a, 5) + f + e + k + w[t];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = temp;
    }
    // The block's result is added to the previous state, not put in its place, so every earlier
    // block keeps its influence on the digest.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

void CSHA1::update(const void* i_data, std::size_t i_count)
{
    const auto* bytes = static_cast<const std::uint8_t*>(i_data);
    // Taken before bitCount grows: after 70 bytes bitCount is 560, and 560 / 8 % 64 says that 6
    // bytes wait in block.
    std::size_t used = static_cast<std::size_t>(bitCount / 8 % block.size());
    bitCount += static_cast<std::uint64_t>(i_count) * 8;

    if (used > 0) {
        const std::size_t take = std::min(i_count, block.size() - used);
        std::copy_n(bytes, take, block.begin() + static_cast<std::ptrdiff_t>(used));
        bytes += take;
        i_count -= take;
        used += take;
        // The bytes wait for the next call; going on would hash a block that is only partly
        // filled.
        if (used < block.size())
            return;
        transform(block.data());
    }
    for (; i_count >= block.size(); bytes += block.size(), i_count -= block.size())
        transform(bytes);
    // Fewer than 64 bytes are left, and they go to the start of block, just where the next call's
    // used expects them.
    std::copy_n(bytes, i_count, block.begin());
}

void CSHA1::final()
{
    // Saved before the padding, since update counts the padding bytes in bitCount as well.
    std::array<std::uint8_t, 8> length;
    for (std::size_t i = 0; i < length.size(); ++i)
        length[i] = static_cast<std::uint8_t>(bitCount >> (56 - 8 * i));

    const std::uint8_t mark = 0x80;
    update(&mark, 1);
    const std::uint8_t zero = 0;
    // Stopping at 56 leaves exactly the 8 bytes of the length, whose update then completes the
    // block. A message of 3 bytes takes the mark and 52 zeros; one of 60 bytes runs over into a
    // second block with 59 zeros.
    while (bitCount / 8 % block.size() != 56)
        update(&zero, 1);
    update(length.data(), length.size());

    // The highest byte of each word comes first: byte 5 is state[1] shifted right by 16.
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));

    block.fill(0);
    state.fill(0);
    bitCount = 0;
}

void CSHA1::reportHash(std::string& o_report, int i_reportType) const
{
    o_report.clear();
    switch (i_reportType) {
    case REPORT_TYPE_HEX: {
        static constexpr std::string_view hexDigits = "0123456789ABCDEF";
        for (const std::uint8_t byte : digest) {
            o_report += hexDigits[byte >> 4];
            o_report += hexDigits[byte & 0x0F];
        }
        break;
    }
    case REPORT_TYPE_DIGIT:
        for (const std::uint8_t byte : digest) {
            // Three characters hold the largest value, 255; to_chars adds no terminator, so
            // result.ptr marks the end.
            std::array<char, 3> number;
            const auto result = std::to_chars(number.data(), number.data() + number.size(), unsigned{byte});
            o_report.append(number.data(), result.ptr);
        }
        break;
    case REPORT_TYPE_RAW:
        for (const std::uint8_t byte : digest) {
            if (byte == 0)
                break;
            o_report += static_cast<char>(byte);
        }
        break;
    default:
        o_report = "Error: Unknown report type!";
        break;
    }
}

bool CSHA1::hashFile(const std::filesystem::path& i_path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(i_path.c_str(), "rb"));
    if (!file)
        return false;
    std::array<std::uint8_t, fileChunkSize> chunk;
    for (;;) {
        const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get());
        update(chunk.data(), count);
        // A short count means the end or an error, which ferror tells apart below; a file of
        // exactly 8000 bytes takes a second read that returns 0.
        if (count < chunk.size())
            break;
    }
    // A read error (a folder, a failing disk) must not pass for the digest of a shorter file.
    return std::ferror(file.get()) == 0;
}

bool CSHA1::hashFileToReport(const std::filesystem::path& i_path, std::string& o_report, int i_reportType)
{
    reset();
    if (!hashFile(i_path)) {
        o_report.clear();
        return false;
    }
    final();
    reportHash(o_report, i_reportType);
    return true;
}

void CSHA1::hashStrToHex(std::string_view i_text, std::string& o_hex)
{
    reset();
    update(i_text.data(), i_text.size());
    final();
    reportHash(o_hex, REPORT_TYPE_HEX);
}
