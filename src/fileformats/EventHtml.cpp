/*
 * Builds the pieces of markup that the calendar table and the event list share: class spans,
 * subject, time and period texts, holiday and switch-day marks. The helpers take the current event
 * and the period from members, which must be in place before a writer runs. hasWritableEvent comes
 * first, as the other event helpers use the pointer unchecked.
 */
#include "fileformats/EventHtml.h"

#include "event/Event.h"
#include "event/EventExportTexts.h"
#include "fileformats/ExportState.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/DocHolidays.h"
#include "store/HolidayScans.h"

bool htmlDayRowOpen = false;

namespace {

constexpr int dstStartTextNum = 241;
constexpr int dstEndTextNum = 242;
constexpr int dstEndUsaTextNum = 243;

}  // namespace

// The scan position lives outside this object, so without the reset a new table would go on where
// the previous one stopped. periodEnd is today until a caller sets it.
EventHtml::EventHtml()
{
    periodEnd.setToday();
    resetHolidayScanCursor();
}

bool EventHtml::hasWritableEvent() const
{
    return event != nullptr && event->evType != INVALID_ETYPE;
}

bool EventHtml::isMultiDay() const
{
    // A non-zero yearSpanMark is enough by itself, even when both dates are equal.
    return event->startDate != event->endDate || event->yearSpanMark != 0;
}

bool EventHtml::isContinuation() const
{
    // The span's own start counts, not startDate, which can be later. With a period from 1
    // January, a span from 28 December is a continuation; one from 1 January is not.
    return event->mainType == APP_MTYPE && isMultiDay() && event->getSpanStartDate() < periodStart;
}

bool EventHtml::showsDetails() const
{
    return !isMaskedOnExport(*event);
}

// Leaves the span open for the caller to close. With marking on, a serial appointment at the edge
// with style 2 gets "serApp edgeFld bold". Grey needs style 0, so it excludes both bold classes.
void EventHtml::writeEventSpanOpen(std::ostream& o_stream, bool i_edge) const
{
    const bool greyed = CfgVars::doMarkMarkedEvts && event->style == 0;
    std::string classes;
    if (event->evType == NORMAL_ETYPE && event->mainType == APP_MTYPE)
        classes = greyed ? "appGrey" : "app";
    else if (event->evType == SERIAL_ETYPE && event->mainType == APP_MTYPE)
        classes = greyed ? "serAppGrey" : "serApp";
    else if (event->mainType == BIRTH_MTYPE)
        classes = greyed ? "birthGrey" : "birth";
    if (i_edge)
        classes += " edgeFld";
    if (CfgVars::doMarkMarkedEvts && event->style == 2)
        classes += " bold";
    else if (CfgVars::doMarkMarkedEvts && event->style == 3)
        classes += " boldYell";
    writeSpanOpen(o_stream, classes);
}

std::string EventHtml::buildSubjectText() const
{
    if (!showsDetails())
        return std::string(maskedExportSubject(*event));
    return storedTextToHtml(event->text);
}

std::string EventHtml::buildTimeAndSubjectText() const
{
    std::string text;
    // The time belongs to the span's first day; a record starting later shows its subject alone.
    // The end joins when the shown times lie on one day: "09:00-10:30 ", otherwise "09:00 ".
    if (event->hasTime && event->startDate == event->getSpanStartDate()) {
        text = event->getShownStartTime().getTimeStr();
        if (event->hasEnd && event->isShownTimeSpanOnOneDay())
            text += "-" + event->getShownEndTime().getTimeStr();
        text += " ";
    }
    return text + buildSubjectText();
}

std::string EventHtml::spanDateStr(const CDate& i_date, int i_yearDigits) const
{
    // A series is judged by its definition, so the dates of all its events get the same form.
    const Event& def = event->serDef != nullptr ? *event->serDef : *event;
    return i_date.getDateStr(def.startDate.getYear() == def.endDate.getYear() ? 0 : i_yearDigits);
}

std::string EventHtml::buildSinceText(const CDate& i_spanStart, bool i_withWeekday, int i_yearDigits) const
{
    std::string text = " &nbsp;seit ";
    if (i_withWeekday)
        text += i_spanStart.getWeekdayShortStr() + ", ";
    text += spanDateStr(i_spanStart, i_yearDigits);
    if (event->hasTime && event->hasEnd)
        text += ", " + event->getShownStartTimeOn(i_spanStart).getTimeStr();
    return text;
}

std::string EventHtml::buildSpanInfo(bool i_withWeekday, int i_sinceYearDigits, const std::string& i_endText) const
{
    std::string text = "<span class=\"spanInfo\">";
    // Both parts can appear together: a span from 28 December to 3 January gets "seit" and "bis"
    // in a period from 1 January.
    if (isContinuation())
        text += buildSinceText(event->getSpanStartDate(), i_withWeekday, i_sinceYearDigits);
    if (event->startDate < event->endDate) {
        text += " &rArr; bis ";
        if (exportWeekdayFlag)
            text += event->endDate.getWeekdayShortStr() + ", ";
        text += i_endText;
    }
    return text + "</span>";
}

std::string EventHtml::birthdayAgeText() const
{
    std::string text;
    if (event->mainType == BIRTH_MTYPE && showsDetails())
        event->appendBirthdayAgeText(text);
    return escapeHtml(text);
}

void EventHtml::writeHolidaySpan(std::ostream& o_stream, int i_dayOfYear, bool i_isLegal) const
{
    if (i_isLegal)
        writeSpanOpen(o_stream, CfgVars::boldHolidays ? "holiAlwBld" : "holiAlw");
    else
        writeSpanOpen(o_stream, CfgVars::boldHolidays ? "holiRegBld" : "holiReg");
    o_stream << escapeHtml(getDocDayHolidayName(i_dayOfYear)) << "</span>";
}

void EventHtml::writeHolidayDateSpanOpen(std::ostream& o_stream, const CDate& i_date, bool i_isLegal) const
{
    if (isHtmlWeekendDay(i_date))
        writeSpanOpen(o_stream, i_isLegal ? "holiDateWe" : "holiRegDateWe");
    else
        writeSpanOpen(o_stream, i_isLegal ? "holiDate" : "holiRegDate");
}

void EventHtml::writeDstMarkSpanOpen(std::ostream& o_stream) const
{
    writeSpanOpen(o_stream, "sumWinBgInv");
}

std::string dstSwitchText(int i_type)
{
    // The start text is returned before the region is looked at; region type 0 suppresses just the
    // end text.
    if (i_type == 1)
        return theStringMgr().getStr(dstStartTextNum);
    if (i_type != 2 || CfgVars::summerTimeRegionType == 0)
        return {};
    return theStringMgr().getStr(CfgVars::summerTimeRegionType == 2 ? dstEndUsaTextNum : dstEndTextNum);
}

std::string lineBreaksToHtml(std::string_view i_text)
{
    std::string text(i_text);
    replaceLineBreakMarks(text, "<br>");
    return text;
}

std::string storedTextToHtml(std::string_view i_stored)
{
    // The order matters. Escaping after the line breaks would turn the inserted break tags into
    // visible text, and the quotes must lose their backslashes before escaping changes them.
    return lineBreaksToHtml(escapeHtml(unescapeDoubleQuotes(i_stored)));
}

void writeSpanOpen(std::ostream& o_stream, std::string_view i_classes)
{
    // The classes go into the attribute unescaped, so callers must pass fixed style-sheet names,
    // not record text.
    o_stream << "<span class=\"" << i_classes << "\">";
}

bool isHtmlWeekendDay(const CDate& i_date)
{
    const int weekday = i_date.getWeekday();
    return weekday == 7 || (weekday == 6 && CfgVars::areSaSuBothWeekend);
}
