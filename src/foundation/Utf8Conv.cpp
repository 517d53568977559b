#include "foundation/Utf8Conv.h"

#include "foundation/Cp1252.h"
#include "foundation/StandIns.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

constexpr char unmappableChar = '?';

}  // namespace

void appendUtf8(std::string& io_text, char32_t i_codePoint)
{
    if (i_codePoint < 0x80) {
        io_text += static_cast<char>(i_codePoint);
    } else if (i_codePoint < 0x800) {
        io_text += static_cast<char>(0xC0 | (i_codePoint >> 6));
        io_text += static_cast<char>(0x80 | (i_codePoint & 0x3F));
    } else if (i_codePoint < 0x10000) {
        io_text += static_cast<char>(0xE0 | (i_codePoint >> 12));
        io_text += static_cast<char>(0x80 | ((i_codePoint >> 6) & 0x3F));
        io_text += static_cast<char>(0x80 | (i_codePoint & 0x3F));
    } else {
        io_text += static_cast<char>(0xF0 | (i_codePoint >> 18));
        io_text += static_cast<char>(0x80 | ((i_codePoint >> 12) & 0x3F));
        io_text += static_cast<char>(0x80 | ((i_codePoint >> 6) & 0x3F));
        io_text += static_cast<char>(0x80 | (i_codePoint & 0x3F));
    }
}

namespace {

void appendCp1252AsUtf8(std::string_view i_text, std::string& io_utf8)
{
    for (std::size_t pos = 0; pos < i_text.size();) {
        std::size_t length = 0;
        if (i_text[pos] == standInMark) {
            if (const std::optional<std::string> bytes = charStandInAt(i_text, pos, length)) {
                io_utf8 += *bytes;
                pos += length;
                continue;
            }
        }
        appendUtf8(io_utf8, cp1252::toUnicode(static_cast<unsigned char>(i_text[pos++])));
    }
}

// Marks a character that has no visible form and goes without a trace.
constexpr char droppedChar = '\0';
// Marks a character without a close form, which a stand-in carries.
constexpr char noCloseForm = '\x01';

// The Windows-1252 byte of a character that Windows-1252 lacks but has a close form of; noCloseForm
// for any other.
char closeCp1252FormOf(char32_t i_codePoint)
{
    switch (i_codePoint) {
    case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2043': case U'\u2212': case U'\uFE63':
    case U'\uFF0D':
        return '-';
    case U'\u2015': case U'\u2E3A': case U'\u2E3B':
        return '\x97';  // em dash
    case U'\u2000': case U'\u2001': case U'\u2002': case U'\u2003': case U'\u2004': case U'\u2005':
    case U'\u2006': case U'\u2007': case U'\u2008': case U'\u2009': case U'\u200A': case U'\u202F':
    case U'\u205F': case U'\u3000':
        return ' ';
    case U'\u200B': case U'\u200C': case U'\u200D': case U'\u2060': case U'\uFEFF':
        return droppedChar;
    case U'\u201B': case U'\u275B':
        return '\x91';  // left single quotation mark
    case U'\u275C':
        return '\x92';  // right single quotation mark
    case U'\u201F': case U'\u275D': case U'\u301D':
        return '\x93';  // left double quotation mark
    case U'\u275E': case U'\u301E':
        return '\x94';  // right double quotation mark
    case U'\u2032': case U'\uFF07':
        return '\'';
    case U'\u2033': case U'\uFF02':
        return '"';
    case U'\u2024':
        return '.';
    case U'\u22EF':
        return '\x85';  // horizontal ellipsis
    default:
        return noCloseForm;
    }
}

// A base letter and a combining mark after it that Windows-1252 holds as one letter ("e" and
// U+0301 as "\xe9"): the letter's byte, else 0.
char composedCp1252Letter(char i_base, char32_t i_mark)
{
    struct Composition {
        char32_t mark;
        std::string_view bases;
        // The composed letters in Windows-1252, one for each base letter.
        std::string_view letters;
    };
    static constexpr Composition compositions[] = {
        {U'\u0300', "AEIOUaeiou", "\xc0\xc8\xcc\xd2\xd9\xe0\xe8\xec\xf2\xf9"},
        {U'\u0301', "AEIOUYaeiouy", "\xc1\xc9\xcd\xd3\xda\xdd\xe1\xe9\xed\xf3\xfa\xfd"},
        {U'\u0302', "AEIOUaeiou", "\xc2\xca\xce\xd4\xdb\xe2\xea\xee\xf4\xfb"},
        {U'\u0303', "ANOano", "\xc3\xd1\xd5\xe3\xf1\xf5"},
        {U'\u0308', "AEIOUYaeiouy", "\xc4\xcb\xcf\xd6\xdc\x9f\xe4\xeb\xef\xf6\xfc\xff"},
        {U'\u030A', "Aa", "\xc5\xe5"},
        {U'\u030C', "SZsz", "\x8a\x8e\x9a\x9e"},
        {U'\u0327', "Cc", "\xc7\xe7"},
    };
    for (const Composition& composition : compositions) {
        const std::size_t pos = composition.bases.find(i_base);
        if (composition.mark == i_mark && pos != std::string_view::npos)
            return composition.letters[pos];
    }
    return 0;
}

constexpr std::uint64_t asciiHighBits = 0x8080808080808080ULL;

// The next eight bytes from i_pos, and whether they are all ASCII.
bool readAsciiWord(std::string_view i_text, std::size_t i_pos, std::uint64_t& o_word)
{
    std::memcpy(&o_word, i_text.data() + i_pos, sizeof o_word);
    return (o_word & asciiHighBits) == 0;
}

// The end of the run of ASCII bytes that begins at i_pos, looked at eight bytes at a time.
std::size_t asciiRunEnd(std::string_view i_text, std::size_t i_pos)
{
    for (std::uint64_t word = 0; i_pos + sizeof word <= i_text.size() && readAsciiWord(i_text, i_pos, word);)
        i_pos += sizeof word;
    while (i_pos < i_text.size() && static_cast<unsigned char>(i_text[i_pos]) < 0x80)
        ++i_pos;
    return i_pos;
}

// The Windows-1252 bytes of one conversion, appended to a text. Room for as many bytes as the
// UTF-8 text has is made beforehand, which is all unless a stand-in is written: no other character
// takes more bytes in Windows-1252 than in UTF-8.
class Cp1252Out {
public:
    Cp1252Out(std::string& io_text, std::size_t i_inputSize)
        : text(io_text), start(io_text.size()), next(io_text.size())
    {
        text.resize(start + i_inputSize + sizeof(std::uint64_t));
    }
    Cp1252Out(const Cp1252Out&) = delete;
    Cp1252Out& operator=(const Cp1252Out&) = delete;
    ~Cp1252Out() { text.resize(next); }

    void put(char i_byte)
    {
        makeRoom(1);
        text[next++] = i_byte;
    }
    void putStandIn(std::string_view i_utf8)
    {
        standIn.clear();
        appendStandIn(standIn, i_utf8);
        makeRoom(standIn.size());
        std::memcpy(text.data() + next, standIn.data(), standIn.size());
        next += standIn.size();
    }
    // Copies the run of ASCII bytes at i_pos, the same in both, and gives the position after it.
    std::size_t copyAsciiRun(std::string_view i_text, std::size_t i_pos)
    {
        for (std::uint64_t word = 0; i_pos + sizeof word <= i_text.size();) {
            const bool isAscii = readAsciiWord(i_text, i_pos, word);
            makeRoom(sizeof word);
            // All eight go in; those from the first non-ASCII byte on are written over later.
            std::memcpy(text.data() + next, &word, sizeof word);
            if (!isAscii && std::endian::native == std::endian::little) {
                const auto numAscii = static_cast<std::size_t>(std::countr_zero(word & asciiHighBits) / 8);
                next += numAscii;
                return i_pos + numAscii;
            }
            if (!isAscii)
                break;
            next += sizeof word;
            i_pos += sizeof word;
        }
        while (i_pos < i_text.size() && static_cast<unsigned char>(i_text[i_pos]) < 0x80)
            put(i_text[i_pos++]);
        return i_pos;
    }
    // The byte written last by this conversion; null when none was.
    char* last() { return next == start ? nullptr : text.data() + next - 1; }

private:
    void makeRoom(std::size_t i_numBytes)
    {
        if (next + i_numBytes > text.size())
            text.resize(std::max(2 * text.size(), next + i_numBytes));
    }

    std::string& text;
    std::size_t start;
    std::size_t next;
    // The stand-in being written, its room kept for the next.
    std::string standIn;
};

// The Latin-1 character (U+00A0 to U+00FF: umlauts, sharp s, accented letters) whose two-byte
// sequence begins at i_pos, the same code in Windows-1252; 0 for any other.
char latin1CharAt(std::string_view i_text, std::size_t i_pos)
{
    const auto lead = static_cast<unsigned char>(i_text[i_pos]);
    if ((lead != 0xC2 && lead != 0xC3) || i_pos + 1 == i_text.size())
        return 0;
    const auto trail = static_cast<unsigned char>(i_text[i_pos + 1]);
    const unsigned codePoint = ((lead & 0x1FU) << 6) | (trail & 0x3FU);
    return (trail & 0xC0) == 0x80 && codePoint >= 0xA0 ? static_cast<char>(codePoint) : 0;
}

// Every UTF-8 character of the text through i_append, appended to io_text; a byte that begins no
// well-formed sequence is kept as the Windows-1252 character it is.
template <typename Append>
void appendUtf8AsCp1252(std::string_view i_text, std::string& io_text, Append i_append)
{
    Cp1252Out out(io_text, i_text.size());
    std::size_t pos = 0;
    while ((pos = out.copyAsciiRun(i_text, pos)) < i_text.size()) {
        // The common case first: Windows-1252 holds every Latin-1 character.
        if (const char latin1 = latin1CharAt(i_text, pos); latin1 != 0) {
            out.put(latin1);
            pos += 2;
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(i_text, pos, codePoint);
        if (length == 0) {
            out.put(i_text[pos++]);
            continue;
        }
        i_append(out, codePoint, i_text.substr(pos, length));
        pos += length;
    }
}

template <typename Append>
std::string utf8ToCp1252Each(std::string_view i_text, Append i_append)
{
    std::string text;
    appendUtf8AsCp1252(i_text, text, i_append);
    return text;
}

// A character as utf8ToCp1252Plain takes it: its UTF-8 bytes in i_utf8.
void putPlainCp1252(Cp1252Out& io_out, char32_t i_codePoint, std::string_view i_utf8)
{
    if (const int byte = cp1252::fromUnicode(i_codePoint); byte >= 0)
        io_out.put(static_cast<char>(byte));
    else
        io_out.putStandIn(i_utf8);
}

// A character as utf8ToCp1252Nearest takes it.
void putNearestCp1252(Cp1252Out& io_out, char32_t i_codePoint, std::string_view i_utf8)
{
    if (const int byte = cp1252::fromUnicode(i_codePoint); byte >= 0) {
        io_out.put(static_cast<char>(byte));
        return;
    }
    // A letter written as base and mark ("e" and U+0301) that Windows-1252 has as one.
    if (char* const base = io_out.last(); base != nullptr) {
        if (const char letter = composedCp1252Letter(*base, i_codePoint); letter != 0) {
            *base = letter;
            return;
        }
    }
    const char closeForm = closeCp1252FormOf(i_codePoint);
    if (closeForm == noCloseForm)
        io_out.putStandIn(i_utf8);
    else if (closeForm != droppedChar)
        io_out.put(closeForm);
}

bool isHighSurrogate(char16_t i_unit)
{
    return i_unit >= 0xD800 && i_unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t i_unit)
{
    return i_unit >= 0xDC00 && i_unit <= 0xDFFF;
}

}  // namespace

std::string cp1252ToUtf8Plain(std::string_view i_text)
{
    std::string utf8;
    utf8.reserve(i_text.size());
    if (holdsStandIn(i_text)) {
        appendCp1252AsUtf8(i_text, utf8);
        return utf8;
    }
    for (const char c : i_text)
        appendUtf8(utf8, cp1252::toUnicode(static_cast<unsigned char>(c)));
    return utf8;
}

std::string utf8ToCp1252Plain(std::string_view i_text)
{
    return utf8ToCp1252Each(i_text, putPlainCp1252);
}

std::string utf8ToCp1252Nearest(std::string_view i_text)
{
    return utf8ToCp1252Each(i_text, putNearestCp1252);
}

std::string_view utf8ToCp1252Nearest(std::string_view i_text, std::string& io_buffer)
{
    if (asciiRunEnd(i_text, 0) == i_text.size())
        return i_text;
    io_buffer.clear();
    appendUtf8AsCp1252(i_text, io_buffer, putNearestCp1252);
    return io_buffer;
}

std::optional<std::string> utf8ToCp1252Strict(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    std::size_t pos = 0;
    while (pos < i_text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(i_text, pos, codePoint);
        const int byte = length == 0 ? -1 : cp1252::fromUnicode(codePoint);
        if (byte < 0)
            return std::nullopt;
        text += static_cast<char>(byte);
        pos += length;
    }
    return text;
}

bool isWellFormedUtf8(std::string_view i_text)
{
    std::size_t pos = 0;
    while (pos < i_text.size()) {
        char32_t codePoint = 0;
        const std::size_t length = cp1252::decodeUtf8At(i_text, pos, codePoint);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string cp1252ToUtf8(std::string_view i_text)
{
    std::string utf8;
    utf8.reserve(i_text.size());
    std::size_t start = 0;
    for (std::size_t comma = i_text.find(','); comma != std::string_view::npos; comma = i_text.find(',', start)) {
        utf8 += cp1252ToUtf8Plain(i_text.substr(start, comma - start));
        utf8 += "\\,";
        start = comma + 1;
    }
    utf8 += cp1252ToUtf8Plain(i_text.substr(start));
    return utf8;
}

std::string utf8ToCp1252(std::string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    std::size_t start = 0;
    for (std::size_t escape = i_text.find("\\,"); escape != std::string_view::npos;
         escape = i_text.find("\\,", start)) {
        appendUtf8AsCp1252(i_text.substr(start, escape - start), text, putPlainCp1252);
        text += ',';
        start = escape + 2;
    }
    appendUtf8AsCp1252(i_text.substr(start), text, putPlainCp1252);
    return text;
}

std::u16string narrowToWideStr(std::string_view i_text)
{
    std::u16string wide;
    wide.reserve(i_text.size());
    if (!holdsStandIn(i_text)) {
        for (const char c : i_text)
            wide += static_cast<char16_t>(cp1252::toUnicode(static_cast<unsigned char>(c)));
        return wide;
    }
    const std::string utf8 = cp1252ToUtf8Plain(i_text);
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t codePoint = 0;
        pos += cp1252::decodeUtf8At(utf8, pos, codePoint);
        if (codePoint < 0x10000) {
            wide += static_cast<char16_t>(codePoint);
        } else {
            wide += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
            wide += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        }
    }
    return wide;
}

std::string wideToNarrowStr(std::u16string_view i_text)
{
    std::string text;
    text.reserve(i_text.size());
    std::string utf8;
    for (std::size_t pos = 0; pos < i_text.size(); ++pos) {
        char32_t codePoint = i_text[pos];
        if (isHighSurrogate(i_text[pos]) && pos + 1 < i_text.size() && isLowSurrogate(i_text[pos + 1])) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (i_text[pos + 1] - 0xDC00);
            ++pos;
        } else if (isHighSurrogate(i_text[pos]) || isLowSurrogate(i_text[pos])) {
            // A broken pair has no character to carry.
            text += unmappableChar;
            continue;
        }
        if (const int byte = cp1252::fromUnicode(codePoint); byte >= 0) {
            text += static_cast<char>(byte);
            continue;
        }
        utf8.clear();
        appendUtf8(utf8, codePoint);
        appendStandIn(text, utf8);
    }
    return text;
}
