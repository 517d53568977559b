#include "foundation/TextSearch.h"

#include "foundation/Cp1252.h"
#include "foundation/StandIns.h"
#include "foundation/TextCase.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

int positionOf(std::size_t i_pos)
{
    return i_pos == std::string_view::npos ? -1 : static_cast<int>(i_pos);
}

struct AsciiSpelling {
    std::string_view umlaut;
    std::string_view ascii;
};

// Each umlaut is a single byte in Windows-1252, so comparing its first byte compares the whole
// letter.
constexpr AsciiSpelling asciiSpellings[] = {
    {"Ä"_w1252, "Ae"}, {"Ö"_w1252, "Oe"}, {"Ü"_w1252, "Ue"}, {"ß"_w1252, "ss"},
    {"ä"_w1252, "ae"}, {"ö"_w1252, "oe"}, {"ü"_w1252, "ue"},
};

}  // namespace

std::size_t findWholeChars(std::string_view i_text, std::string_view i_term, std::size_t i_start)
{
    std::size_t pos = i_text.find(i_term, i_start);
    if (!holdsStandIn(i_text))
        return pos;
    while (pos != std::string_view::npos &&
           (!isCharBoundary(i_text, pos) || !isCharBoundary(i_text, pos + i_term.size())))
        pos = i_text.find(i_term, pos + 1);
    return pos;
}

bool containsIgnoreCase(std::string_view i_text, std::string_view i_term)
{
    return findIgnoreCase(i_text, i_term, 0) >= 0;
}

int findIgnoreCase(std::string_view i_text, std::string_view i_term, std::size_t i_start)
{
    if (i_start > i_text.size())
        return -1;
    // The position found in the folded text is given back as one in i_text, and i_start is used
    // the other way round, so folding must keep every character at its place.
    return positionOf(findWholeChars(caseFoldedStr(i_text), caseFoldedStr(i_term), i_start));
}

int findMaybeIgnoreCase(std::string_view i_text, std::string_view i_term, std::size_t i_start,
                        bool i_caseSensitive)
{
    if (!i_caseSensitive)
        return findIgnoreCase(i_text, i_term, i_start);
    if (i_start > i_text.size())
        return -1;
    return positionOf(findWholeChars(i_text, i_term, i_start));
}

int countOccurrences(std::string_view i_text, std::string_view i_term, bool i_caseSensitive)
{
    // An empty term would match without moving the position on, and the loop below would never
    // end.
    if (i_term.empty())
        return 0;
    // The folded copies are named variables because the views below point into them. When case
    // counts they stay empty and the views look at the caller's texts directly.
    const std::string foldedText = i_caseSensitive ? std::string() : caseFoldedStr(i_text);
    const std::string foldedTerm = i_caseSensitive ? std::string() : caseFoldedStr(i_term);
    const std::string_view text = i_caseSensitive ? i_text : std::string_view(foldedText);
    const std::string_view term = i_caseSensitive ? i_term : std::string_view(foldedTerm);
    int count = 0;
    // Going on behind the match keeps matches apart: "aa" is counted twice in "aaaa".
    for (std::size_t pos = findWholeChars(text, term, 0); pos != std::string_view::npos;
         pos = findWholeChars(text, term, pos + term.size()))
        ++count;
    return count;
}

bool hasLineBreak(std::string_view i_text)
{
    return i_text.find('\n') != std::string_view::npos;
}

bool hasDoubleQuote(std::string_view i_text)
{
    return i_text.find('"') != std::string_view::npos;
}

bool cstrHasChar(std::string_view i_text, char i_char)
{
    return i_text.find(i_char) != std::string_view::npos;
}

int cstrCountChar(std::string_view i_text, char i_char)
{
    // Sixteen bytes at a time, each lane of the sum counting up to 255 matches before it is added
    // up: the line ends of a file of many megabytes are counted at the speed of memory.
    using Lanes = unsigned char __attribute__((vector_size(16)));
    constexpr std::size_t laneCount = sizeof(Lanes);
    // A lane is one byte, so a 256th match would wrap it to 0 and lose the count.
    constexpr std::size_t maxRoundsPerSum = 255;
    Lanes wanted;
    for (std::size_t lane = 0; lane < laneCount; ++lane)
        wanted[lane] = static_cast<unsigned char>(i_char);
    std::size_t count = 0;
    std::size_t pos = 0;
    while (i_text.size() - pos >= laneCount) {
        Lanes sums{};
        // Ends the round at a whole number of blocks, at most 255. For 10000 bytes, which are 625
        // blocks, the rounds take 4080, 4080 and 1840 bytes.
        const std::size_t end = pos + std::min((i_text.size() - pos) / laneCount, maxRoundsPerSum) * laneCount;
        for (; pos < end; pos += laneCount) {
            Lanes bytes;
            // Copied because the text may start at any address, while a vector read in place would
            // have to be aligned.
            std::memcpy(&bytes, i_text.data() + pos, laneCount);
            // A match compares as all bits set, that is minus one.
            sums -= reinterpret_cast<Lanes>(bytes == wanted);
        }
        for (std::size_t lane = 0; lane < laneCount; ++lane)
            count += sums[lane];
    }
    // Counts the fewer than sixteen bytes left over, which is the whole text when it is short.
    count += static_cast<std::size_t>(std::count(i_text.begin() + static_cast<std::ptrdiff_t>(pos), i_text.end(), i_char));
    return static_cast<int>(count);
}

bool replaceFirstOccurrence(std::string& io_text, std::string_view i_term, std::string_view i_replacement)
{
    // An empty term is found at 0, so the replacement is then put in front of the text.
    const std::size_t pos = io_text.find(i_term);
    if (pos == std::string::npos)
        return false;
    io_text.replace(pos, i_term.size(), i_replacement);
    return true;
}

void eraseFirstOccurrence(std::string& io_text, std::string i_term)
{
    const std::size_t pos = io_text.find(i_term);
    if (pos != std::string::npos)
        io_text.erase(pos, i_term.size());
}

void replaceAllOccurrences(std::string& io_text, std::string i_term)
{
    // With an empty term pieceStart would never move and the loop would not end.
    if (i_term.empty())
        return;
    // Gathers the pieces between the matches while io_text stays unchanged. Text that only comes
    // together through a removal is therefore not matched: taking "ab" out of "aabb" leaves "ab".
    std::string rebuilt;
    std::size_t pieceStart = 0;
    for (std::size_t pos = io_text.find(i_term); pos != std::string::npos; pos = io_text.find(i_term, pieceStart)) {
        rebuilt.append(io_text, pieceStart, pos - pieceStart);
        pieceStart = pos + i_term.size();
    }
    rebuilt.append(io_text, pieceStart);
    io_text = std::move(rebuilt);
}

// Removing each match and searching on from its place leaves the same text as the rebuild.
void removeAllOccurrences(std::string& io_text, std::string i_term)
{
    replaceAllOccurrences(io_text, std::move(i_term));
}

void eraseAllOfChar(std::string& io_text, char i_char)
{
    std::erase(io_text, i_char);
}

void slashesToDashes(std::string& io_text)
{
    std::replace(io_text.begin(), io_text.end(), '/', '-');
}

void tabsToTwoSpaces(std::string& io_text)
{
    std::string spaced;
    for (const char c : io_text) {
        if (c == '\t')
            spaced += "  ";
        else
            spaced += c;
    }
    io_text = std::move(spaced);
}

void replaceUmlautsByAscii(std::string& io_text)
{
    // Built anew because each umlaut grows from one byte to two.
    std::string plain;
    for (const char c : io_text) {
        const auto spelling = std::find_if(std::begin(asciiSpellings), std::end(asciiSpellings),
                                           [c](const AsciiSpelling& s) { return s.umlaut.front() == c; });
        if (spelling != std::end(asciiSpellings))
            plain += spelling->ascii;
        else
            plain += c;
    }
    io_text = std::move(plain);
}

bool strDiffers(const std::string& i_text, const char* i_other)
{
    // A null pointer is replaced first, since a string_view must not be built from one.
    return i_text != std::string_view(i_other != nullptr ? i_other : "");
}
