#include "foundation/TextCase.h"

#include "foundation/StandIns.h"

#include <algorithm>
#include <array>

namespace {

constexpr unsigned char byteOf(char i_char)
{
    return static_cast<unsigned char>(i_char);
}

bool isAsciiLower(unsigned char i_byte)
{
    return i_byte >= 'a' && i_byte <= 'z';
}

bool isAsciiUpper(unsigned char i_byte)
{
    return i_byte >= 'A' && i_byte <= 'Z';
}

// In Windows-1252 as in Latin-1 the upper-case letter of 0xE0..0xFE lies 0x20 below.
constexpr int latinCaseOffset = 0x20;

template <std::size_t N>
bool isOneOf(unsigned char i_byte, const std::array<unsigned char, N>& i_bytes)
{
    return std::find(i_bytes.begin(), i_bytes.end(), i_byte) != i_bytes.end();
}

// ä ö ü and their capitals.
constexpr std::array<unsigned char, 3> germanLowerUmlauts{0xE4, 0xF6, 0xFC};
constexpr std::array<unsigned char, 3> germanUpperUmlauts{0xC4, 0xD6, 0xDC};
// à â ç è é ê and their capitals.
constexpr std::array<unsigned char, 6> frenchLowerAccents{0xE0, 0xE2, 0xE7, 0xE8, 0xE9, 0xEA};
constexpr std::array<unsigned char, 6> frenchUpperAccents{0xC0, 0xC2, 0xC7, 0xC8, 0xC9, 0xCA};
// Š Œ Ž Ÿ, the capitals of Windows-1252 outside A..Z and À..Þ.
constexpr std::array<unsigned char, 4> extraUpperLetters{0x8A, 0x8C, 0x8E, 0x9F};

char raise(unsigned char i_byte)
{
    return static_cast<char>(i_byte - latinCaseOffset);
}

char lower(unsigned char i_byte)
{
    return static_cast<char>(i_byte + latinCaseOffset);
}

// Maps every character of the text but the stand-ins, whose digits are no letters of it.
void mapOutsideStandIns(std::string& io_text, CharMapFn i_map)
{
    if (!holdsStandIn(io_text)) {
        std::transform(io_text.begin(), io_text.end(), io_text.begin(), i_map);
        return;
    }
    for (std::size_t pos = 0; pos < io_text.size();) {
        const std::size_t end = charEndAt(io_text, pos);
        if (end == pos + 1)
            io_text[pos] = i_map(io_text[pos]);
        pos = end;
    }
}

}  // namespace

char toUpperGermanChar(char i_char)
{
    const unsigned char byte = byteOf(i_char);
    return isAsciiLower(byte) || isOneOf(byte, germanLowerUmlauts) ? raise(byte) : i_char;
}

char toLowerGermanChar(char i_char)
{
    const unsigned char byte = byteOf(i_char);
    return isAsciiUpper(byte) || isOneOf(byte, germanUpperUmlauts) ? lower(byte) : i_char;
}

char toUpperAsciiChar(char i_char)
{
    const unsigned char byte = byteOf(i_char);
    return isAsciiLower(byte) ? raise(byte) : i_char;
}

char toLowerAsciiChar(char i_char)
{
    const unsigned char byte = byteOf(i_char);
    return isAsciiUpper(byte) ? lower(byte) : i_char;
}

char toUpperFrenchChar(char i_char)
{
    const unsigned char byte = byteOf(i_char);
    return isAsciiLower(byte) || isOneOf(byte, frenchLowerAccents) ? raise(byte) : i_char;
}

char toLowerFrenchChar(char i_char)
{
    const unsigned char byte = byteOf(i_char);
    return isAsciiUpper(byte) || isOneOf(byte, frenchUpperAccents) ? lower(byte) : i_char;
}

// Set before start-up chooses, so that a case operation called early still works.
CharMapFn toUpperCharFn = toUpperGermanChar;
CharMapFn toLowerCharFn = toLowerGermanChar;

void chooseCharMaps(int i_languageIdx)
{
    constexpr int englishLanguageIdx = 1;
    if (i_languageIdx == englishLanguageIdx) {
        toUpperCharFn = toUpperAsciiChar;
        toLowerCharFn = toLowerAsciiChar;
    } else {
        toUpperCharFn = toUpperGermanChar;
        toLowerCharFn = toLowerGermanChar;
    }
}

std::string toLowerStr(std::string_view i_text)
{
    std::string text(i_text);
    makeLowerInPlace(text);
    return text;
}

std::string toUpperStr(std::string_view i_text)
{
    std::string text(i_text);
    makeUpperInPlace(text);
    return text;
}

void makeLowerInPlace(std::string& io_text)
{
    mapOutsideStandIns(io_text, toLowerCharFn);
}

void makeUpperInPlace(std::string& io_text)
{
    mapOutsideStandIns(io_text, toUpperCharFn);
}

void lowerFirstChar(std::string& io_text)
{
    if (!io_text.empty())
        io_text.front() = toLowerCharFn(io_text.front());
}

void upperFirstChar(std::string& io_text)
{
    if (!io_text.empty())
        io_text.front() = toUpperCharFn(io_text.front());
}

bool equalsLowerCaseOf(std::string_view i_text, std::string_view i_other)
{
    return i_text.size() == i_other.size() &&
           std::equal(i_text.begin(), i_text.end(), i_other.begin(),
                      [](char a, char b) { return a == toLowerCharFn(b); });
}

int countUpperCaseChars(std::string_view i_text)
{
    return static_cast<int>(std::count_if(i_text.begin(), i_text.end(), [](char c) {
        const unsigned char byte = byteOf(c);
        constexpr unsigned char multiplicationSign = 0xD7;
        return isAsciiUpper(byte) || isOneOf(byte, extraUpperLetters) ||
               (byte >= 0xC0 && byte <= 0xDE && byte != multiplicationSign);
    }));
}
