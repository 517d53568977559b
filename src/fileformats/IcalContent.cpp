#include "fileformats/IcalContent.h"

#include "foundation/Cp1252.h"

#include <cstddef>
#include <utility>

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t typicalEventProperties = 12;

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
    // VEVENTs and their zones outside any VCALENDAR, as some programs write them, are read too.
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

// Builds the components of one file from its content lines, in file order.
class ComponentBuilder {
public:
    // i_textStart: where the text begins, after a byte order mark.
    ComponentBuilder(IcalCalendarData& io_data, std::string_view i_bytes, std::size_t i_textStart)
        : data(io_data), bytes(i_bytes), textStart(i_textStart)
    {
    }

    // A logical line from byte i_begin to i_end of the file (where its last physical line ends).
    void takeLine(std::string_view i_text, int i_lineNumber, std::size_t i_begin, std::size_t i_end)
    {
        IcalContentLine line;
        if (!isIcalDataLine(i_text) || !splitIcalContentLine(i_text, line)) {
            data.numNonDataLines += isEventSeen ? 1 : 0;
            return;
        }
        line.lineNumber = i_lineNumber;
        if (equalsIgnoringAsciiCase(line.name, "BEGIN"))
            begin(trimTrailingBlanks(line.value), i_lineNumber, i_begin);
        else if (equalsIgnoringAsciiCase(line.name, "END"))
            end(trimTrailingBlanks(line.value), i_lineNumber, i_end);
        else
            addProperty(line);
    }

    // The file ended: every component must have been closed.
    void finish() const
    {
        if (!open.empty()) {
            const IcalComponent& last = open.back().component;
            throw IcalParseError{"Die Datei endet, bevor \"END:" + std::string(last.name) +
                                     std::string("\" den Block schließt, der hier beginnt "_w1252) +
                                     "(Unterminated ICAL field or line)",
                                 last.beginLine};
        }
    }

private:
    struct OpenComponent {
        IcalComponent component;
        ComponentKind kind;
        std::size_t beginOffset;
    };

    void begin(std::string_view i_name, int i_lineNumber, std::size_t i_offset)
    {
        const ComponentKind kind = childKindOf(open.empty() ? nullptr : &open.back().kind, i_name);
        if (kind == ComponentKind::calendar)
            data.hasVCalendar = true;
        if (kind == ComponentKind::event && !isEventSeen) {
            isEventSeen = true;
            data.headerText = bytes.substr(textStart, i_offset - textStart);
        }
        OpenComponent& added = open.emplace_back(OpenComponent{{}, kind, i_offset});
        added.component.name = i_name;
        added.component.beginLine = i_lineNumber;
        // Room for the dozen properties a VEVENT usually has, without growing step by step.
        if (kind == ComponentKind::event)
            added.component.properties.reserve(typicalEventProperties);
    }

    void end(std::string_view i_name, int i_lineNumber, std::size_t i_endOffset)
    {
        if (open.empty())
            throw IcalParseError{"\"END:" + std::string(i_name) + "\" ohne vorausgehendes \"BEGIN:" +
                                     std::string(i_name) + "\"",
                                 i_lineNumber};
        if (!equalsIgnoringAsciiCase(open.back().component.name, i_name)) {
            throw IcalParseError{"\"END:" + std::string(i_name) + std::string("\" schließt den Block \"BEGIN:"_w1252) +
                                     std::string(open.back().component.name) + "\" aus Zeile " +
                                     std::to_string(open.back().component.beginLine) +
                                     " nicht (Unterminated ICAL field or line)",
                                 i_lineNumber};
        }
        OpenComponent closed = std::move(open.back());
        open.pop_back();
        closed.component.rawText = bytes.substr(closed.beginOffset, i_endOffset - closed.beginOffset);
        switch (closed.kind) {
        case ComponentKind::event:
            data.events.push_back(std::move(closed.component));
            break;
        case ComponentKind::timeZone:
            data.timeZones.push_back(std::move(closed.component));
            break;
        case ComponentKind::alarm:
        case ComponentKind::zonePart:
            open.back().component.subComponents.push_back(std::move(closed.component));
            break;
        default:
            break;
        }
    }

    void addProperty(const IcalContentLine& i_line)
    {
        if (open.empty() || open.back().kind == ComponentKind::skipped)
            return;
        if (open.back().kind == ComponentKind::calendar)
            data.calendarProperties.push_back(i_line);
        else
            open.back().component.properties.push_back(i_line);
    }

    IcalCalendarData& data;
    std::string_view bytes;
    std::size_t textStart;
    std::vector<OpenComponent> open;
    bool isEventSeen = false;
};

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
    for (const IcalContentLine& line : properties)
        if (equalsIgnoringAsciiCase(line.name, i_name))
            return &line;
    return nullptr;
}

bool isIcalDataLine(std::string_view i_line)
{
    if (i_line.starts_with("COMMENT:"))
        return false;
    const std::size_t colon = i_line.find(':');
    return colon != std::string_view::npos && colon >= 3;
}

bool splitIcalContentLine(std::string_view i_line, IcalContentLine& o_line)
{
    // The name runs up to the first ";" or ":", and every character before it is a name's.
    std::size_t nameEnd = 0;
    while (nameEnd < i_line.size() && isIcalNameChar(i_line[nameEnd]))
        ++nameEnd;
    if (nameEnd == 0 || nameEnd == i_line.size() || (i_line[nameEnd] != ';' && i_line[nameEnd] != ':'))
        return false;
    o_line.name = i_line.substr(0, nameEnd);
    o_line.afterName = i_line.substr(nameEnd + 1);
    if (i_line[nameEnd] == ':') {
        o_line.params = {};
        o_line.value = o_line.afterName;
        return true;
    }
    bool isQuoted = false;
    for (std::size_t i = nameEnd + 1; i < i_line.size(); ++i) {
        if (i_line[i] == '"') {
            isQuoted = !isQuoted;
        } else if (i_line[i] == ':' && !isQuoted) {
            o_line.params = i_line.substr(nameEnd + 1, i - nameEnd - 1);
            o_line.value = i_line.substr(i + 1);
            return true;
        }
    }
    // A quote left open, as some servers write TZID="Zone:20240115T100000": the first ":" ends the
    // parameters, and the quote that closes the value goes.
    const std::size_t colon = i_line.find(':', nameEnd);
    if (colon == std::string_view::npos)
        return false;
    o_line.params = i_line.substr(nameEnd + 1, colon - nameEnd - 1);
    o_line.value = i_line.substr(colon + 1);
    if (o_line.value.ends_with('"'))
        o_line.value.remove_suffix(1);
    return true;
}

std::string_view getIcalParamValue(std::string_view i_params, std::string_view i_name)
{
    std::size_t start = 0;
    while (start < i_params.size()) {
        std::size_t end = start;
        for (bool isQuoted = false; end < i_params.size() && (isQuoted || i_params[end] != ';'); ++end)
            isQuoted = i_params[end] == '"' ? !isQuoted : isQuoted;
        const std::string_view param = i_params.substr(start, end - start);
        const std::size_t equals = param.find('=');
        if (equals != std::string_view::npos && equalsIgnoringAsciiCase(param.substr(0, equals), i_name)) {
            std::string_view value = param.substr(equals + 1);
            if (value.size() >= 2 && value.front() == '"') {
                const std::size_t closing = value.find('"', 1);
                value = value.substr(1, (closing == std::string_view::npos ? value.size() : closing) - 1);
            }
            return value;
        }
        start = end + 1;
    }
    return {};
}

void splitIcalParamsAndValue(std::string_view i_text, std::string_view& o_params, std::string_view& o_value)
{
    o_params = {};
    o_value = i_text;
    const std::size_t equals = i_text.find('=');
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

void IcalCalendarData::parse(std::string_view i_bytes, int i_maxPhysicalLines)
{
    std::size_t pos = i_bytes.starts_with(utf8ByteOrderMark) ? utf8ByteOrderMark.size() : 0;
    ComponentBuilder builder(*this, i_bytes, pos);
    headerText = i_bytes.substr(pos);

    // The logical line being gathered: a view of its first physical line until a continuation
    // makes a joined copy of it.
    std::string_view pending;
    std::string joined;
    bool isPending = false;
    bool isJoined = false;
    int pendingLineNumber = 0;
    std::size_t pendingBegin = 0;
    std::size_t pendingEnd = 0;
    const auto flush = [&] {
        if (!isPending)
            return;
        if (isJoined) {
            pending = foldedLines.emplace_back(std::move(joined));
            joined = std::string();
        }
        isPending = false;
        builder.takeLine(pending, pendingLineNumber, pendingBegin, pendingEnd);
    };

    while (pos < i_bytes.size()) {
        const std::size_t lineFeed = i_bytes.find('\n', pos);
        const std::size_t lineEnd = lineFeed == std::string_view::npos ? i_bytes.size() : lineFeed;
        const std::size_t next = lineFeed == std::string_view::npos ? i_bytes.size() : lineFeed + 1;
        const std::size_t textEnd = lineEnd > pos && i_bytes[lineEnd - 1] == '\r' ? lineEnd - 1 : lineEnd;
        const std::string_view line = i_bytes.substr(pos, textEnd - pos);
        if (++numPhysicalLines > i_maxPhysicalLines)
            throw IcalTooManyLines{};
        if (line.empty()) {
            // Ignored: the logical line before it may still go on.
        } else if (line.front() == ' ' || line.front() == '\t') {
            if (isPending) {
                if (!isJoined) {
                    joined.assign(pending);
                    isJoined = true;
                }
                joined.append(line.substr(1));
                pendingEnd = textEnd;
            }
        } else {
            flush();
            pending = line;
            isPending = true;
            isJoined = false;
            pendingLineNumber = numPhysicalLines;
            pendingBegin = pos;
            pendingEnd = textEnd;
        }
        pos = next;
    }
    flush();
    builder.finish();
}
