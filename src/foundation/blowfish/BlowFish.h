#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

// Thrown by the text conversions of BlowFish when a text is longer than they take.
class stringTooLongException : public std::exception {
public:
    const char* what() const noexcept override { return "string too long"; }
};

// The Blowfish block cipher (64-bit blocks, 16 rounds, keys of 1 to 56 bytes), its buffer
// operations in three chaining modes, and the text conversions that encipher a text into raw
// bytes or hexadecimal digits and back.
//
// A block is two 32-bit halves; as bytes, 0-3 form the left half and 4-7 the right half, each
// most significant byte first. In CBC and CFB every call starts again from the initialisation
// vector given to the constructor. The object is not changed by enciphering or deciphering, so
// several threads may use one object at once.
class BlowFish {
public:
    // The mode argument of the buffer operations; any other value means ECB.
    static constexpr int modeEcb = 0;
    static constexpr int modeCbc = 1;
    static constexpr int modeCfb = 2;  // 64-bit feedback

    // The form of the enciphered side of the text conversions.
    static constexpr int formRaw = 0;  // 8 bytes per block
    static constexpr int formHex = 1;  // 16 upper-case hex digits per block

    // The initialisation vector of the text conversions, and of the text store's cipher.
    static constexpr std::uint32_t fixedIvLeft = 0x5A3C96E1;
    static constexpr std::uint32_t fixedIvRight = 0x0F4B87D2;

    static constexpr std::size_t maxKeyLength = 56;         // longer keys are cut to this
    static constexpr std::size_t maxPlainTextLength = 8191;  // characters that encryptStrToHex takes
    static constexpr std::size_t maxCipherTextLength = 16383;  // bytes or digits that decryptHexToStr takes

    // The key must not be empty.
    BlowFish(std::string_view i_key, std::uint32_t i_ivLeft, std::uint32_t i_ivRight);

    // Key schedule from the first at most 56 bytes of the key; an empty key is a programming error.
    void setKey(std::string_view i_key);

    void encryptBlock(std::uint32_t& io_left, std::uint32_t& io_right) const;
    void decryptBlock(std::uint32_t& io_left, std::uint32_t& io_right) const;

    // Process all of the input, block by block in input order, into the output, which may be the
    // same memory. The input length must be a non-zero multiple of 8 and the output at least as
    // long; otherwise std::length_error is thrown and nothing is written.
    void encryptBuffer(std::span<const std::uint8_t> i_in, std::span<std::uint8_t> o_out, int i_mode) const;
    void decryptBuffer(std::span<const std::uint8_t> i_in, std::span<std::uint8_t> o_out, int i_mode) const;

    // Deciphers the one block whose bytes 0-3 are i_word0's and 4-7 are i_word1's, each word's
    // least significant byte first.
    std::array<std::uint8_t, 8> decryptWordsBlock(std::uint32_t i_word0, std::uint32_t i_word1, int i_mode) const;

    // Enciphers the text (up to its first zero character, if any) with this key and the fixed
    // vector, and appends the result in form i_form to io_out. The text's hex digits are taken
    // eight at a time, each piece enciphered on its own; the last piece is filled up with random
    // digits. Returns the number of filler bytes (0-3) that decryptHexToStr must drop.
    // With an empty key io_out becomes empty and the result is 0. A text longer than
    // maxPlainTextLength empties io_out and throws stringTooLongException.
    int encryptStrToHex(std::string_view i_text, std::string& io_out, int i_mode, int i_form) const;

    // The reverse of encryptStrToHex: o_out receives the deciphered text. Input longer than
    // maxCipherTextLength empties o_out and throws stringTooLongException.
    void decryptHexToStr(std::string_view i_in, std::string& o_out, int i_padCount, int i_mode, int i_form) const;

private:
    std::uint32_t roundFunction(std::uint32_t i_x) const;

    std::uint32_t m_ivLeft;
    std::uint32_t m_ivRight;
    std::array<std::uint32_t, 18> m_p{};
    std::array<std::array<std::uint32_t, 256>, 4> m_s{};
    std::string m_keyStr;  // the key as used: its first at most 56 bytes
};
