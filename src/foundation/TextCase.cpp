#include "foundation/TextCase.h"

#include "foundation/Cp1252.h"
#include "foundation/StandIns.h"
#include "foundation/Utf8Conv.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace {

// Where char is signed, "ä" (0xE4) is negative: it would match no entry of the byte arrays and
// would index a table before its start.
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

// Does not check its argument, so callers test the byte first. "ä" goes from 0xE4 to 0xC4, but "ÿ"
// (0xFF) would become "ß" (0xDF), so a byte belongs in the lower-case arrays only if its capital
// lies exactly 0x20 below.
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

// The folded byte of each Windows-1252 byte; one whose folded form Windows-1252 lacks ("µ") keeps
// its own.
const std::array<char, 256>& foldedCp1252Bytes()
{
    // Built on the first call, once even if several threads arrive together, and only read
    // afterwards.
    static const std::array<char, 256> folded = [] {
        std::array<char, 256> bytes{};
        for (std::size_t byte = 0; byte < bytes.size(); ++byte) {
            const char32_t codePoint = cp1252::toUnicode(static_cast<unsigned char>(byte));
            // "É" goes from 0xC9 through U+00C9 and U+00E9 to 0xE9.
            const int foldedByte = cp1252::fromUnicode(QChar::toCaseFolded(codePoint));
            bytes[byte] = static_cast<char>(foldedByte >= 0 ? foldedByte : static_cast<int>(byte));
        }
        return bytes;
    }();
    return folded;
}

// The stand-in of the folded form of the character that i_utf8 holds; none when folding leaves
// it, or would turn it into a character of another length or one Windows-1252 has.
std::optional<std::string> foldedStandIn(std::string_view i_utf8)
{
    char32_t codePoint = 0;
    // The result needs no check: charStandInAt hands out only bytes that decode as exactly one
    // character.
    cp1252::decodeUtf8At(i_utf8, 0, codePoint);
    const char32_t folded = QChar::toCaseFolded(codePoint);
    if (folded == codePoint || cp1252::fromUnicode(folded) >= 0)
        return std::nullopt;
    std::string foldedUtf8;
    appendUtf8(foldedUtf8, folded);
    if (foldedUtf8.size() != i_utf8.size())
        return std::nullopt;
    std::string standIn;
    appendStandIn(standIn, foldedUtf8);
    return standIn;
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

// Sets two plain globals one after the other, so no other thread may be in a case operation
// meanwhile.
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
    // The sizes are compared first because std::equal reads as many bytes of i_other as i_text
    // has.
    return i_text.size() == i_other.size() &&
           std::equal(i_text.begin(), i_text.end(), i_other.begin(),
                      [](char a, char b) { return a == toLowerCharFn(b); });
}

std::string caseFoldedStr(std::string_view i_text)
{
    std::string text(i_text);
    foldCaseInPlace(text);
    return text;
}

void foldCaseInPlace(std::string& io_text)
{
    const std::array<char, 256>& foldedBytes = foldedCp1252Bytes();
    for (std::size_t pos = 0; pos < io_text.size();) {
        std::size_t length = 0;
        const std::optional<std::string> carried =
            io_text[pos] == standInMark ? charStandInAt(io_text, pos, length) : std::nullopt;
        // length is still 0 here, so the single byte advances pos by itself.
        if (!carried) {
            io_text[pos] = foldedBytes[static_cast<unsigned char>(io_text[pos])];
            ++pos;
            continue;
        }
        if (const std::optional<std::string> folded = foldedStandIn(*carried))
            io_text.replace(pos, length, *folded);
        pos += length;
    }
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
