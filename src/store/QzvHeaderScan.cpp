#include "store/QzvHeaderScan.h"

#include "foundation/CheckedFileWrite.h"
#include "foundation/FileSystemNames.h"
#include "foundation/NumConv.h"
#include "foundation/TextLineCursor.h"
#include "foundation/UsrError.h"

#include <optional>

#include <string.h>

int fileProgVersionNum = -1;

namespace {

constexpr std::string_view versionKey = "\"PRGVERS\":\"";
constexpr std::string_view versionEnd = "\",\"PRGDATE\"";
constexpr std::string_view countKey = "NUM_FILE_EVENTS";
// The count's value starts after NUM_FILE_EVENTS":" and ends before "}.
constexpr std::size_t countValueOffset = countKey.size() + 3;
constexpr std::string_view countEnd = "\"}";

// Where a text of a line occurs next in the file. The texts the scan looks for in every line are
// rare, so each is searched for in the rest of the file at once rather than line by line; the
// C library's search skips ahead far faster than a search that stops at every quotation mark.
class NextOccurrence {
public:
    NextOccurrence(std::string_view i_bytes, std::string_view i_text) : bytes(i_bytes), text(i_text) {}

    // Its first position in the line that spans [i_lineBegin, i_lineEnd) of the file, counted from
    // the line's start; npos when the line does not hold it. Lines are asked for in file order.
    std::size_t inLine(std::size_t i_lineBegin, std::size_t i_lineEnd)
    {
        if (!searched || next < i_lineBegin) {
            searched = true;
            const void* found = ::memmem(bytes.data() + i_lineBegin, bytes.size() - i_lineBegin, text.data(), text.size());
            next = found == nullptr ? std::string_view::npos
                                    : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        }
        return next != std::string_view::npos && next + text.size() <= i_lineEnd ? next - i_lineBegin
                                                                                  : std::string_view::npos;
    }

private:
    std::string_view bytes;
    std::string_view text;
    // The first position at or after the last search's start; npos once the rest holds none.
    std::size_t next = std::string_view::npos;
    bool searched = false;
};

// The number of a text of digits only; nothing for an empty text and one beyond 32 bits.
std::optional<unsigned> digitsValue(std::string_view i_digits)
{
    if (i_digits.empty() || !isAllDigits(i_digits))
        return std::nullopt;
    try {
        return decStrToUint(i_digits);
    } catch (const UsrError&) {
        return std::nullopt;
    }
}

// The version after the key at i_keyPos, up to the date key or the line's end, without its dots.
std::optional<int> readVersion(std::string_view i_line, std::size_t i_keyPos)
{
    std::string_view value = i_line.substr(i_keyPos + versionKey.size());
    value = value.substr(0, value.find(versionEnd));
    std::string digits;
    for (const char c : value) {
        if (c != '.')
            digits += c;
    }
    const std::optional<unsigned> number = digitsValue(digits);
    if (digits.size() < 4 || digits.size() > 8 || !number)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<unsigned> readDeclaredCount(std::string_view i_line, std::size_t i_keyPos)
{
    const std::size_t start = i_keyPos + countValueOffset;
    const std::size_t end = start <= i_line.size() ? i_line.find(countEnd, start) : std::string_view::npos;
    if (end == std::string_view::npos)
        return std::nullopt;
    return digitsValue(i_line.substr(start, end - start));
}

// The scan's state while it goes through the lines of the file's bytes.
class LineScan {
public:
    LineScan(std::string_view i_bytes, unsigned& o_declared, unsigned& o_counted)
        : bytes(i_bytes), declared(o_declared), counted(o_counted)
    {
        counted = 0;
    }

    // False when the line holds a version or a count that the scan refuses.
    bool examine(std::size_t i_lineBegin, std::size_t i_lineEnd)
    {
        const std::string_view line = bytes.substr(i_lineBegin, i_lineEnd - i_lineBegin);
        if (const std::size_t pos = versionKeys.inLine(i_lineBegin, i_lineEnd); pos != std::string_view::npos) {
            const std::optional<int> version = readVersion(line, pos);
            if (!version)
                return false;
            fileProgVersionNum = *version;
        }
        if (const std::size_t pos = countKeys.inLine(i_lineBegin, i_lineEnd); pos != std::string_view::npos) {
            const std::optional<unsigned> count = readDeclaredCount(line, pos);
            if (!count)
                return false;
            declared = *count;
        }
        if (line.find("DTSTART") != std::string_view::npos) {
            ++counted;
            inEventBlock = true;
            return true;
        }
        if (inEventBlock && line.find_first_of("]}") != std::string_view::npos)
            ++closingLines;
        return true;
    }

    bool passed() const { return counted == declared && closingLines == 2; }

private:
    std::string_view bytes;
    NextOccurrence versionKeys{bytes, versionKey};
    NextOccurrence countKeys{bytes, countKey};
    unsigned& declared;
    unsigned& counted;
    bool inEventBlock = false;
    int closingLines = 0;
};

}  // namespace

bool scanQzvFileBytes(std::string_view i_bytes, unsigned& o_declared, unsigned& o_counted)
{
    LineScan scan(i_bytes, o_declared, o_counted);
    TextLineCursor lines(i_bytes);
    std::string_view line;
    for (int lineNum = 0; lineNum < maxScannedLines && lines.next(line); ++lineNum) {
        const auto lineBegin = static_cast<std::size_t>(line.data() - i_bytes.data());
        if (!line.empty() && !scan.examine(lineBegin, lineBegin + line.size()))
            return false;
    }
    return scan.passed();
}

bool scanQzvFileHeader(const std::string& i_path, unsigned& o_declared, unsigned& o_counted)
{
    o_counted = 0;
    const std::optional<FileBytes> bytes = readWholeFile(toFsPath(i_path));
    return bytes && scanQzvFileBytes(*bytes, o_declared, o_counted);
}
