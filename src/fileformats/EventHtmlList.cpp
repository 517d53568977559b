/*
 * Writes a table with one row per event, and separate rows for holidays and summer-time switches.
 * beginDayBlock must run before writeEvent for the same event, so that the special days up to its
 * date stand above it. The scans hand out their days one after another, while lastHolidayDate and
 * lastDstDate record how far the rows have come. Event and special-day rows must keep the same
 * columns: optional weekday, date, time and text.
 */
#include "fileformats/EventHtmlList.h"

#include "datetime/ExportScanDates.h"
#include "event/Event.h"
#include "foundation/TextEscape.h"
#include "settings/CfgVars.h"
#include "store/DocHolidays.h"
#include "store/HolidayScans.h"

namespace {

void writeRowStart(std::ostream& o_stream, bool i_shaded)
{
    o_stream << "<tr" << (i_shaded ? " class=\"bgWe\"" : "") << ">";
}

}  // namespace

std::string EventHtmlList::buildTimeText() const
{
    if (!event->hasTime)
        return {};
    // A multi-day event shows just its start time here, its end being part of the period text. A
    // continuation shows a time only when it ends on the period's first day, such as
    // "00:00-09:00"; a longer one leaves the cell empty.
    if (!isContinuation()) {
        std::string text = event->getShownStartTime().getTimeStr();
        if (event->hasEnd && !isMultiDay() && event->isShownTimeSpanOnOneDay())
            text += "-" + event->getShownEndTime().getTimeStr();
        return text;
    }
    if (event->endDate == periodStart)
        return "00:00-" + event->getShownEndTime().getTimeStr();
    return {};
}

std::string EventHtmlList::buildEndText() const
{
    std::string text = event->endDate.getDateStr(4);
    const std::string endTime = event->getShownEndTime().getTimeStr();
    // An end at 00:00 adds no time: "03.04.2025" stands alone, while 17:30 gives "03.04.2025,
    // 17:30 Uhr".
    if (endTime != "00:00")
        text += ", " + endTime + " Uhr";
    return text;
}

bool EventHtmlList::writeEvent(std::ostream& o_stream, bool i_withWeekday, bool)
{
    if (!hasWritableEvent())
        return false;
    writeRowStart(o_stream, isHtmlWeekendDay(event->startDate));
    if (i_withWeekday)
        o_stream << "<td align=center>" << event->startDate.getWeekdayShortStr() << "</td>";
    o_stream << "<td align=center>" << event->startDate.getDateStr(4) << "</td>";
    o_stream << "<td>" << buildTimeText() << "</td>";
    lastDay = event->startDate;
    o_stream << "<td>";
    // This span stays open to the end of the row, so period, age, location and note share the
    // event's class.
    writeEventSpanOpen(o_stream, isContinuation());
    o_stream << buildSubjectText();
    if (isMultiDay())
        o_stream << buildSpanInfo(i_withWeekday, 4, buildEndText());
    o_stream << birthdayAgeText();
    // Location and note are left out for a masked record, whose subject is replaced as well.
    if (showsDetails()) {
        // A location's line breaks ("_~") show as line breaks, as in the event's text.
        if (!event->location.empty())
            o_stream << "<span class=\"fldInfo\">Ort:</span> " << storedTextToHtml(event->location);
        if (!event->note.empty())
            o_stream << "<span class=\"fldInfo\">Notiz:</span> " << storedTextToHtml(event->note);
    }
    o_stream << "</span></td></tr>\r\n";
    return true;
}

bool EventHtmlList::beginDayBlock(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData)
{
    if (!i_withViewData || event == nullptr)
        return false;
    // Holidays stop at the earlier of the two dates, so an event beyond the period's end brings no
    // holiday rows from outside the period.
    const CDate limit = exportPeriodEnd < event->startDate ? exportPeriodEnd : event->startDate;
    if (CfgVars::doShowHolidays)
        writeHolidayRows(o_stream, limit, i_withWeekday);
    if (CfgVars::doShowSummerTimes)
        writeDstRows(o_stream, i_withWeekday);
    return true;
}

// An empty i_openSpan means plain cells. Otherwise it is called once per cell, because a span
// cannot reach across cells, and each call must open exactly one span.
void EventHtmlList::writeDayCells(std::ostream& o_stream, const CDate& i_date, bool i_withWeekday,
                                  const std::function<void()>& i_openSpan) const
{
    auto writeCell = [&](const std::string& i_text) {
        o_stream << "<td align=center>";
        if (i_openSpan)
            i_openSpan();
        o_stream << "&nbsp;" << i_text << "&nbsp;" << (i_openSpan ? "</span>" : "") << "</td>";
    };
    if (i_withWeekday)
        writeCell(i_date.getWeekdayShortStr());
    writeCell(i_date.getDateStr(4));
}

void EventHtmlList::writeHolidayRows(std::ostream& o_stream, const CDate& i_limit, bool i_withWeekday)
{
    // An event from before the period has no holidays to show ahead of it, and the scan is not
    // moved.
    if (i_limit < exportPeriodStart)
        return;
    for (NextHolidayInfo holiday = getNextHoliday(i_limit, true); !holiday.date.isNullDate();) {
        lastHolidayDate = holiday.date;
        const bool isLegal = isDocDayLegalHoliday(holiday.dayOfYear);
        const bool isMarked =
            CfgVars::invertHolidays && (isLegal || CfgVars::invertNonLegalHolidaysAlso) && CfgVars::doShowHolidays;
        writeRowStart(o_stream, isHtmlWeekendDay(holiday.date) || isLegal);
        std::function<void()> openSpan;
        // The captures by reference hold because writeDayCells calls the function before holiday
        // is replaced further down.
        if (isMarked)
            openSpan = [&] { writeHolidayDateSpanOpen(o_stream, holiday.date, isLegal); };
        writeDayCells(o_stream, holiday.date, i_withWeekday, openSpan);
        o_stream << "<td></td><td>";
        writeHolidaySpan(o_stream, holiday.dayOfYear, isLegal);
        o_stream << "</td></tr>\r\n";
        // A holiday on the limit itself is the last one wanted, so the scan is not advanced past
        // it.
        if (!(holiday.date < i_limit))
            return;
        holiday = getNextHoliday(i_limit, true);
        // A scan that does not move forward ends the loop, which otherwise could repeat a row
        // without end.
        if (!holiday.date.isNullDate() && !(lastHolidayDate < holiday.date))
            return;
    }
}

void EventHtmlList::writeDstRows(std::ostream& o_stream, bool i_withWeekday)
{
    const CDate& start = event->startDate;
    // Once a switch on or after this start date has its row, further events up to that date add
    // none.
    if (!(lastDstDate < start))
        return;
    for (NextSummerTimeSwitchInfo switchDay = getNextSummerTimeSwitch(start, true); !switchDay.date.isNullDate();) {
        lastDstDate = switchDay.date;
        const bool isMarked = CfgVars::invertHolidays && CfgVars::doShowHolidays;
        writeRowStart(o_stream, isHtmlWeekendDay(switchDay.date));
        std::function<void()> openSpan;
        if (isMarked)
            openSpan = [&] { writeDstMarkSpanOpen(o_stream); };
        writeDayCells(o_stream, switchDay.date, i_withWeekday, openSpan);
        writeDstCells(o_stream, switchDay.kind);
        o_stream << "</tr>\r\n";
        if (!(switchDay.date < start))
            return;
        switchDay = getNextSummerTimeSwitch(start, true);
    }
}

// Splits the text over the time and text columns: the first four characters, then everything from
// the sixth on, dropping the one between. "ABCD EFG" gives "ABCD" and "EFG". Splitting before
// escaping keeps entities whole.
void EventHtmlList::writeDstCells(std::ostream& o_stream, int i_type) const
{
    const std::string text = dstSwitchText(i_type);
    const std::string_view classes = CfgVars::boldHolidays ? "sumWinBld" : "sumWin";
    o_stream << "<td>";
    writeSpanOpen(o_stream, classes);
    o_stream << escapeHtml(text.substr(0, 4)) << "</span></td><td>";
    writeSpanOpen(o_stream, classes);
    // The size test is needed because substr throws when the start lies beyond the end; a short or
    // empty text leaves this span empty.
    o_stream << escapeHtml(text.size() > 5 ? text.substr(5) : std::string()) << "</span></td>";
}
