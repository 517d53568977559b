/*
 * Breaks the bytes of an iCalendar file into lines and components that are views of the text
 * rather than copies. parse decides between one pass and a reading in stretches on several
 * threads, whose partial results are joined in file order. If the stretches cannot be used, the
 * file is read again in one pass, which also reports errors. The remaining functions split single
 * lines into name, parameters and value, with care for quotes, and look up properties and
 * parameters without regard to ASCII case.
 */
#include "fileformats/IcalContent.h"

#include "fileformats/IcalStretchReader.h"
#include "foundation/TextSearch.h"
#include "foundation/WorkInParts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <numeric>

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

// A large file is read in stretches of at least this size, each on a thread of its own.
constexpr std::size_t minBytesPerStretch = std::size_t{1} << 20;
constexpr std::size_t maxStretches = 16;

// Only ASCII letters change, whatever the locale; the bytes of UTF-8 characters stay as they are.
char toUpperAscii(char i_char)
{
    return i_char >= 'a' && i_char <= 'z' ? static_cast<char>(i_char - 'a' + 'A') : i_char;
}

bool isIcalNameChar(char i_char)
{
    return (i_char >= 'A' && i_char <= 'Z') || (i_char >= 'a' && i_char <= 'z') || (i_char >= '0' && i_char <= '9') ||
           i_char == '-';
}

bool isIcalName(std::string_view i_text)
{
    if (i_text.empty())
        return false;
    for (const char c : i_text)
        if (!isIcalNameChar(c))
            return false;
    return true;
}

// Only a file that begins with its VCALENDAR is cut into stretches: each stretch after the first
// then begins inside it.
bool startsWithCalendar(std::string_view i_text)
{
    // Empty lines at the start are passed over. The calendar line must match exactly up to its
    // line end; anything else means a reading in one pass.
    const std::size_t textStart = i_text.find_first_not_of("\r\n");
    return textStart != std::string_view::npos &&
           (i_text.substr(textStart).starts_with("BEGIN:VCALENDAR\r\n") ||
            i_text.substr(textStart).starts_with("BEGIN:VCALENDAR\n"));
}

// The physical lines as the reading counts them: a last line without a line end counts too.
int numPhysicalLinesOf(std::string_view i_bytes)
{
    // "A\nB" and "A\nB\n" both count as two lines, empty bytes as none.
    return cstrCountChar(i_bytes, '\n') + (i_bytes.empty() || i_bytes.back() == '\n' ? 0 : 1);
}

}  // namespace

bool equalsIgnoringAsciiCase(std::string_view i_a, std::string_view i_b)
{
    if (i_a.size() != i_b.size())
        return false;
    for (std::size_t i = 0; i < i_a.size(); ++i)
        if (toUpperAscii(i_a[i]) != toUpperAscii(i_b[i]))
            return false;
    return true;
}

const IcalContentLine* IcalComponent::findProperty(std::string_view i_name) const
{
    if (i_name.empty())
        return nullptr;
    // The length and the first letter rule out most names before a comparison letter by letter.
    const char first = toUpperAscii(i_name.front());
    // Comparing the sizes first also makes front() valid, since the searched name is not empty.
    // With several properties of one name the first in file order is returned.
    for (const IcalContentLine& line : properties)
        if (line.name.size() == i_name.size() && toUpperAscii(line.name.front()) == first &&
            equalsIgnoringAsciiCase(line.name, i_name))
            return &line;
    return nullptr;
}

bool isIcalDataLine(std::string_view i_line)
{
    if (i_line.starts_with("COMMENT:"))
        return false;
    // "UID:1" has its colon at 3 and counts; "AB:1" has it at 2 and does not.
    const std::size_t colon = i_line.find(':');
    return colon != std::string_view::npos && colon >= 3;
}

// On false, o_line may already hold a new name, so its content must not be used then. The line
// number is left for the caller to set.
bool splitIcalContentLine(std::string_view i_line, IcalContentLine& o_line)
{
    // The name runs up to the first ";" or ":", and every character before it is a name's.
    std::size_t nameEnd = 0;
    while (nameEnd < i_line.size() && isIcalNameChar(i_line[nameEnd]))
        ++nameEnd;
    if (nameEnd == 0 || nameEnd == i_line.size() || (i_line[nameEnd] != ';' && i_line[nameEnd] != ':'))
        return false;
    o_line.name = i_line.substr(0, nameEnd);
    o_line.hasDroppedQuote = false;
    if (i_line[nameEnd] == ':') {
        o_line.value = i_line.substr(nameEnd + 1);
        return true;
    }
    // A colon within quotes does not end the parameters: ATTENDEE;CN="A:B":mailto:x gives the
    // value "mailto:x".
    bool isQuoted = false;
    for (std::size_t i = nameEnd + 1; i < i_line.size(); ++i) {
        if (i_line[i] == '"') {
            isQuoted = !isQuoted;
        } else if (i_line[i] == ':' && !isQuoted) {
            o_line.value = i_line.substr(i + 1);
            return true;
        }
    }
    // A quote left open, as some servers write TZID="Zone:20240115T100000": the first ":" ends the
    // parameters, and the quote that closes the value goes.
    const std::size_t colon = i_line.find(':', nameEnd);
    if (colon == std::string_view::npos)
        return false;
    o_line.value = i_line.substr(colon + 1);
    // The flag remembers the removed quote, so that afterName can still return the text as it was
    // written.
    if (o_line.value.ends_with('"')) {
        o_line.value.remove_suffix(1);
        o_line.hasDroppedQuote = true;
    }
    return true;
}

// The name and the value are views of one line: what lies between and after them is found from
// where they stand.
std::string_view IcalContentLine::params() const
{
    if (name.empty())
        return {};
    // Skips the ";" or ":" after the name. This works only while name and value are views of the
    // same line in the same memory.
    const char* const start = name.data() + name.size() + 1;
    // A value that begins right here followed a ":", so there are no parameters. Otherwise the ":"
    // before the value is left out: in "DTSTART;TZID=X:2024" the start is 8 and the value 15,
    // which leaves the 6 characters "TZID=X".
    return value.data() == start ? std::string_view() : std::string_view(start, static_cast<std::size_t>(value.data() - 1 - start));
}

std::string_view IcalContentLine::afterName() const
{
    if (name.empty())
        return {};
    const char* const start = name.data() + name.size() + 1;
    return std::string_view(start, static_cast<std::size_t>(value.data() + value.size() - start) + (hasDroppedQuote ? 1 : 0));
}

std::string_view getIcalParamValue(std::string_view i_params, std::string_view i_name)
{
    std::size_t start = 0;
    while (start < i_params.size()) {
        std::size_t end = start;
        // Finds the end of one parameter; a ";" within quotes belongs to its value, as in
        // CN="A;B";ROLE=X.
        for (bool isQuoted = false; end < i_params.size() && (isQuoted || i_params[end] != ';'); ++end)
            isQuoted = i_params[end] == '"' ? !isQuoted : isQuoted;
        const std::string_view param = i_params.substr(start, end - start);
        const std::size_t equals = param.find('=');
        if (equals != std::string_view::npos && equalsIgnoringAsciiCase(param.substr(0, equals), i_name)) {
            std::string_view value = param.substr(equals + 1);
            // A missing closing quote lets the value run to the end of the parameter. A single
            // quote alone is returned unchanged.
            if (value.size() >= 2 && value.front() == '"') {
                const std::size_t closing = value.find('"', 1);
                value = value.substr(1, (closing == std::string_view::npos ? value.size() : closing) - 1);
            }
            return value;
        }
        start = end + 1;
    }
    // The caller cannot tell a missing parameter from one with an empty value.
    return {};
}

void splitIcalParamsAndValue(std::string_view i_text, std::string_view& o_params, std::string_view& o_value)
{
    o_params = {};
    o_value = i_text;
    const std::size_t equals = i_text.find('=');
    // Text before the "=" that is no plain name means there are no parameters: in "mailto:a=b" the
    // colon stands before the "=", so the whole text stays the value.
    if (equals == std::string_view::npos || !isIcalName(i_text.substr(0, equals)))
        return;
    bool isQuoted = false;
    for (std::size_t i = equals; i < i_text.size(); ++i) {
        if (i_text[i] == '"') {
            isQuoted = !isQuoted;
        } else if (i_text[i] == ':' && !isQuoted) {
            o_params = i_text.substr(0, i);
            o_value = i_text.substr(i + 1);
            return;
        }
    }
}

// Constructor and destructor are defined here because the header only declares IcalContentStores,
// and destroying a unique_ptr to it needs the full type.
IcalCalendarData::IcalCalendarData() = default;
IcalCalendarData::~IcalCalendarData() = default;

void IcalCalendarData::parse(std::string_view i_bytes, int i_maxPhysicalLines)
{
    const std::size_t textStart = i_bytes.starts_with(utf8ByteOrderMark) ? utf8ByteOrderMark.size() : 0;
    const std::size_t numStretches =
        startsWithCalendar(i_bytes.substr(textStart))
            ? numWorkParts(i_bytes.size() - textStart, minBytesPerStretch, maxStretches)
            : 1;
    if (numStretches > 1) {
        // The cuts include the start and the end of the text, so at least three are needed for two
        // stretches; fewer lead to the single pass below.
        const std::vector<std::size_t> cuts = findIcalStretchCuts(i_bytes, textStart, numStretches);
        // A read in stretches that fails leaves the content as it was.
        if (cuts.size() > 2 && parseInStretches(i_bytes, cuts, i_maxPhysicalLines))
            return;
    }
    headerText = i_bytes.substr(textStart);
    readIcalStretch(i_bytes, textStart, {.begin = textStart, .end = i_bytes.size()}, i_maxPhysicalLines, *this,
                    *stores.emplace_back(std::make_unique<IcalContentStores>()));
}

bool IcalCalendarData::parseInStretches(std::string_view i_bytes, const std::vector<std::size_t>& i_cuts,
                                        int i_maxPhysicalLines)
{
    const std::size_t numStretches = i_cuts.size() - 1;
    // firstLines[k]: the number of stretch k's first line; the last entry counts the lines.
    std::vector<int> firstLines(numStretches + 1, 1);
    // Each count goes one slot further, and the running sum then starts from 1: stretches of 10
    // and 20 lines give 1, 11, 31. The last entry minus 1 is the total of 30.
    for (std::size_t k = 0; k < numStretches; ++k)
        firstLines[k + 1] = numPhysicalLinesOf(i_bytes.substr(i_cuts[k], i_cuts[k + 1] - i_cuts[k]));
    std::partial_sum(firstLines.begin(), firstLines.end(), firstLines.begin());
    // Too many lines are not reported here; the single pass that follows applies the limit itself.
    if (firstLines.back() - 1 > i_maxPhysicalLines)
        return false;

    // Created at its final size, because the elements can be neither copied nor moved and the
    // vector could not grow.
    std::vector<IcalCalendarData> stretches(numStretches);
    // Not a vector of bool: that may pack flags into shared bytes, and threads writing
    // neighbouring flags would then disturb each other.
    std::vector<char> fitsIn(numStretches, 0);
    runWorkParts(numStretches, numStretches, [&](std::size_t i_stretch) {
        const IcalStretch stretch{.begin = i_cuts[i_stretch],
                                  .end = i_cuts[i_stretch + 1],
                                  .firstLine = firstLines[i_stretch],
                                  .startsInsideCalendar = i_stretch > 0,
                                  .isLast = i_stretch + 1 == numStretches};
        IcalCalendarData& data = stretches[i_stretch];
        try {
            // The total was checked against the limit above, so a single stretch needs none. If
            // the reading throws, the flag stays 0 and the whole attempt is given up.
            fitsIn[i_stretch] = readIcalStretch(i_bytes, i_cuts.front(), stretch, std::numeric_limits<int>::max(), data,
                                                *data.stores.emplace_back(std::make_unique<IcalContentStores>()));
        } catch (...) {
            // The reading in one go tells the fault and where it lies.
        }
    });
    if (std::find(fitsIn.begin(), fitsIn.end(), 0) != fitsIn.end())
        return false;
    // Nothing of this object is changed before this point, so a failed attempt leaves it ready for
    // the single pass. The whole text stands as the header unless a stretch with events replaces
    // it.
    headerText = i_bytes.substr(i_cuts.front());
    std::size_t numEvents = 0;
    for (const IcalCalendarData& stretch : stretches)
        numEvents += stretch.events.size();
    events.reserve(numEvents);
    for (IcalCalendarData& stretch : stretches)
        takeStretch(stretch);
    return true;
}

void IcalCalendarData::takeStretch(IcalCalendarData& io_stretch)
{
    // Must come before the events are added: it takes the header of the first stretch that has
    // events, and later stretches no longer pass the test.
    if (events.empty() && !io_stretch.events.empty())
        headerText = io_stretch.headerText;
    calendarProperties.insert(calendarProperties.end(), io_stretch.calendarProperties.begin(),
                              io_stretch.calendarProperties.end());
    events.insert(events.end(), io_stretch.events.begin(), io_stretch.events.end());
    timeZones.insert(timeZones.end(), io_stretch.timeZones.begin(), io_stretch.timeZones.end());
    numPhysicalLines += io_stretch.numPhysicalLines;
    numNonDataLines += io_stretch.numNonDataLines;
    hasVCalendar = hasVCalendar || io_stretch.hasVCalendar;
    // Moving the pointers leaves the stores at their addresses, so the spans and views copied
    // above stay valid after the stretch is destroyed.
    std::move(io_stretch.stores.begin(), io_stretch.stores.end(), std::back_inserter(stores));
}
