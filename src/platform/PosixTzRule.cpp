/*
 * Turns a POSIX TZ text such as "CET-1CEST,M3.5.0,M10.5.0/3" into a zone record with a bias in
 * minutes and two switch dates. A reader moves one position forward through the text, so its reads
 * must be called in the order of the grammar: standard name, offset, daylight name, optional
 * offset, two switches. A failed read may already have consumed characters, so the parser gives up
 * at once instead of trying another reading.
 */
#include "platform/PosixTzRule.h"

#include <string>
#include <utility>

namespace platform {
namespace {

constexpr int secondsPerHour = 3600;
constexpr int secondsPerDay = 86400;
constexpr int defaultSwitchSeconds = 2 * secondsPerHour;

// Walks through the rule text; every read either consumes what it understood or fails.
class RuleReader {
public:
    explicit RuleReader(std::string_view i_text) : text(i_text) {}

    bool atEnd() const { return pos == text.size(); }
    bool peekIs(char i_c) const { return pos < text.size() && text[pos] == i_c; }

    bool skip(char i_c)
    {
        if (!peekIs(i_c))
            return false;
        ++pos;
        return true;
    }

    // Tells an explicit daylight offset from the comma or the end that may follow the name,
    // without consuming anything.
    bool startsOffset() const
    {
        return pos < text.size() && (text[pos] == '+' || text[pos] == '-' || isDigit(text[pos]));
    }

    // Three or more letters, or any name in angle brackets ("<+0530>").
    std::optional<std::string> readName()
    {
        if (skip('<')) {
            const std::size_t end = text.find('>', pos);
            if (end == std::string_view::npos || end == pos)
                return std::nullopt;
            std::string name(text.substr(pos, end - pos));
            pos = end + 1;
            return name;
        }
        const std::size_t start = pos;
        while (pos < text.size() && isLetter(text[pos]))
            ++pos;
        if (pos - start < 3)
            return std::nullopt;
        return std::string(text.substr(start, pos - start));
    }

    // [+-]hh[:mm[:ss]] in seconds; the hours may run up to 167, as switch times do in tzdata.
    std::optional<int> readSignedHms()
    {
        int sign = 1;
        if (skip('-'))
            sign = -1;
        else
            skip('+');
        const std::optional<int> hours = readNumber(3);
        if (!hours || *hours > 167)
            return std::nullopt;
        int seconds = *hours * secondsPerHour;
        // The first round reads minutes, the second seconds; parts left out count as 0.
        for (const int factor : {60, 1}) {
            if (!skip(':'))
                break;
            const std::optional<int> part = readNumber(2);
            if (!part || *part > 59)
                return std::nullopt;
            seconds += *part * factor;
        }
        // The sign covers the minutes and seconds too: "-5:30" gives -(18000 + 1800) = -19800.
        return sign * seconds;
    }

    // "Mm.w.d[/time]" as a Windows switch record; the time is given in the local time that runs
    // until the switch.
    std::optional<SysTime> readSwitch()
    {
        // Only the month form is understood; the day-of-year forms of POSIX fail here.
        if (!skip('M'))
            return std::nullopt;
        const std::optional<int> month = readNumber(2);
        if (!month || *month < 1 || *month > 12 || !skip('.'))
            return std::nullopt;
        const std::optional<int> week = readNumber(1);
        if (!week || *week < 1 || *week > 5 || !skip('.'))
            return std::nullopt;
        const std::optional<int> weekday = readNumber(1);
        if (!weekday || *weekday > 6)
            return std::nullopt;
        int seconds = defaultSwitchSeconds;
        if (skip('/')) {
            const std::optional<int> time = readSignedHms();
            if (!time)
                return std::nullopt;
            seconds = *time;
        }
        // A time outside the day (tzdata writes "/-1" or "/25") moves the weekday; the occurrence
        // stays, which is exact except where the move crosses the month's edge.
        int dayShift = seconds / secondsPerDay;
        // Division rounds towards zero, so a negative rest needs one more day taken off. "/-1" is
        // -3600 seconds and becomes 82800 with a shift of -1, 23:00 the day before; "/25" becomes
        // 3600 with a shift of 1.
        seconds %= secondsPerDay;
        if (seconds < 0) {
            seconds += secondsPerDay;
            --dayShift;
        }
        SysTime sw;
        sw.wMonth = *month;
        // Both notations use 5 for the last such weekday of the month and 0 for Sunday, so the
        // numbers carry over unconverted.
        sw.wDay = *week;
        // Adding 7 lifts a negative remainder: Sunday (0) shifted by -1 gives 6, Saturday.
        sw.wDayOfWeek = ((*weekday + dayShift) % 7 + 7) % 7;
        sw.wHour = seconds / secondsPerHour;
        sw.wMinute = seconds % secondsPerHour / 60;
        return sw;
    }

private:
    static bool isDigit(char i_c) { return i_c >= '0' && i_c <= '9'; }
    static bool isLetter(char i_c) { return (i_c >= 'A' && i_c <= 'Z') || (i_c >= 'a' && i_c <= 'z'); }

    // Stops after i_maxDigits digits and leaves the rest unread, so an overlong number fails at
    // the caller's next check: "M123.1.0" yields month 12 and then finds "3" where the dot
    // belongs.
    std::optional<int> readNumber(std::size_t i_maxDigits)
    {
        const std::size_t start = pos;
        int value = 0;
        while (pos < text.size() && pos - start < i_maxDigits && isDigit(text[pos]))
            value = value * 10 + (text[pos++] - '0');
        if (pos == start)
            return std::nullopt;
        return value;
    }

    std::string_view text;
    std::size_t pos = 0;
};

}  // namespace

std::optional<ZoneRuleInfo> parsePosixTzRule(std::string_view i_rule)
{
    RuleReader reader(i_rule);
    ZoneRuleInfo info;

    std::optional<std::string> stdName = reader.readName();
    // The offset is read only after a valid name, so the one check of stdWest covers both.
    const std::optional<int> stdWest = stdName ? reader.readSignedHms() : std::nullopt;
    if (!stdWest)
        return std::nullopt;
    info.standardName = *stdName;
    // POSIX offsets and the bias both count positive to the west: "CET-1" gives -3600 / 60 = -60.
    info.bias = *stdWest / 60;
    if (reader.atEnd())
        return info;

    std::optional<std::string> dlName = reader.readName();
    if (!dlName)
        return std::nullopt;
    // Without an offset of its own, daylight time runs one hour ahead, which is 3600 less to the
    // west: -3600 becomes -7200.
    int dlWest = *stdWest - secondsPerHour;
    if (reader.startsOffset()) {
        const std::optional<int> offset = reader.readSignedHms();
        if (!offset)
            return std::nullopt;
        dlWest = *offset;
    }

    std::optional<SysTime> dlStart;
    std::optional<SysTime> dlEnd;
    if (reader.atEnd()) {
        // The switches that the C library assumes when the text names none.
        RuleReader usDefault("M3.2.0,M11.1.0");
        dlStart = usDefault.readSwitch();
        usDefault.skip(',');
        dlEnd = usDefault.readSwitch();
    } else {
        if (!reader.skip(','))
            return std::nullopt;
        dlStart = reader.readSwitch();
        if (!dlStart || !reader.skip(','))
            return std::nullopt;
        dlEnd = reader.readSwitch();
        if (!dlEnd || !reader.atEnd())
            return std::nullopt;
    }

    info.daylightName = *dlName;
    // Both switches are set on every path that reaches this point, so they can be dereferenced.
    info.daylightDate = *dlStart;
    info.standardDate = *dlEnd;
    info.daylightBias = (dlWest - *stdWest) / 60;
    // A positive value means the second name is the one behind, as in
    // "IST-1GMT0,M10.5.0,M3.5.0/1", where (0 + 3600) / 60 = 60. The roles are then exchanged: GMT
    // becomes standard time with bias 0, IST becomes daylight time with -60, and names and dates
    // swap together so that each date still belongs to its name.
    if (info.daylightBias > 0) {
        info.bias = dlWest / 60;
        info.daylightBias = -info.daylightBias;
        std::swap(info.standardName, info.daylightName);
        std::swap(info.standardDate, info.daylightDate);
    }
    return info;
}

}  // namespace platform
