/*
 * Writes a table with one row per day, where events join the open last cell of their day's row.
 * writeEvent first has openRowsUpTo fill the days since lastDay, then adds its span and leaves the
 * cell open; the next row or month heading closes it. writeDayBlock then completes the period.
 * Three pieces of state must agree: lastDay, the set dayWritten, and the global htmlDayRowOpen.
 * Events are expected in date order, since rows are not reopened.
 */
#include "fileformats/EventHtmlCal.h"

#include "datetime/DateAndDayOfYear.h"
#include "datetime/DateNames.h"
#include "datetime/SunTimes.h"
#include "event/Event.h"
#include "foundation/NumConv.h"
#include "foundation/TextEscape.h"
#include "settings/CfgVars.h"
#include "store/DocHolidays.h"
#include "store/EventStoreState.h"

void EventHtmlCal::writeMonthRow(std::ostream& o_stream, int i_month, int i_year, bool i_withWeekday)
{
    // The last day's row, left open for more of its events, ends before the heading.
    if (htmlDayRowOpen) {
        o_stream << "</td></tr>\r\n";
        htmlDayRowOpen = false;
    }
    // The heading spans the whole table: date and events cells, plus the weekday cell when there
    // is one.
    o_stream << "<tr><td colspan=\"" << (i_withWeekday ? "3" : "2") << "\" class=\"monthRow\">"
             << escapeHtml(getMonthNameStr(i_month)) << " " << intToStr(i_year) << "</td></tr>\r\n";
}

void EventHtmlCal::writeDstSpan(std::ostream& o_stream, int i_type) const
{
    writeSpanOpen(o_stream, CfgVars::boldHolidays ? "sumWinBldCal" : "sumWinCal");
    o_stream << escapeHtml(dstSwitchText(i_type)) << "</span>";
}

void EventHtmlCal::writeDayRow(std::ostream& o_stream, const CDate& i_date, bool i_close, bool i_withWeekday,
                               bool i_withViewData)
{
    // insert reports whether the day is new. The walks in openRowsUpTo and writeDayBlock may begin
    // on a day already written, and this makes that step do nothing, leaving its open cell as it
    // is.
    if (!dayWritten.insert(i_date.getAbsDayNum()).second)
        return;
    const int dayOfYear = i_date.getDayOfYear();
    const bool isHoliday = isDocDayHoliday(dayOfYear, i_date.getYear());
    const bool isLegal = isHoliday && isDocDayLegalHoliday(dayOfYear);
    const bool invert = CfgVars::invertHolidays && (isLegal || CfgVars::invertNonLegalHolidaysAlso) && i_withViewData;
    const bool isWeekend = isHtmlWeekendDay(i_date);
    if (htmlDayRowOpen)
        o_stream << "</td></tr>\r\n";
    o_stream << "<tr" << (isWeekend || isLegal ? " class=\"bgWe\"" : "") << ">";

    const bool holidayMark = isHoliday && invert && CfgVars::doShowHolidays;
    const bool switchMark = CfgVars::doShowSummerTimes && CfgVars::invertHolidays && i_date.isSummerTimeSwitchDay();
    auto writeDateCell = [&](const std::string& i_text) {
        o_stream << "<td>";
        // A holiday mark wins over a switch-day mark, so at most one span is opened and the single
        // closing tag below fits either case.
        if (holidayMark)
            writeHolidayDateSpanOpen(o_stream, i_date, isLegal);
        else if (switchMark)
            writeDstMarkSpanOpen(o_stream);
        o_stream << "&nbsp;" << i_text << "&nbsp;" << (holidayMark || switchMark ? "</span>" : "") << "</td>";
    };
    if (i_withWeekday)
        writeDateCell(i_date.getWeekdayShortStr());
    writeDateCell(i_date.getDateStr(0));

    o_stream << "<td>";
    if (i_withViewData) {
        if (CfgVars::doShowSunTimes) {
            std::string buffer;
            const DateAndDayOfYear day(i_date, dayOfYear);
            writeSpanOpen(o_stream, isWeekend ? "sunRiseWeEnd" : "sunRiseWoDay");
            // Both times use the same buffer, so each is put into the stream before the next call.
            o_stream << getSunriseTimeStr(buffer, day) << "</span>";
            writeSpanOpen(o_stream, "sunSet");
            o_stream << getSunsetTimeStr(buffer, day) << "</span>";
        }
        if (isHoliday && CfgVars::doShowHolidays)
            writeHolidaySpan(o_stream, dayOfYear, isLegal);
        if (CfgVars::doShowSummerTimes && i_date.isSummerTimeStartDay())
            writeDstSpan(o_stream, 1);
        else if (CfgVars::doShowSummerTimes && i_date.isSummerTimeEndDay())
            writeDstSpan(o_stream, 2);
    }
    // A row left open does not set htmlDayRowOpen here; writeEvent does so once its event is in
    // the cell.
    if (i_close) {
        o_stream << "</td></tr>\r\n";
        htmlDayRowOpen = false;
    }
}

void EventHtmlCal::openRowsUpTo(std::ostream& o_stream, const CDate& i_day, bool i_withWeekday, bool i_withViewData)
{
    CDate day = lastDay;
    // No day has been handled yet: the walk starts at the period's start, under a heading of its
    // own even when that is not the first of a month.
    if (lastDay.isNullDate()) {
        const CDate& monthOf = isFirstEvent ? periodStart : i_day;
        isFirstEvent = false;
        writeMonthRow(o_stream, monthOf.getMonth(), monthOf.getYear(), i_withWeekday);
        day = periodStart;
    }
    for (; day < i_day; day = day.getNextDay()) {
        // The headings of lastDay and periodStart are already out, hence the exceptions. From 30
        // March to 2 April the walk skips the 30th as written, closes it with the row of the 31st,
        // then writes the April heading, the 1st, and the 2nd left open.
        if (day.getDay() == 1 && day != lastDay && day != periodStart)
            writeMonthRow(o_stream, day.getMonth(), day.getYear(), i_withWeekday);
        writeDayRow(o_stream, day, true, i_withWeekday, i_withViewData);
    }
    if (i_day.getDay() == 1 && i_day != periodStart && i_day != lastDay)
        writeMonthRow(o_stream, i_day.getMonth(), i_day.getYear(), i_withWeekday);
    writeDayRow(o_stream, i_day, false, i_withWeekday, i_withViewData);
}

std::string EventHtmlCal::buildEventText() const
{
    // A timed span that began before the period and ends on its first day falls through to the
    // last return. One ending there at 09:00 shows "00:00-09:00 " before its subject; one ending
    // later keeps the usual text.
    if (!isMultiDay() || (event->hasTime && !(isContinuation() && !(periodStart < event->endDate))))
        return buildTimeAndSubjectText();
    if (!event->hasTime)
        return buildSubjectText();
    return "00:00-" + event->getShownEndTime().getTimeStr() + " " + buildSubjectText();
}

std::string EventHtmlCal::buildEndText() const
{
    std::string text = spanDateStr(event->endDate, 2);
    if (event->hasTime)
        text += ", " + event->getShownEndTime().getTimeStr();
    return text;
}

bool EventHtmlCal::writeEvent(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData)
{
    if (!hasWritableEvent())
        return false;
    // An event that started before the period goes to the latest row, or to the period's first day
    // when no row exists yet. With a period from 10 March and lastDay on the 12th, an event from
    // the 7th lands on the 12th.
    const CDate day = periodStart <= event->startDate ? event->startDate
                                                       : (lastDay.isNullDate() || lastDay < periodStart ? periodStart
                                                                                                        : lastDay);
    if (lastDay.isNullDate() || lastDay < day)
        openRowsUpTo(o_stream, day, i_withWeekday, i_withViewData);
    writeEventSpanOpen(o_stream, false);
    o_stream << buildEventText();
    if (isMultiDay())
        o_stream << buildSpanInfo(i_withWeekday, 2, buildEndText());
    o_stream << birthdayAgeText() << "</span>";
    // An event out of date order joins the open cell; the rows only move forward.
    if (lastDay.isNullDate() || lastDay < day)
        lastDay = day;
    htmlDayRowOpen = true;
    return true;
}

void EventHtmlCal::writeDayBlock(std::ostream& o_stream, bool i_withWeekday, bool i_withViewData, const CDate& i_from)
{
    // With nothing written the walk starts at the shown period's start, which may lie before the
    // exported one: no row goes out for a day outside the export.
    const CDate from = i_from < periodStart ? periodStart : i_from;
    for (CDate day = from; day <= periodEnd; day = day.getNextDay()) {
        // If the first of the month has its row, its heading was written with it and must not be
        // repeated.
        if (day.getDay() == 1 && !dayWritten.contains(day.getAbsDayNum()))
            writeMonthRow(o_stream, day.getMonth(), day.getYear(), i_withWeekday);
        writeDayRow(o_stream, day, true, i_withWeekday, i_withViewData);
    }
    lastDay = periodEnd;
}
