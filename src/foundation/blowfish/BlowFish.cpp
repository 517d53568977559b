/*
 * Enciphers and deciphers with Blowfish, for byte buffers and for texts. Setting the key fills the
 * P-array and S-boxes, which the block functions then only read; the buffer functions cut data
 * into eight-byte blocks and chain them by mode. The text functions use a second cipher object
 * with the same key and fixed start values, and encipher a text's hex digits, four characters to a
 * block. The filler count that enciphering returns has to be handed to deciphering, which cuts the
 * text by it.
 */
#include "foundation/blowfish/BlowFish.h"

#include "foundation/NumConv.h"
#include "foundation/blowfish/BlowFishHex.h"
#include "foundation/blowfish/BlowFishPiTables.h"
#include "foundation/blowfish/RandomDigitChar.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::size_t blockSize = 8;

std::uint32_t readBigEndian(std::span<const std::uint8_t> i_bytes)
{
    return std::uint32_t{i_bytes[0]} << 24 | std::uint32_t{i_bytes[1]} << 16 | std::uint32_t{i_bytes[2]} << 8 |
           std::uint32_t{i_bytes[3]};
}

void writeBigEndian(std::uint32_t i_word, std::span<std::uint8_t> o_bytes)
{
    for (int i = 0; i < 4; ++i)
        o_bytes[i] = static_cast<std::uint8_t>(i_word >> (24 - 8 * i));
}

// Bytes 41 42 43 44 (hex) give 0x44434241. The cast keeps a char above 0x7F from being
// sign-extended over the higher bytes.
std::uint32_t readLittleEndian(std::string_view i_bytes)
{
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i)
        word = word << 8 | static_cast<std::uint8_t>(i_bytes[i]);
    return word;
}

// Eight hex digits of either case; anything else reads as 0.
std::uint32_t hexWord(std::string_view i_digits)
{
    return static_cast<std::uint32_t>(hexStrToInt(i_digits));
}

// Empty input is refused like an incomplete last block. The output may be longer than the input;
// its surplus stays untouched.
void checkBufferLengths(std::size_t i_inSize, std::size_t i_outSize)
{
    if (i_inSize == 0 || i_inSize % blockSize != 0)
        throw std::length_error("Incorrect buffer length! Must be multiple of 8!");
    if (i_outSize < i_inSize)
        throw std::length_error("Output buffer shorter than input!");
}

}  // namespace

BlowFish::BlowFish(std::string_view i_key, std::uint32_t i_ivLeft, std::uint32_t i_ivRight)
    : m_ivLeft(i_ivLeft), m_ivRight(i_ivRight)
{
    setKey(i_key);
}

// Starts again from the initial tables, so nothing of an earlier key remains; the start values for
// chaining stay. Key bytes past maxKeyLength are ignored.
void BlowFish::setKey(std::string_view i_key)
{
    assert(!i_key.empty() && "a Blowfish key needs at least one byte");
    m_keyStr.assign(i_key.substr(0, maxKeyLength));
    m_p = blowFishPiP;
    m_s = blowFishPiS;

    // Only the assertion guards against an empty key; the tables then stay unkeyed, and the
    // text conversions refuse to work without a key.
    if (!m_keyStr.empty()) {
        // The key repeats across the words: "abc" gives "abca", then "bcab".
        std::size_t keyPos = 0;
        for (std::uint32_t& word : m_p) {
            std::uint32_t keyWord = 0;
            for (int i = 0; i < 4; ++i) {
                keyWord = keyWord << 8 | static_cast<std::uint8_t>(m_keyStr[keyPos]);
                keyPos = (keyPos + 1) % m_keyStr.size();
            }
            word ^= keyWord;
        }
    }

    // One block, zero at first, is enciphered again and again, and each result replaces two table
    // words that the next encryption already uses. The order, P-array before boxes, is therefore
    // part of the cipher: another one gives other tables, and texts enciphered before could not be
    // read.
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    for (std::size_t i = 0; i < m_p.size(); i += 2) {
        encryptBlock(left, right);
        m_p[i] = left;
        m_p[i + 1] = right;
    }
    for (auto& box : m_s) {
        for (std::size_t i = 0; i < box.size(); i += 2) {
            encryptBlock(left, right);
            box[i] = left;
            box[i + 1] = right;
        }
    }
}

std::uint32_t BlowFish::roundFunction(std::uint32_t i_x) const
{
    return ((m_s[0][i_x >> 24] + m_s[1][(i_x >> 16) & 0xFF]) ^ m_s[2][(i_x >> 8) & 0xFF]) + m_s[3][i_x & 0xFF];
}

void BlowFish::encryptBlock(std::uint32_t& io_left, std::uint32_t& io_right) const
{
    std::uint32_t left = io_left;
    std::uint32_t right = io_right;
    for (std::size_t i = 0; i < 16; ++i) {
        left ^= m_p[i];
        right ^= roundFunction(left);
        std::swap(left, right);
    }
    // Crossing the halves undoes the last round's swap before the two remaining P words go in.
    io_left = right ^ m_p[17];
    io_right = left ^ m_p[16];
}

void BlowFish::decryptBlock(std::uint32_t& io_left, std::uint32_t& io_right) const
{
    std::uint32_t left = io_left;
    std::uint32_t right = io_right;
    // The same rounds with the P words backwards, 17 down to 2, and then 1 and 0; roundFunction
    // itself needs no inverse.
    for (std::size_t i = 17; i > 1; --i) {
        left ^= m_p[i];
        right ^= roundFunction(left);
        std::swap(left, right);
    }
    io_left = right ^ m_p[0];
    io_right = left ^ m_p[1];
}

// The chain starts from the stored start values at every call, so in the chained modes data has to
// be deciphered in the same pieces in which it was enciphered. Each block is read before it is
// written, so input and output may be the same buffer.
void BlowFish::encryptBuffer(std::span<const std::uint8_t> i_in, std::span<std::uint8_t> o_out, int i_mode) const
{
    checkBufferLengths(i_in.size(), o_out.size());
    std::uint32_t chainLeft = m_ivLeft;
    std::uint32_t chainRight = m_ivRight;
    for (std::size_t pos = 0; pos < i_in.size(); pos += blockSize) {
        std::uint32_t left = readBigEndian(i_in.subspan(pos));
        std::uint32_t right = readBigEndian(i_in.subspan(pos + 4));
        if (i_mode == modeCbc) {
            left ^= chainLeft;
            right ^= chainRight;
            encryptBlock(left, right);
            chainLeft = left;
            chainRight = right;
        } else if (i_mode == modeCfb) {
            encryptBlock(chainLeft, chainRight);
            left ^= chainLeft;
            right ^= chainRight;
            chainLeft = left;
            chainRight = right;
        } else {
            encryptBlock(left, right);
        }
        writeBigEndian(left, o_out.subspan(pos));
        writeBigEndian(right, o_out.subspan(pos + 4));
    }
}

void BlowFish::decryptBuffer(std::span<const std::uint8_t> i_in, std::span<std::uint8_t> o_out, int i_mode) const
{
    checkBufferLengths(i_in.size(), o_out.size());
    std::uint32_t chainLeft = m_ivLeft;
    std::uint32_t chainRight = m_ivRight;
    for (std::size_t pos = 0; pos < i_in.size(); pos += blockSize) {
        // Kept apart from the result because the chain needs the enciphered words, which are
        // overwritten when both buffers are the same.
        const std::uint32_t inLeft = readBigEndian(i_in.subspan(pos));
        const std::uint32_t inRight = readBigEndian(i_in.subspan(pos + 4));
        std::uint32_t left = inLeft;
        std::uint32_t right = inRight;
        if (i_mode == modeCbc) {
            decryptBlock(left, right);
            left ^= chainLeft;
            right ^= chainRight;
            chainLeft = inLeft;
            chainRight = inRight;
        } else if (i_mode == modeCfb) {
            // Encryption here too: this mode XORs the data with the enciphered chain, and
            // deciphering has to produce the same chain.
            encryptBlock(chainLeft, chainRight);
            left ^= chainLeft;
            right ^= chainRight;
            chainLeft = inLeft;
            chainRight = inRight;
        } else {
            decryptBlock(left, right);
        }
        writeBigEndian(left, o_out.subspan(pos));
        writeBigEndian(right, o_out.subspan(pos + 4));
    }
}

std::array<std::uint8_t, 8> BlowFish::decryptWordsBlock(std::uint32_t i_word0, std::uint32_t i_word1,
                                                        int i_mode) const
{
    // Least significant byte first: 0x04030201 becomes 01 02 03 04, which undoes the word order
    // that encryptStrToHex writes.
    std::array<std::uint8_t, blockSize> block{};
    for (std::size_t i = 0; i < 4; ++i) {
        block[i] = static_cast<std::uint8_t>(i_word0 >> (8 * i));
        block[4 + i] = static_cast<std::uint8_t>(i_word1 >> (8 * i));
    }
    decryptBuffer(block, block, i_mode);
    return block;
}

// Appends to io_out on success, but empties it when the key is missing or the text is too long.
// The result is the number of filler characters, needed later as i_padCount; an empty text appends
// nothing and gives 0.
int BlowFish::encryptStrToHex(std::string_view i_text, std::string& io_out, int i_mode, int i_form) const
{
    assert((i_form == formRaw || i_form == formHex) && "unknown output form");
    if (m_keyStr.empty()) {
        io_out.clear();
        return 0;
    }
    // Deciphering ends the text at a zero byte, so one cannot be carried.
    const std::string_view text = i_text.substr(0, i_text.find('\0'));
    if (text.size() > maxPlainTextLength) {
        io_out.clear();
        throw stringTooLongException();
    }

    const BlowFish cipher(m_keyStr, fixedIvLeft, fixedIvRight);
    std::string digits = bytesToHex(text);
    // Five characters make 10 digits, so 6 filler digits complete the second block and the result
    // is 3. The outer remainder turns 8 into 0 when the digits already fill their blocks.
    const std::size_t fillerDigitCount = (blockSize - digits.size() % blockSize) % blockSize;
    for (std::size_t i = 0; i < fillerDigitCount; ++i)
        digits += randomDigitChar();

    for (std::size_t pos = 0; pos < digits.size(); pos += blockSize) {
        std::array<std::uint8_t, blockSize> block{};
        for (std::size_t i = 0; i < blockSize; ++i)
            block[i] = static_cast<std::uint8_t>(digits[pos + i]);
        // One call for each block, so the chain starts anew every time, as it does in
        // decryptWordsBlock. Passing several blocks at once would change the output of the chained
        // modes.
        cipher.encryptBuffer(block, block, i_mode);
        if (i_form == formHex) {
            // Each half as the hex number of a word whose least significant byte comes first.
            for (const std::size_t index : {3, 2, 1, 0, 7, 6, 5, 4})
                io_out += byteToHex(block[index]);
        } else {
            io_out.append(reinterpret_cast<const char*>(block.data()), block.size());
        }
    }
    return static_cast<int>(fillerDigitCount / 2);
}

// i_in must not point into o_out, which is emptied first. Input that is too long throws to the
// caller, while a standard exception during deciphering is caught and leaves a fixed text.
void BlowFish::decryptHexToStr(std::string_view i_in, std::string& o_out, int i_padCount, int i_mode,
                               int i_form) const
{
    o_out.clear();
    if (m_keyStr.empty())
        return;
    if (i_in.size() > maxCipherTextLength)
        throw stringTooLongException();

    const BlowFish cipher(m_keyStr, fixedIvLeft, fixedIvRight);
    const bool isHex = i_form == formHex;
    const std::size_t step = isHex ? 2 * blockSize : blockSize;
    try {
        for (std::size_t pos = 0; pos + step <= i_in.size(); pos += step) {
            const std::string_view piece = i_in.substr(pos, step);
            const std::uint32_t word0 = isHex ? hexWord(piece.substr(0, 8)) : readLittleEndian(piece);
            const std::uint32_t word1 = isHex ? hexWord(piece.substr(8)) : readLittleEndian(piece.substr(4));
            const std::array<std::uint8_t, blockSize> digits = cipher.decryptWordsBlock(word0, word1, i_mode);
            const std::string bytes =
                hexToBytes(std::string_view(reinterpret_cast<const char*>(digits.data()), digits.size()));
            // Without a zero byte find gives npos, and all the bytes are appended.
            o_out.append(bytes, 0, bytes.find('\0'));
        }
        // Every block carries four characters; drop the filler at the end.
        const long long textLength =
            std::max(static_cast<long long>(i_in.size() / (step / 4)) - i_padCount, 0LL);
        // 32 hex digits with a pad count of 3 give 32 / 4 - 3 = 5 characters. The text is only
        // ever shortened: a zero byte may have left fewer characters, and resizing upwards would
        // add zero bytes.
        if (textLength < static_cast<long long>(o_out.size()))
            o_out.resize(static_cast<std::size_t>(textLength));
    } catch (const std::exception&) {
        o_out = "Unknown message";
    }
}
