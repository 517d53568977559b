#include "fileformats/IcalStretchReader.h"

#include "foundation/Cp1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::size_t typicalEventBytes = 256;

std::string_view trimTrailingBlanks(std::string_view i_text)
{
    while (!i_text.empty() && (i_text.back() == ' ' || i_text.back() == '\t'))
        i_text.remove_suffix(1);
    return i_text;
}

// Where the content of a component goes.
enum class ComponentKind { calendar, event, timeZone, alarm, zonePart, skipped };

ComponentKind childKindOf(const ComponentKind* i_parent, std::string_view i_name)
{
    const auto is = [i_name](std::string_view i_other) { return equalsIgnoringAsciiCase(i_name, i_other); };
    // VEVENTs and zones after the end of the VCALENDAR belong to the file as well.
    if (i_parent == nullptr) {
        if (is("VCALENDAR"))
            return ComponentKind::calendar;
        if (is("VEVENT"))
            return ComponentKind::event;
        return is("VTIMEZONE") ? ComponentKind::timeZone : ComponentKind::skipped;
    }
    switch (*i_parent) {
    case ComponentKind::calendar:
        if (is("VEVENT"))
            return ComponentKind::event;
        return is("VTIMEZONE") ? ComponentKind::timeZone : ComponentKind::skipped;
    case ComponentKind::event:
        return is("VALARM") ? ComponentKind::alarm : ComponentKind::skipped;
    case ComponentKind::timeZone:
        return is("STANDARD") || is("DAYLIGHT") ? ComponentKind::zonePart : ComponentKind::skipped;
    default:
        return ComponentKind::skipped;
    }
}

IcalComponent componentNamed(std::string_view i_name, int i_beginLine)
{
    IcalComponent component;
    component.name = i_name;
    component.beginLine = i_beginLine;
    return component;
}

bool isSubPart(ComponentKind i_kind)
{
    return i_kind == ComponentKind::alarm || i_kind == ComponentKind::zonePart;
}

// Builds the components of one stretch from its content lines, in file order.
class ComponentBuilder {
public:
    ComponentBuilder(IcalCalendarData& io_data, IcalContentStores& io_stores, std::string_view i_bytes,
                     std::size_t i_textStart, bool i_startsInsideCalendar)
        : data(io_data), stores(io_stores), bytes(i_bytes), textStart(i_textStart)
    {
        if (i_startsInsideCalendar)
            open.push_back({componentNamed("VCALENDAR", 0), ComponentKind::calendar, 0});
    }

    // A logical line from byte i_begin to i_end of the file (where its last physical line ends);
    // i_isFileEnd: the file ends with it.
    void takeLine(std::string_view i_text, int i_lineNumber, std::size_t i_begin, std::size_t i_end, bool i_isFileEnd)
    {
        IcalContentLine line;
        if (!isIcalDataLine(i_text) || !splitIcalContentLine(i_text, line)) {
            data.numNonDataLines += isEventSeen ? 1 : 0;
            return;
        }
        // A NUL byte has no visible form and goes without a trace, as a zero-width space does: kept in
        // a text, it would make the calendar file unreadable.
        if (i_text.find('\0') != std::string_view::npos)
            splitIcalContentLine(withoutNulBytes(i_text), line);
        line.lineNumber = i_lineNumber;
        line.isUnterminated = i_isFileEnd;
        if (equalsIgnoringAsciiCase(line.name, "BEGIN"))
            begin(trimTrailingBlanks(line.value), i_lineNumber, i_begin);
        else if (equalsIgnoringAsciiCase(line.name, "END"))
            end(trimTrailingBlanks(line.value), i_end);
        else
            addProperty(line);
    }

    // The file ended at i_endOffset: what is still open ends there.
    void finish(std::size_t i_endOffset)
    {
        while (!open.empty())
            closeLast(i_endOffset, false);
    }

    bool isInsideCalendarOnly() const { return open.size() == 1 && open.front().kind == ComponentKind::calendar; }

private:
    struct OpenComponent {
        IcalComponent component;
        ComponentKind kind;
        std::size_t beginOffset;
    };

    // A copy of the line without its NUL bytes, kept with the joined folded lines.
    std::string_view withoutNulBytes(std::string_view i_text)
    {
        for (std::size_t start = 0; start < i_text.size();) {
            const std::size_t end = std::min(i_text.find('\0', start), i_text.size());
            stores.foldedLines.append(i_text.substr(start, end - start));
            start = end + 1;
        }
        const std::span<const char> copy = stores.foldedLines.closeRun();
        return {copy.data(), copy.size()};
    }

    bool isOpenNamed(const OpenComponent& i_open, std::string_view i_name) const
    {
        return equalsIgnoringAsciiCase(i_open.component.name, i_name);
    }

    void begin(std::string_view i_name, int i_lineNumber, std::size_t i_offset)
    {
        // An event begins at the calendar's level: a block left open before it ends here.
        if (equalsIgnoringAsciiCase(i_name, "VEVENT")) {
            while (!open.empty() && open.back().kind != ComponentKind::calendar)
                closeLast(i_offset, false);
        }
        const ComponentKind kind = childKindOf(open.empty() ? nullptr : &open.back().kind, i_name);
        if (kind == ComponentKind::calendar)
            data.hasVCalendar = true;
        if (kind == ComponentKind::event && !isEventSeen) {
            isEventSeen = true;
            data.headerText = bytes.substr(textStart, i_offset - textStart);
        }
        open.push_back({componentNamed(i_name, i_lineNumber), kind, i_offset});
    }

    // An END closes its block and what was left open inside it; one that closes no open block is
    // passed over.
    void end(std::string_view i_name, std::size_t i_endOffset)
    {
        const bool isOpen =
            std::any_of(open.begin(), open.end(), [&](const OpenComponent& i_open) { return isOpenNamed(i_open, i_name); });
        if (!isOpen)
            return;
        while (!isOpenNamed(open.back(), i_name))
            closeLast(i_endOffset, false);
        closeLast(i_endOffset, true);
    }

    // Closes the innermost open block. A VTIMEZONE without its own END is dropped.
    void closeLast(std::size_t i_endOffset, bool i_isEnded)
    {
        IcalComponent closed = open.back().component;
        const ComponentKind kind = open.back().kind;
        closed.rawText = bytes.substr(open.back().beginOffset, i_endOffset - open.back().beginOffset);
        open.pop_back();
        switch (kind) {
        case ComponentKind::event:
        case ComponentKind::timeZone:
            closed.properties = stores.componentProperties.closeRun();
            closed.subComponents = stores.subParts.closeRun();
            if (kind == ComponentKind::event)
                data.events.push_back(closed);
            else if (i_isEnded)
                data.timeZones.push_back(closed);
            break;
        case ComponentKind::alarm:
        case ComponentKind::zonePart:
            closed.properties = stores.subPartProperties.closeRun();
            stores.subParts.append(closed);
            break;
        default:
            break;
        }
    }

    void addProperty(const IcalContentLine& i_line)
    {
        if (open.empty())
            return;
        const ComponentKind kind = open.back().kind;
        if (kind == ComponentKind::calendar)
            data.calendarProperties.push_back(i_line);
        else if (kind == ComponentKind::event || kind == ComponentKind::timeZone)
            stores.componentProperties.append(i_line);
        else if (isSubPart(kind))
            stores.subPartProperties.append(i_line);
    }

    IcalCalendarData& data;
    IcalContentStores& stores;
    std::string_view bytes;
    std::size_t textStart;
    std::vector<OpenComponent> open;
    bool isEventSeen = false;
};

}  // namespace

bool readIcalStretch(std::string_view i_bytes, std::size_t i_textStart, const IcalStretch& i_stretch,
                     int i_maxPhysicalLines, IcalCalendarData& o_data, IcalContentStores& io_stores)
{
    ComponentBuilder builder(o_data, io_stores, i_bytes, i_textStart, i_stretch.startsInsideCalendar);
    // Room for the events the stretch likely holds, so that the list is not copied again and again
    // as it grows; room not used costs no memory until it is written.
    o_data.events.reserve(o_data.events.size() + (i_stretch.end - i_stretch.begin) / typicalEventBytes);
    int lineNumber = i_stretch.firstLine - 1;

    // The logical line being gathered: a view of its first physical line until a continuation
    // makes a joined copy of it, which grows in the store as the continuations come.
    std::string_view pending;
    bool isPending = false;
    bool isJoined = false;
    int pendingLineNumber = 0;
    std::size_t pendingBegin = 0;
    std::size_t pendingEnd = 0;
    const auto flush = [&](bool i_isFileEnd) {
        if (!isPending)
            return;
        if (isJoined) {
            const std::span<const char> joined = io_stores.foldedLines.closeRun();
            pending = std::string_view(joined.data(), joined.size());
        }
        isPending = false;
        builder.takeLine(pending, pendingLineNumber, pendingBegin, pendingEnd, i_isFileEnd);
    };

    std::size_t pos = i_stretch.begin;
    while (pos < i_stretch.end) {
        const std::size_t lineFeed = i_bytes.find('\n', pos);
        const std::size_t lineEnd = lineFeed == std::string_view::npos ? i_bytes.size() : lineFeed;
        const std::size_t next = lineFeed == std::string_view::npos ? i_bytes.size() : lineFeed + 1;
        const std::size_t textEnd = lineEnd > pos && i_bytes[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
        const std::string_view line = i_bytes.substr(pos, textEnd - pos);
        if (++lineNumber > i_maxPhysicalLines)
            throw IcalTooManyLines{};
        if (line.empty()) {
            // Ignored: the logical line before it may still go on.
        } else if (line.front() == ' ' || line.front() == '\t') {
            if (isPending) {
                if (!isJoined) {
                    io_stores.foldedLines.append(pending);
                    isJoined = true;
                }
                io_stores.foldedLines.append(line.substr(1));
                pendingEnd = textEnd;
            }
        } else {
            flush(false);
            pending = line;
            isPending = true;
            isJoined = false;
            pendingLineNumber = lineNumber;
            pendingBegin = pos;
            pendingEnd = textEnd;
        }
        pos = next;
    }
    flush(i_stretch.isLast);
    o_data.numPhysicalLines += lineNumber - (i_stretch.firstLine - 1);
    if (!i_stretch.isLast)
        return builder.isInsideCalendarOnly();
    builder.finish(i_stretch.end);
    return true;
}

namespace {

// The start of the next line "BEGIN:VEVENT" from i_from on that no folded line continues (the
// next line that is not empty begins with neither blank nor tab); npos when there is none.
std::size_t nextEventBegin(std::string_view i_bytes, std::size_t i_from)
{
    constexpr std::string_view beginLine = "\nBEGIN:VEVENT";
    for (std::size_t at = i_bytes.find(beginLine, i_from); at != std::string_view::npos;
         at = i_bytes.find(beginLine, at + 1)) {
        std::size_t pos = at + beginLine.size();
        if (i_bytes.substr(pos).starts_with("\r\n"))
            pos += 2;
        else if (i_bytes.substr(pos).starts_with("\n"))
            pos += 1;
        else
            continue;
        while (pos < i_bytes.size() && (i_bytes[pos] == '\n' || i_bytes.substr(pos).starts_with("\r\n")))
            pos += i_bytes[pos] == '\n' ? 1 : 2;
        if (pos == i_bytes.size() || (i_bytes[pos] != ' ' && i_bytes[pos] != '\t'))
            return at + 1;
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<std::size_t> findIcalStretchCuts(std::string_view i_bytes, std::size_t i_textStart, std::size_t i_numStretches)
{
    std::vector<std::size_t> cuts{i_textStart};
    const std::size_t textSize = i_bytes.size() - i_textStart;
    for (std::size_t k = 1; k < i_numStretches; ++k) {
        const std::size_t cut = nextEventBegin(i_bytes, std::max(cuts.back(), i_textStart + textSize * k / i_numStretches));
        if (cut == std::string_view::npos)
            break;
        if (cut > cuts.back())
            cuts.push_back(cut);
    }
    cuts.push_back(i_bytes.size());
    return cuts;
}
