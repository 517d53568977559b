/*
 * Turns the listed events into lines of text, with the copy settings deciding which parts each
 * line gets. The list is walked twice: the first pass finds out whether some event needs room for
 * a time range, the second writes the lines with that knowledge. Both passes move the list's own
 * position, and both end at an event of INVALID_ETYPE.
 */
#include "views/EventClipboard.h"

#include "event/Event.h"
#include "event/SelEvtList.h"
#include "foundation/TextEscape.h"
#include "settings/CfgVars.h"

namespace {

// The dates of the line: those of the chosen occurrence for a series.
struct LineDates {
    CDate start;
    CDate end;
};

LineDates lineDatesOf(const Event& i_event)
{
    // The stored dates are only the starting values; both calls take start and end to write the
    // dates to be shown into them.
    LineDates dates{i_event.startDate, i_event.endDate};
    if (i_event.evType == SERIAL_ETYPE)
        i_event.getSelSubEventSpanOnExistingDays(dates.start, dates.end);
    else
        i_event.placeOnExistingDays(dates.start, dates.end);
    return dates;
}

// Equal start and end times are no range, so such an event shows a single time.
bool hasTimeRangeOnOneDay(const Event& i_event, const LineDates& i_dates)
{
    return i_event.hasTime && i_dates.start == i_dates.end &&
           i_event.getShownStartTimeOn(i_dates.start) != i_event.getShownEndTimeOn(i_dates.end);
}

std::string weekdayPart(const CDate& i_date)
{
    // Two blanks stand in for the weekday of an invalid date, so the comma still follows.
    return (i_date.isValidWithMsg(false) ? i_date.getWeekdayShortStr() : std::string(2, ' ')) + ", ";
}

std::string yearPart(const CDate& i_date)
{
    // The first six characters hold day and month, which are added on their own; what remains is
    // the year with 2 or 4 digits.
    return i_date.getDateStr(CfgVars::doCopyYear4Digits ? 4 : 2).substr(6);
}

std::string timePart(const Event& i_event, const LineDates& i_dates, bool i_anyTimeRange)
{
    // Filling keeps the texts behind the time in one column. A time with its leading blank or
    // hyphen takes 6 characters, so " 09:30-10:45" takes 12: an event without a time gets 12
    // blanks if some event has a range, else 6, and one with only a start gets 6 more.
    const bool fill = CfgVars::doFillTimeCopyAreaWithSpaces;
    if (!i_event.hasTime)
        return fill ? std::string(i_anyTimeRange ? 12 : 6, ' ') : std::string();
    std::string part = " " + i_event.getShownStartTimeOn(i_dates.start).getTimeStr();
    if (hasTimeRangeOnOneDay(i_event, i_dates))
        part += "-" + i_event.getShownEndTimeOn(i_dates.end).getTimeStr();
    else if (fill && i_anyTimeRange)
        part += std::string(6, ' ');
    return part;
}

std::string endPart(const Event& i_event, const LineDates& i_dates)
{
    std::string part = ", ENDE AM: ";
    if (CfgVars::doCopyWeekday)
        part += weekdayPart(i_dates.end);
    part += i_dates.end.getDateStr(4).substr(0, 6);
    // A differing end year is written even when the settings leave years out, as the end would be
    // ambiguous without it.
    if (CfgVars::doCopyYear || i_dates.end.getYear() != i_dates.start.getYear())
        part += yearPart(i_dates.end);
    if (CfgVars::doCopyTime && i_event.hasTime)
        part += " " + i_event.getShownEndTimeOn(i_dates.end).getTimeStr();
    return part;
}

std::string clipboardLine(const Event& i_event, bool i_anyTimeRange)
{
    const LineDates dates = lineDatesOf(i_event);
    std::string line;
    if (CfgVars::doCopyWeekday)
        line += weekdayPart(dates.start);
    if (CfgVars::doCopyDayMonth)
        line += dates.start.getDateStr(4).substr(0, 6);
    if (CfgVars::doCopyYear)
        line += yearPart(dates.start);
    if (CfgVars::doCopyTime)
        line += timePart(i_event, dates, i_anyTimeRange);
    // Other programs get the texts as the user wrote them, without the store's quote escapes.
    if (CfgVars::doCopyEventText)
        line += " " + unescapeDoubleQuotes(i_event.text);
    if (CfgVars::doCopyNoteText && !i_event.note.empty()) {
        std::string note = unescapeDoubleQuotes(i_event.note);
        // A line break in the note would split the event over several lines, so two blanks replace
        // each mark.
        replaceLineBreakMarks(note, "  ");
        line += (CfgVars::doCopyNoteHint ? ", NOTIZ: " : ", ") + note;
    }
    if (CfgVars::doCopyLocationText && !i_event.location.empty())
        line += (CfgVars::doCopyLocationHint ? ", ORT: " : ", ") + unescapeDoubleQuotes(i_event.location);
    if (CfgVars::doCopyEndDateTime && (dates.end != dates.start || i_event.yearSpanMark != 0))
        line += endPart(i_event, dates);
    return line + "\n";
}

}  // namespace

std::string buildEventsClipboardText(SelEvtList& io_list)
{
    // Whether some event has a time range within its day decides the padding of every line; it
    // is judged on the events as stored.
    bool anyTimeRange = false;
    for (const Event* event = &io_list.getFirst(); event->evType != INVALID_ETYPE; event = &io_list.getNext())
        anyTimeRange = anyTimeRange || hasTimeRangeOnOneDay(*event, {event->startDate, event->endDate});
    std::string text;
    // getFirst starts the walk over after the first pass. If it already yields an invalid event,
    // the text stays empty.
    for (const Event* event = &io_list.getFirst(); event->evType != INVALID_ETYPE; event = &io_list.getNext())
        text += clipboardLine(*event, anyTimeRange);
    return text;
}
