// The texts of a list row: its date column and its line.
#include "render/DocList.h"

#include "event/Event.h"
#include "event/EventExportTexts.h"
#include "fileformats/ExportState.h"
#include "foundation/TextCase.h"
#include "foundation/TextSearch.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/EventStoreTexts.h"
#include "settings/FindSettings.h"
#include "settings/OptionValueTexts.h"
#include "settings/SettingsStoreState.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "views/ViewIfc.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Numbers of texts in the string store. The three from textInDaysFixedPitch to textDaysAgo are
// used as printf formats for one int through formatDays; the others are fetched as they stand
// through textOf.
constexpr int textInTwoDays = 178;
constexpr int textTomorrow = 179;
constexpr int textToday = 180;
constexpr int textYesterday = 181;
constexpr int textTwoDaysAgo = 182;
constexpr int textInDaysFixedPitch = 183;
constexpr int textInDays = 184;
constexpr int textDaysAgo = 185;
constexpr int textBirthdayInSearch = 214;
constexpr int textDeathDay = 217;
constexpr const char* twoBlanks = "  ";

std::string textOf(int i_number)
{
    return theStringMgr().getStr(i_number);
}

// A text of the store with one number in three places.
std::string formatDays(int i_textNumber, int i_days)
{
    // The store text is the format itself, so its only conversion must be one for an int. snprintf
    // cuts a result beyond 63 characters and still terminates it.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, theStringMgr().getStr(i_textNumber), i_days);
    return buffer;
}

bool isPrintingNowOnView()
{
    return docViewController != nullptr && docViewController->isPrinting();
}

// "Mo, 05.03.24" with the year in i_yearDigits digits.
std::string dateColumnOf(std::string_view i_weekday, const CDate& i_date, int i_yearDigits)
{
    const std::string year = std::to_string(i_date.getYear());
    const std::string shownYear = i_yearDigits == 2 && year.size() > 2 ? year.substr(year.size() - 2) : year;
    return std::string(i_weekday) + ", " + i_date.getDateStr(0) + shownYear;
}

// The days from today: "heute", "morgen", "in  12 Tagen" and so on; i_fixedColumns puts three
// blanks before the texts of two days ahead and ago and keeps the long form of the days ahead,
// which line up in a fixed-pitch font and in a text file.
std::string distanceText(int i_days, bool i_fixedColumns)
{
    const std::string pad = i_fixedColumns ? "   " : "";
    switch (i_days) {
    case 2:
        return pad + textOf(textInTwoDays);
    case 1:
        return textOf(textTomorrow);
    case 0:
        return textOf(textToday);
    case -1:
        return textOf(textYesterday);
    case -2:
        return pad + textOf(textTwoDaysAgo);
    default:
        if (i_days >= 3)
            return formatDays(i_fixedColumns ? textInDaysFixedPitch : textInDays, i_days);
        return formatDays(textDaysAgo, -i_days);
    }
}

// The series definition of a record, or the record itself.
const Event& definitionOf(const Event& i_event)
{
    return i_event.serDef != nullptr ? *i_event.serDef : i_event;
}

bool isSeriesOccurrence(const Event& i_event)
{
    return i_event.serAppType == SER_APP_ELEM;
}

// The first day of the whole event: for an occurrence its end less its series' span, else the
// start it was stored with, before the display array cut it to the period.
CDate firstDayOf(const Event& i_event)
{
    if (!isSeriesOccurrence(i_event))
        return i_event.serStartDate;
    // A definition from 1 to 3 March spans 2 days, so an occurrence ending on 12 March began on
    // the 10th. An occurrence without serDef is measured by its own dates.
    const Event& def = definitionOf(i_event);
    CDate first = i_event.endDate;
    first.subDays(std::abs(def.startDate.getDayDiffToDate(def.endDate)));
    return first;
}

// i_field holds the term by the search's case rule.
bool fieldHasTerm(const std::string& i_field, const std::string& i_term, bool i_matchCase)
{
    // Only the field is folded here: for a search that ignores case the caller must pass i_term
    // already folded, or capitals in it would not match.
    return findWholeChars(i_matchCase ? i_field : caseFoldedStr(i_field), i_term, 0) != std::string::npos;
}

std::string shownField(std::string i_field)
{
    replaceLineBreakMarks(i_field, " ");
    return unescapeDoubleQuotes(i_field);
}

}  // namespace

// Refreshes the day distance and the weekday only when the date differs from the previous row's.
// The test looks at the date alone, so daysToToday stays measured from the paintToday that held
// when the date last changed.
void DocList::setRowDate(const CDate& i_date)
{
    if (i_date == cachedRowDate)
        return;
    cachedRowDate = i_date;
    daysToToday = paintToday.getDayDiffToDate(i_date);
    weekdayText = i_date.getWeekdayShortStr(0);
}

// Leaves the row's date state behind as well as the text: cachedRowDate, daysToToday, weekdayText
// and yearDigitsOfRow. setRowDate has to run before dateColumnOf, which is given the weekday it
// caches.
void DocList::composeDateColumn(const Event& i_event)
{
    const bool fromItsStart = isSearchResultListMode || isLastImportListMode;
    // Rows of a period begin no earlier than the period: an event from 1 to 10 March shown from 5
    // March gets the row date 5 March, while search and import lists keep 1 March.
    CDate rowDate = fromItsStart ? i_event.startDate : std::max(i_event.startDate, displayPeriodStart);
    // A 29 February birthday of a common year is named on the day that exists, 28 February, as
    // every other text names it.
    CDate rowEnd = i_event.endDate;
    i_event.placeOnExistingDays(rowDate, rowEnd);
    setRowDate(rowDate);
    yearDigitsOfRow = isSearchResultListMode || CfgVars::doShowFourYearDigitsInListView ? 4 : 2;
    dateColumnText = dateColumnOf(weekdayText, cachedRowDate, yearDigitsOfRow);
    const bool fixedColumns = isFixedPitchFont || isWritingViewTextFile();
    // With the distance switched on, a printout gets neither the distance nor the blanks.
    if (!CfgVars::doShowDistToToday) {
        dateColumnText += twoBlanks;
    } else if (!isPrintingNowOnView()) {
        dateColumnText += distanceText(daysToToday, fixedColumns);
        if (!isSearchResultListMode)
            dateColumnText += twoBlanks;
    }
    if (isSearchResultListMode)
        curPrintDC.minHighlightPos = static_cast<int>(dateColumnText.size());
}

// Date column for a row given by a day and a ready text instead of an event. Unlike
// composeDateColumn it takes the date as given, without clamping it to the period, and sets blanks
// after the distance only on today's row.
void DocList::composeDayRowDateColumn(const CDate& i_date, std::string_view i_rowText)
{
    setRowDate(i_date);
    yearDigitsOfRow = listYearDigits();
    dateColumnText = dateColumnOf(weekdayText, i_date, yearDigitsOfRow);
    if (!CfgVars::doShowDistToToday) {
        dateColumnText += twoBlanks;
    } else if (!isPrintingNowOnView()) {
        dateColumnText += distanceText(daysToToday, isFixedPitchFont || isWritingViewTextFile());
        if (daysToToday == 0)
            dateColumnText += twoBlanks;
    }
    lineText = i_rowText;
}

// Builds the line from left to right: alarm star, time, title, period or all-day remark, note
// mark, series rule. It clears lineText first, so whatever appendSearchMatchFields adds has to
// come afterwards.
void DocList::composeAppointmentText(const Event& i_event)
{
    // yearSpanMark makes an event count as several days long even when both its dates are equal.
    const bool spansDays = i_event.startDate != i_event.endDate || i_event.yearSpanMark != 0;
    composeDateColumn(i_event);
    lineText.clear();
    if (i_event.doShowAlarm && i_event.isAlarmOpenForSubEvent(i_event.startDate, nowStamp))
        lineText += "*";
    if (i_event.hasTime) {
        const bool endsOnFirstDay = spansDays && i_event.endDate == displayPeriodStart;
        const bool startsInside = !spansDays || !(firstDayOf(i_event) < displayPeriodStart);
        // An event from 1 March 10:00 to 5 March 14:00 shows its start time in a period from 1
        // March, "00:00-14:00" in one from 5 March, and no time in one from 3 March, where both
        // tests fail.
        if (startsInside || endsOnFirstDay) {
            lineText += startsInside ? i_event.getShownStartTime().getTimeStr() : std::string("00:00");
            if (i_event.isShownTimeSpanOnOneDay() || endsOnFirstDay)
                lineText += "-" + i_event.getShownEndTime().getTimeStr();
            lineText += " ";
        }
    }
    const bool masked = i_event.isHidden && isWritingViewTextFile() && doWriteHiddenEventsInFull == 0;
    lineText += masked ? std::string(privateEventTitleStr) : unescapeDoubleQuotes(i_event.text);

    if (spansDays) {
        bool parenthesisOpen = false;
        if (!(i_event.endDate < displayPeriodStart)) {
            const CDate firstDay = firstDayOf(i_event);
            if (firstDay < displayPeriodStart) {
                lineText += " (seit " + firstDay.getDateStr(4);
                if (i_event.hasTime)
                    lineText += ", " + i_event.getShownStartTimeOn(firstDay).getTimeStr();
                parenthesisOpen = true;
            }
        }
        // The bracket is closed in one of two places: with the end date, or alone when only "seit"
        // was written. An event ending on the first day of the period gets no "bis".
        if (displayPeriodStart < i_event.endDate && CfgVars::doAppendEndDateText) {
            lineText += (parenthesisOpen ? " bis " : " (bis ") + i_event.endDate.getDateStr(4);
            if (CfgVars::doAppendEndTimeText && i_event.hasTime)
                lineText += ", " + i_event.getShownEndTime().getTimeStr() + " Uhr";
            lineText += ")";
        } else if (parenthesisOpen) {
            lineText += ")";
        }
    } else if (CfgVars::doShowAllDayTextInListView && i_event.isAllDay) {
        lineText += " (ganztägig)"_w1252;
    }
    appendNoteMark(i_event);
    if (isSeriesOccurrence(i_event) && CfgVars::doShowSerAppRepType) {
        const Event& def = definitionOf(i_event);
        lineText += ":  " + def.getSeriesEndText() + ", " + def.getRepeatText();
    }
}

void DocList::composeBirthdayText(const Event& i_event, int i_rowYear)
{
    composeDateColumn(i_event);
    lineText.clear();
    if (i_event.doShowAlarm && i_event.isAlarmOpenForSubEvent(i_event.startDate, nowStamp))
        lineText += "*";
    if (i_event.isHidden && isWritingViewTextFile() && doWriteHiddenEventsInFull == 0) {
        lineText += privateBirthdayTitleStr;
    } else {
        const Event& def = definitionOf(i_event);
        const int birthYear = def.startDate.getYear();
        // Style 10 skips the birth-year label, so its row falls through to the search, death-day
        // or age label even in the birth year.
        const int style = CfgVars::birthdayShowTextIdx;
        lineText += unescapeDoubleQuotes(i_event.text);
        // In the birth year itself the birth-year label stands in place of any other label.
        if (i_rowYear == birthYear && style != 10)
            lineText += makeBirthdayLabelForBirthYear(style);
        else if (isSearchResultListMode)
            lineText += birthdayNameSeparator + " " + textOf(textBirthdayInSearch);
        else if (!def.untilDate.isNullDate() && i_event.startDate == def.untilDate)
            lineText += birthdayNameSeparator + " " + textOf(textDeathDay);
        else
            lineText += makeBirthdayAgeLabel(style, getYearDiffText(birthYear, i_rowYear));
    }
    appendNoteMark(i_event);
}

void DocList::appendNoteMark(const Event& i_event)
{
    if (i_event.note.empty())
        return;
    if (!isPrintingNowOnView()) {
        if (CfgVars::doShowNoteHintScreen)
            lineText += " N)";
        return;
    }
    if (!CfgVars::doShowNoteHintPrint)
        return;
    // One number for all rows of a series, kept in its definition for the page.
    Event* def = isSeriesOccurrence(i_event) ? i_event.serDef : nullptr;
    // layoutSlot is the zero-based footnote number, negative while none is given: slot 0 prints as
    // "N1)". A later row of the series reuses it and adds no footnote.
    if (def != nullptr && def->layoutSlot >= 0) {
        lineText += " N" + std::to_string(def->layoutSlot + 1) + ")";
        return;
    }
    // Beyond the table the marks go on counting; their notes have no room on the page.
    if (numNoteFootnotes < maxNoteFootnotes)
        noteFootnoteTexts[static_cast<std::size_t>(numNoteFootnotes)] = unescapeDoubleQuotes(i_event.note);
    if (def != nullptr)
        def->layoutSlot = numNoteFootnotes;
    // The slot is stored before the count goes up: with 4 marks so far it becomes 4 and the new
    // mark reads "N5)". numNoteFootnotes counts marks, not stored texts, so it can exceed
    // maxNoteFootnotes and must be capped before it bounds a walk over the table.
    ++numNoteFootnotes;
    lineText += " N" + std::to_string(numNoteFootnotes) + ")";
}

// Adds each field that is searched and holds the term, so the row shows where it was found. The
// term is folded once for all three fields.
void DocList::appendSearchMatchFields(const Event& i_event)
{
    const FindSettings& search = curFindSettings;
    const std::string term = search.matchCase ? search.term : caseFoldedStr(search.term);
    if (search.searchInNote && fieldHasTerm(i_event.note, term, search.matchCase))
        lineText += ", NOTIZ: " + shownField(i_event.note);
    if (search.searchInLocation && fieldHasTerm(i_event.location, term, search.matchCase))
        lineText += ", ORT: " + shownField(i_event.location);
    if (search.searchInNonStdUids && fieldHasTerm(i_event.extUid, term, search.matchCase))
        lineText += ", EXTUID: " + i_event.extUid;
}

void DocList::writeListLineToTextFile(std::string_view i_dateColumn, std::string_view i_line)
{
    // Drops the first four characters, the weekday with its comma and blank: "Mo, 05.03.24"
    // becomes "05.03.24". A column shorter than four is kept whole, since substr would throw.
    std::string column(textFileWithWeekday || i_dateColumn.size() < 4 ? i_dateColumn : i_dateColumn.substr(4));
    const std::size_t colon = column.find(" :");
    if (colon != std::string::npos)
        column.erase(colon, 1);
    writeToViewTextFile(column);
    writeToViewTextFile(" ");
    writeToViewTextFile(i_line);
    endViewTextFileLine();
}
