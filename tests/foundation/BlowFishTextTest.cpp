#include "foundation/blowfish/BlowFish.h"

#include "foundation/Cp1252.h"
#include "foundation/OpenSslBlowFish.h"
#include "foundation/blowfish/BlowFishHex.h"
#include "foundation/blowfish/RandomDigitChar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace {

// A Windows-1252 key with an umlaut.
const std::string key = "Zandrel-Kalender_Schl\xFC" "ssel+42";

constexpr int modes[] = {BlowFish::modeEcb, BlowFish::modeCbc, BlowFish::modeCfb};
constexpr int forms[] = {BlowFish::formRaw, BlowFish::formHex};

// Any byte but zero, which ends a text.
std::string randomText(std::mt19937& io_rng, std::size_t i_length)
{
    std::uniform_int_distribution<int> byteDist(1, 255);
    std::string text(i_length, ' ');
    for (char& c : text)
        c = static_cast<char>(byteDist(io_rng));
    return text;
}

std::size_t blockBytes(int i_form)
{
    return i_form == BlowFish::formHex ? 16 : 8;
}

std::string decipher(const BlowFish& i_cipher, std::string_view i_in, int i_padCount, int i_mode, int i_form)
{
    std::string text = "old content";
    i_cipher.decryptHexToStr(i_in, text, i_padCount, i_mode, i_form);
    return text;
}

bool isUpperHex(std::string_view i_text)
{
    return std::all_of(i_text.begin(), i_text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

}  // namespace

// The vector given to the object plays no part in the text conversions: a second object with
// another one reads the same texts.
TEST(BlowFishText, RoundTripsInEveryModeAndForm)
{
    std::mt19937 rng(4711);
    const BlowFish cipher(key, 0x11111111, 0x22222222);
    const BlowFish reader(key, 0x33333333, 0x44444444);
    for (std::size_t length = 0; length <= 100; ++length) {
        const std::string text = randomText(rng, length);
        const int expectedPad = length % 4 == 0 ? 0 : 4 - static_cast<int>(length % 4);
        for (const int mode : modes) {
            for (const int form : forms) {
                SCOPED_TRACE(testing::Message() << "length " << length << ", mode " << mode << ", form " << form);
                std::string enciphered;
                const int pad = cipher.encryptStrToHex(text, enciphered, mode, form);
                EXPECT_EQ(pad, expectedPad);
                EXPECT_EQ(enciphered.size(), (length + 3) / 4 * blockBytes(form));
                if (form == BlowFish::formHex) {
                    EXPECT_TRUE(isUpperHex(enciphered));
                }
                EXPECT_EQ(decipher(cipher, enciphered, pad, mode, form), text);
                EXPECT_EQ(decipher(reader, enciphered, pad, mode, form), text);
            }
        }
    }
}

TEST(BlowFishText, FourCharactersMakeOneBlockAndFiveMakeTwo)
{
    const BlowFish cipher(key, 0, 0);
    std::string four;
    EXPECT_EQ(cipher.encryptStrToHex("Test", four, BlowFish::modeCbc, BlowFish::formRaw), 0);
    EXPECT_EQ(four.size(), 8u);
    std::string five;
    EXPECT_EQ(cipher.encryptStrToHex("Tests", five, BlowFish::modeCbc, BlowFish::formRaw), 3);
    EXPECT_EQ(five.size(), 16u);
    EXPECT_EQ(decipher(cipher, five, 3, BlowFish::modeCbc, BlowFish::formRaw), "Tests");
}

// The stored form checked against OpenSSL: the text's upper-case hex digits, eight at a time,
// each piece enciphered from the fixed vector; the hex form writes each half as a word whose
// least significant byte is the half's first byte.
TEST(BlowFishText, EncipheredFormIsTheHexDigitsEncipheredPieceByPiece)
{
    const BlowFish cipher(key, 0, 0);
    const OpenSslBlowFish reference(Bytes(key.begin(), key.end()), BlowFish::fixedIvLeft, BlowFish::fixedIvRight);
    const std::string text = "K\xE4lender\x80-\x01\xFF";  // 12 characters: 24 digits, no filler
    const std::string digits = bytesToHex(text);
    ASSERT_EQ(digits, "4BE46C656E646572802D01FF");
    for (const int mode : modes) {
        SCOPED_TRACE(mode);
        std::string expectedRaw;
        std::string expectedHex;
        for (std::size_t pos = 0; pos < digits.size(); pos += 8) {
            const Bytes block = reference.run(Bytes(digits.begin() + static_cast<long>(pos),
                                                    digits.begin() + static_cast<long>(pos) + 8),
                                              mode, BF_ENCRYPT);
            expectedRaw.append(block.begin(), block.end());
            for (const std::size_t index : {3, 2, 1, 0, 7, 6, 5, 4})
                expectedHex += byteToHex(block[index]);
        }
        std::string raw;
        EXPECT_EQ(cipher.encryptStrToHex(text, raw, mode, BlowFish::formRaw), 0);
        EXPECT_EQ(raw, expectedRaw);
        std::string hex;
        EXPECT_EQ(cipher.encryptStrToHex(text, hex, mode, BlowFish::formHex), 0);
        EXPECT_EQ(hex, expectedHex);
    }
}

// Every piece starts again from the vector, so equal pieces give equal blocks in every mode.
TEST(BlowFishText, EqualPiecesEncipherAlike)
{
    const BlowFish cipher(key, 0, 0);
    for (const int mode : modes) {
        std::string out;
        cipher.encryptStrToHex("abcdabcd", out, mode, BlowFish::formRaw);
        ASSERT_EQ(out.size(), 16u);
        EXPECT_EQ(out.substr(0, 8), out.substr(8, 8)) << mode;
    }
}

TEST(BlowFishText, RepeatedEncipheringDiffersAtMostInTheFilledLastBlock)
{
    const BlowFish cipher(key, 0, 0);
    const std::string twelve("Zwölf Zeiche"_w1252);  // no filler
    std::string withoutFiller;
    cipher.encryptStrToHex(twelve, withoutFiller, BlowFish::modeCbc, BlowFish::formRaw);

    const std::string_view filled = "Dreizehn Zeichen!";  // 17 characters, 3 filler bytes
    std::set<std::string> lastBlocks;
    std::string first;
    cipher.encryptStrToHex(filled, first, BlowFish::modeCbc, BlowFish::formRaw);
    for (int i = 0; i < 20; ++i) {
        std::string again;
        cipher.encryptStrToHex(twelve, again, BlowFish::modeCbc, BlowFish::formRaw);
        EXPECT_EQ(again, withoutFiller);

        std::string out;
        EXPECT_EQ(cipher.encryptStrToHex(filled, out, BlowFish::modeCbc, BlowFish::formRaw), 3);
        ASSERT_EQ(out.size(), 40u);
        EXPECT_EQ(out.substr(0, 32), first.substr(0, 32));
        lastBlocks.insert(out.substr(32));
        EXPECT_EQ(decipher(cipher, out, 3, BlowFish::modeCbc, BlowFish::formRaw), filled);
    }
    EXPECT_GT(lastBlocks.size(), 1u);
}

TEST(BlowFishText, EncipheredTextIsAppended)
{
    const BlowFish cipher(key, 0, 0);
    std::string out = "Kopf";
    const int pad = cipher.encryptStrToHex("Termin", out, BlowFish::modeCfb, BlowFish::formHex);
    ASSERT_EQ(out.substr(0, 4), "Kopf");
    EXPECT_EQ(decipher(cipher, std::string_view(out).substr(4), pad, BlowFish::modeCfb, BlowFish::formHex),
              "Termin");
}

// Deciphering ends a text at a zero byte, so enciphering stops there too.
TEST(BlowFishText, TextEndsAtItsFirstZeroCharacter)
{
    const BlowFish cipher(key, 0, 0);
    std::string out;
    const int pad =
        cipher.encryptStrToHex(std::string_view("abc\0defgh", 9), out, BlowFish::modeCbc, BlowFish::formRaw);
    EXPECT_EQ(pad, 1);
    EXPECT_EQ(out.size(), 8u);
    EXPECT_EQ(decipher(cipher, out, pad, BlowFish::modeCbc, BlowFish::formRaw), "abc");
}

TEST(BlowFishText, HexInputMayUseLowerCaseDigits)
{
    const BlowFish cipher(key, 0, 0);
    std::string hex;
    const int pad = cipher.encryptStrToHex("Geburtstag", hex, BlowFish::modeCbc, BlowFish::formHex);
    std::transform(hex.begin(), hex.end(), hex.begin(), [](char c) { return c >= 'A' && c <= 'F' ? c + 32 : c; });
    EXPECT_EQ(decipher(cipher, hex, pad, BlowFish::modeCbc, BlowFish::formHex), "Geburtstag");
}

TEST(BlowFishText, LengthLimits)
{
    const BlowFish cipher(key, 0, 0);
    std::string out = "alt";
    EXPECT_NO_THROW(cipher.encryptStrToHex(std::string(8191, 'x'), out, BlowFish::modeCbc, BlowFish::formRaw));
    EXPECT_EQ(out.size(), 3 + 2048 * 8u);
    out = "alt";
    EXPECT_THROW(cipher.encryptStrToHex(std::string(8192, 'x'), out, BlowFish::modeCbc, BlowFish::formRaw),
                 stringTooLongException);
    EXPECT_EQ(out, "");

    std::string text = "alt";
    EXPECT_NO_THROW(cipher.decryptHexToStr(std::string(16383, 'A'), text, 0, BlowFish::modeCbc, BlowFish::formHex));
    text = "alt";
    EXPECT_THROW(cipher.decryptHexToStr(std::string(16384, 'A'), text, 0, BlowFish::modeCbc, BlowFish::formRaw),
                 stringTooLongException);
    EXPECT_EQ(text, "");

    // The longest texts whose enciphered form fits the deciphering limit.
    std::mt19937 rng(3);
    for (const int form : forms) {
        const std::string longest = randomText(rng, form == BlowFish::formHex ? 4092 : 8188);
        std::string enciphered;
        const int pad = cipher.encryptStrToHex(longest, enciphered, BlowFish::modeCbc, form);
        EXPECT_LE(enciphered.size(), BlowFish::maxCipherTextLength);
        EXPECT_EQ(decipher(cipher, enciphered, pad, BlowFish::modeCbc, form), longest) << form;
    }
}

// Damaged or foreign input gives some text, never more than its blocks can carry.
TEST(BlowFishText, DamagedInputStaysWithinItsBlocks)
{
    std::mt19937 rng(99);
    std::uniform_int_distribution<std::size_t> lengthDist(0, 300);
    std::uniform_int_distribution<int> padDist(-2, 6);
    const BlowFish cipher(key, 0, 0);
    for (int round = 0; round < 100; ++round) {
        const std::size_t length = lengthDist(rng);
        const std::string junk = randomText(rng, length);
        for (const int form : forms) {
            for (const int mode : modes) {
                const std::string text = decipher(cipher, junk, padDist(rng), mode, form);
                EXPECT_LE(text.size(), length / (form == BlowFish::formHex ? 16 : 8) * 4);
            }
        }
    }
    std::string enciphered;
    cipher.encryptStrToHex("Geheim", enciphered, BlowFish::modeCbc, BlowFish::formRaw);
    EXPECT_NE(decipher(BlowFish("anderer Schl\xFCssel", 0, 0), enciphered, 2, BlowFish::modeCbc, BlowFish::formRaw),
              "Geheim");
    EXPECT_EQ(decipher(cipher, enciphered, 9, BlowFish::modeCbc, BlowFish::formRaw), "");
}

TEST(BlowFishHex, HelpersReadAndWriteUpperCaseDigits)
{
    EXPECT_EQ(byteToHex(0x00), "00");
    EXPECT_EQ(byteToHex(0x0A), "0A");
    EXPECT_EQ(byteToHex(0xAB), "AB");
    EXPECT_EQ(byteToHex(0xFF), "FF");
    EXPECT_EQ(bytesToHex(std::string_view("\x00\x7F\x80\xFF", 4)), "007F80FF");

    std::string allBytes;
    for (int byte = 0; byte < 256; ++byte)
        allBytes += static_cast<char>(byte);
    EXPECT_EQ(hexToBytes(bytesToHex(allBytes)), allBytes);

    // Reading stops at the first character that is not an upper-case digit.
    const struct {
        std::string_view digits;
        int value;
    } pairs[] = {{"1F", 0x1F}, {"F", 0x0F}, {"Fg", 0x0F}, {"ff", 0}, {"g1", 0}, {"", 0}, {"123", 0x12}};
    for (const auto& pair : pairs)
        EXPECT_EQ(hexPairToByte(pair.digits), pair.value) << pair.digits;
    EXPECT_EQ(hexToBytes("41424"), "AB");
}

TEST(BlowFishHex, RandomDigitCharGivesOneToNine)
{
    std::set<char> seen;
    for (int i = 0; i < 1000; ++i) {
        const char digit = randomDigitChar();
        ASSERT_GE(digit, '1');
        ASSERT_LE(digit, '9');
        seen.insert(digit);
    }
    EXPECT_EQ(seen.size(), 9u);
}
