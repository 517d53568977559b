/*
 * Finds the events of one day row in the sorted display list, builds their texts and places them
 * beside each other. The row walk hands in a running index; drawDayEvents() moves it to the row's
 * first event, measures the texts, draws them and leaves it at the first event of a later row.
 * Other walkers use the same date comparison to count events or to move past rows that are not
 * redrawn. The methods rely on rowDate, dayIndex and the cursor already standing on the row, and
 * on the list being in date order.
 */
#include "render/DocCal.h"

#include "datetime/ExportScanDates.h"
#include "event/Event.h"
#include "fileformats/ExportState.h"
#include "foundation/TextEscape.h"
#include "foundation/textstore/StringMgr.h"
#include "store/JumpMark.h"
#include "platform/Surface.h"
#include "render/CurPrintDC.h"
#include "render/DocDrawing.h"
#include "render/EventLineColours.h"
#include "render/PrintDC.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/EventSpacing.h"
#include "settings/EventStoreTexts.h"
#include "settings/OptionValueTexts.h"
#include "store/EventStoreState.h"
#include "views/CalRowLayout.h"
#include "views/FontHandler.h"
#include "views/ViewGlobals.h"
#include "views/ViewIfc.h"

#include <algorithm>

namespace {

constexpr int textOfUnknownBirthYear = 173;
constexpr int textOfDeathDay = 217;
constexpr const char* unknownMainTypeText = "Event::isEarlierThan(): Unknown mainType";

// Where an event lies against the row date: below 0 before it, 0 on it, above 0 after it; a
// birthday by day and month only.
int compareWithRow(const Event& i_event, const CDate& i_rowDate)
{
    // Only the sign counts. A birthday on 5 March gives 1 against a row on 28 February and -2
    // against one on 7 March, whatever the years are.
    const CDate& start = i_event.startDate;
    if (i_event.mainType == BIRTH_MTYPE) {
        const int byMonth = start.getMonth() - i_rowDate.getMonth();
        return byMonth != 0 ? byMonth : start.getDay() - i_rowDate.getDay();
    }
    const CDate day(start.getDay(), start.getMonth(), start.getYear());
    return day < i_rowDate ? -1 : (day == i_rowDate ? 0 : 1);
}

// The reminder star of a row is judged when the row is drawn, not when the year was laid out, so
// that a reminder that has just passed loses its star at the next paint.
bool showsOpenReminder(const Event& i_event, const CDate& i_rowDate)
{
    return i_event.doShowAlarm && i_event.isAlarmOpenForSubEvent(i_rowDate, QorDateTime());
}

bool isMultiDay(const Event& i_event)
{
    if (CfgVars::doUseRealSpanDurationMethods)
        return i_event.spansSeveralDays();
    // A set yearSpanMark makes an event count as multi-day even if its start and end date are
    // equal.
    return i_event.startDate != i_event.endDate || i_event.yearSpanMark != 0;
}

int lineKindOf(const Event& i_event)
{
    if (i_event.mainType == BIRTH_MTYPE)
        return birthdayLine;
    return i_event.evType == SERIAL_ETYPE || i_event.serAppType != NO_SER_APP ? seriesLine : appointmentLine;
}

}  // namespace

// Speaks up once per draw, however many such events the walks meet; setUpDraw() clears the flag.
// The message is handed over for after the paint instead of being shown in the middle of it.
void DocCal::noteUnknownMainType()
{
    if (unknownMainTypeMet)
        return;
    unknownMainTypeMet = true;
    tellUnknownMainTypeAfterPaint(unknownMainTypeText);
}

// Returns the first event of a known type on or after the row's date. That may be an event of a
// later row, or one past lastDispEvtIdx if none is left, so the caller has to test both.
// INVALID_MTYPE entries are passed silently, other unknown types are reported.
int DocCal::findFirstRowEvent(int i_index, const CDate& i_rowDate)
{
    int index = i_index;
    while (index <= lastDispEvtIdx) {
        const Event& event = dispEvtArray[index];
        if (event.mainType != INVALID_MTYPE && !isKnownMainType(event))
            noteUnknownMainType();
        if (!isKnownMainType(event) || compareWithRow(event, i_rowDate) < 0) {
            ++index;
            continue;
        }
        break;
    }
    return index;
}

bool DocCal::hasShownEventOnRow(const CDate& i_rowDate) const
{
    // Searches the whole list instead of using the running index, because isLeftOutOfPrint() asks
    // from both walks and the first one has no such index.
    for (int index = 0; dispEvtArray.exists() && index <= lastDispEvtIdx; ++index) {
        const Event& event = dispEvtArray[index];
        // A birthday meets its row by day and month: the year tells the rows of two years apart.
        if (isKnownMainType(event) && compareWithRow(event, i_rowDate) == 0 &&
            event.startDate.getYear() == i_rowDate.getYear() && event.isShownByFilters())
            return true;
    }
    return false;
}

// Stops at the first known event after the row's date, so entries of earlier days and of unknown
// type go along. Nothing is noted for them: they keep the guiIdx and index they had.
void DocCal::skipDayEvents(int& io_index, const CDate& i_rowDate) const
{
    while (io_index <= lastDispEvtIdx &&
           (!isKnownMainType(dispEvtArray[io_index]) || compareWithRow(dispEvtArray[io_index], i_rowDate) <= 0))
        ++io_index;
}

// Moves the index like skipDayEvents(), but registers the shown events as if they had been drawn.
// They keep their positions from the last full draw, and the ordinals of the rows drawn afterwards
// continue as in a full draw.
void DocCal::passPlacedDayEvents(int& io_index, const CDate& i_rowDate)
{
    for (; io_index <= lastDispEvtIdx; ++io_index) {
        Event& event = dispEvtArray[io_index];
        if (!isKnownMainType(event))
            continue;
        const int order = compareWithRow(event, i_rowDate);
        if (order > 0)
            break;
        if (order == 0 && event.isShownByFilters())
            noteDrawnEvent(event, io_index);
    }
}

// Works on a copy of the index, so the caller can still draw the same events. Slot 1 counts the
// row's events, slot 0 those that pass the filters, slot 2 holidays and slot 3 clock changes.
void DocCal::countRowItems(int i_index)
{
    for (int index = i_index; index <= lastDispEvtIdx; ++index) {
        const Event& event = dispEvtArray[index];
        if (!isKnownMainType(event))
            continue;
        const int order = compareWithRow(event, rowDate);
        if (order > 0)
            break;
        if (order < 0)
            continue;
        ++displayCounters[1];
        if (event.isShownByFilters())
            ++displayCounters[0];
    }
    // The extra 29 February row reads the holiday entry of 1 March; without this test that holiday
    // would count twice.
    const bool isExtraRow = calrows::isExtraFeb29Row(rowDate);
    if (CfgVars::doShowHolidays && !isExtraRow && rowDate.getYear() >= 1601 && getHolidayTable().getDay(dayIndex).isHoliday)
        ++displayCounters[2];
    if (CfgVars::doShowSummerTimes && rowDate.isSummerTimeSwitchDay())
        ++displayCounters[3];
}

// guiIdx numbers the events in drawing order, index is the place in the list; they differ as soon
// as a filter hides an event. io_event.pos has to be final before the call, since it is copied to
// the series definition and widens maxDrawnX. A series thus holds the position of its occurrence
// noted last.
void DocCal::noteDrawnEvent(Event& io_event, int i_index)
{
    io_event.guiIdx = displayOrdinal++;
    if (io_event.serDef != nullptr && io_event.serDef != &io_event)
        io_event.serDef->pos = io_event.pos;
    io_event.index = i_index;
    maxDrawnX = std::max(maxDrawnX, io_event.pos.xEnd);
}

void DocCal::drawDayEvents(int& io_index, const CDate& i_rowDate, gfx::Surface& io_surface)
{
    const bool hasLeadItem = CfgVars::doShowHolidays && getHolidayTable().getDay(dayIndex).isHoliday;
    // Comes before the early returns, so that the span table starts a new row for days without
    // events too.
    spanTable->startDayRow(hasLeadItem);
    if (!dispEvtArray.exists() || io_index > lastDispEvtIdx)
        return;
    const int first = findFirstRowEvent(io_index, i_rowDate);
    io_index = first;
    // The index now stands at the first event of a later row, which is where the next row should
    // begin its search.
    if (first > lastDispEvtIdx || compareWithRow(dispEvtArray[first], i_rowDate) > 0)
        return;
    spanTable->setMarkStyles(true);
    spanTable->setYearDays(dispEvtArray[first].startDate.isLeapYear() ? 366 : 365);

    const auto day = static_cast<std::size_t>(dayIndex);
    spanTable->setDayRowMeasures(static_cast<int>(dayTables.dayTextsCount[day]), dayTables.dayWidthPerItem[day]);
    spanTable->resetTextWidths(hasLeadItem ? 1 : 0, false);
    // Pass 1 gives the span table the widths of the row's texts before pass 2 places the first of
    // them. Both passes run over the same events with the same ordinals, so each width belongs to
    // the event drawn under its number.
    for (int pass = 1; pass <= 2; ++pass) {
        // A holiday text takes ordinal 1, and the first event then gets 2; without one the first
        // event gets 1. Events hidden by a filter take no number.
        int ordinal = hasLeadItem ? 1 : 0;
        int index = first;
        for (; index <= lastDispEvtIdx; ++index) {
            Event& event = dispEvtArray[index];
            if (!isKnownMainType(event)) {
                if (event.mainType != INVALID_MTYPE)
                    noteUnknownMainType();
                continue;
            }
            if (compareWithRow(event, i_rowDate) != 0)
                break;
            if (!event.isShownByFilters())
                continue;
            ++ordinal;
            if (pass == 1)
                measureEvent(index, ordinal, io_surface);
            else
                drawEvent(index, ordinal, hasLeadItem, io_surface);
        }
        // The first event beyond the row, the same after either pass.
        io_index = index;
    }
}

void DocCal::buildEventText(std::string& o_text, int i_index, bool i_pass2)
{
    if (dispEvtArray[i_index].mainType == BIRTH_MTYPE)
        buildBirthdayText(o_text, i_index, i_pass2);
    else
        buildAppointmentText(o_text, i_index, i_pass2);
}

// Returns whether it changed the font, and the caller has to select the normal one again in that
// case. A surface that is already bold stays so and yields false, so nobody resets a font that was
// set elsewhere.
bool DocCal::selectEventFont(const Event& i_event, gfx::Surface& io_surface) const
{
    const bool bold = i_event.style > 1 && CfgVars::doMarkMarkedEvts && io_surface.getFont().weight < gfx::boldWeight;
    if (bold)
        selectBoldDisplayFont(io_surface);
    return bold;
}

void DocCal::measureEvent(int i_index, int i_ordinal, gfx::Surface& io_surface)
{
    Event& event = dispEvtArray[i_index];
    std::string text;
    buildEventText(text, i_index, false);
    const bool bold = selectEventFont(event, io_surface);
    // count is how much of the text fits into the day's row. Only that part is measured, while the
    // full length is kept beside it in the event.
    const int count = fitTextToDayRow(text, dayIndex, io_surface, false);
    const int width = io_surface.measureText(std::string_view(text).substr(0, static_cast<std::size_t>(count))).width;
    event.fullTextLen = static_cast<int>(text.size());
    event.shownTextLen = count;
    // Events beyond the table's size still get their lengths, but their width is not stored.
    if (i_ordinal < SpanBase::numTextWidths)
        spanTable->setTextWidthAt(i_ordinal, width);
    if (bold)
        selectNormalDisplayFont(io_surface);
}

// The days the event covers in the shown period and the narrowest bar width among them.
void DocCal::measureRowSpan(const Event& i_event, int& o_numDays, int& o_barWidth) const
{
    o_numDays = 1;
    o_barWidth = static_cast<int>(dayTables.dayBarWidth[static_cast<std::size_t>(dayIndex)]);
    if (!isMultiDay(i_event))
        return;
    const CDate periodEnd = getDisplayPeriodEndDate();
    // Days behind the period have no rows here. An event from 10 to 14 March in a period ending on
    // 12 March counts 3 days.
    const CDate end = std::min(i_event.endDate, periodEnd);
    o_numDays = i_event.startDate.getDayDiffToDate(end) + 1;
    // An end at midnight takes no part of its last day: 10 March to 12 March at 00:00 is 2 days,
    // not 3. This applies only if the real end lies in the period, since a cut-off event fills its
    // last shown day. The maximum leaves at least one row.
    if (i_event.endDate <= periodEnd && endsAtMidnight(i_event))
        o_numDays = std::max(1, o_numDays - 1);
    for (int offset = 0; offset < o_numDays; ++offset) {
        int day = dayIndex + offset;
        if (day > 366)
            day -= 367;
        o_barWidth = std::min(o_barWidth, static_cast<int>(dayTables.dayBarWidth[static_cast<std::size_t>(day)]));
    }
}

void DocCal::drawEvent(int i_index, int i_ordinal, bool i_hasLeadItem, gfx::Surface& io_surface)
{
    Event& event = dispEvtArray[i_index];
    const ViewIfc& view = drawView();
    std::string text;
    buildEventText(text, i_index, true);
    // Taken before placeText() receives the string, so that the file gets the text as it was
    // built.
    if (isWritingViewTextFile() && !printing)
        lastDayItemText = text;
    const HolidayDayEntry& holiday = getHolidayTable().getDay(dayIndex);
    const DayMarks marks{holiday.isHoliday, holiday.isHoliday && getHolidayTable().isLegalHolidayInSelRegion(dayIndex),
                         holiday.legalKind};
    gfx::Colour textColour = gfx::blackColour;
    gfx::Colour bkColour = viewBgColour;
    getEventLineColours(event, textColour, bkColour, lineKindOf(event), eventLineMode, marks, printing, true, false);
    const bool bold = selectEventFont(event, io_surface);

    int numDays = 1;
    int barWidth = 0;
    measureRowSpan(event, numDays, barWidth);
    // Bar width and gap have to be set before placeText(), since they hold for this one event on
    // this one day.
    spanTable->setMaxBarWidth(barWidth);
    const auto day = static_cast<std::size_t>(dayIndex);
    const bool reducedGaps = printing ? CfgVars::doReduceSpacesBetEvtsPrint : CfgVars::doReduceSpacesBetEvtsStd;
    spanTable->setEventGap(view.getSpaceWidth() * (reducedGaps ? dayTables.dayGapSpaces[day] : CfgVars::spacesBetweenEvts));
    spanTable->placeText(event, text, dayIndex, numDays, spanTable->getYearDays(), i_hasLeadItem);

    const gfx::BackgroundMode savedMode = getCurBkMode();
    gfx::BackgroundMode mode = gfx::BackgroundMode::Transparent;
    // The import mark wins over the style of a marked event. The selection comes last and swaps
    // whatever colours were chosen before.
    if (showsImportMark(event, printing)) {
        bkColour = importMarkBgColour;
        mode = gfx::BackgroundMode::Opaque;
    } else if (event.style == 3 && CfgVars::doMarkMarkedEvts) {
        mode = gfx::BackgroundMode::Opaque;
    }
    // Unequal, not either-or: a selected event on the inverted go-to line is drawn in normal
    // colours, so it still stands out from its row.
    const bool selected = (event.isSelected != isInvertedGoToLine(rowDate)) && !printing;
    if (selected) {
        std::swap(textColour, bkColour);
        mode = gfx::BackgroundMode::Opaque;
    }
    io_surface.setBackgroundMode(mode);
    // Read after the text has been placed and before printing moves the cursor behind it; the
    // arrows need the left edge.
    const int textX = curPrintDC.x;
    curPrintDC.printWrappedText(text, textColour, bkColour);
    io_surface.setBackgroundMode(savedMode);
    if (bold)
        selectNormalDisplayFont(io_surface);

    if (CfgVars::doShowSpanDurations && isMultiDay(event))
        drawContinuationArrows(i_index, numDays, textX);
    // The position of the text just printed must be in the event before noteDrawnEvent() passes it
    // on.
    const EventLayoutPos textPos = getLastTextPos();
    event.pos.y = textPos.y;
    event.pos.xStart = textPos.xStart;
    event.pos.xEnd = textPos.xEnd;
    noteDrawnEvent(event, i_index);
    // Without duration bars the gap to the next event is made here, by moving the cursor.
    if (!CfgVars::doShowSpanDurations)
        curPrintDC.x += view.getSpaceWidth() * dayTables.dayGapSpaces[day];
    if (isWritingViewTextFile() && !printing) {
        // The separator goes before each item except the first of a file line. A holiday text
        // counts as an item through the ordinal, and the flag covers the extra 29 February row,
        // which continues the line of the 28th.
        if (i_ordinal > 1 || fileLineHasItemsBefore)
            writeToViewTextFile(eventSpacingStr);
        writeToViewTextFile(lastDayItemText);
    }
}

void DocCal::drawContinuationArrows(int i_index, int i_numDays, int i_x)
{
    const Event& event = dispEvtArray[i_index];
    const CDate periodEnd = getDisplayPeriodEndDate();
    CDate lastDay = event.endDate;
    // An event that ends at midnight does not reach into its end date, so it must not be taken for
    // one that runs past the period because of it.
    if (endsAtMidnight(event))
        lastDay = lastDay.getPrevDay();
    // On paper an arrow is drawn only if the event leaves the printed period, on the screen only
    // if it carries a yearSpanMark.
    if (printing && !(event.startDate < displayPeriodStart || periodEnd < lastDay))
        return;
    if (!printing && event.yearSpanMark == 0)
        return;
    const int yearLength = event.startDate.isLeapYear() ? 366 : 365;
    // Limits the span to the rest of the starting year: an event from 30 December, day 364 of a
    // common year, has 365 + 1 - 364 = 2 rows at most. The extra 29 February row is then added
    // where the span crosses it.
    const int m = std::min(yearLength + 1 - event.startDate.getDayOfYear(), i_numDays);
    const int rows = m + getExtraRowsInSpan(event, m < 366);
    const int y0 = event.pos.y;
    const int lastRowY = y0 + (rows - 1) * drawView().getLineHeight();
    switch (event.yearSpanMark) {
    case 3:
        spanTable->drawDownArrow(i_x, y0, printing);
        break;
    case 2:
        spanTable->drawDownArrow(i_x, y0, printing);
        spanTable->drawDownArrow(i_x, lastRowY, printing);
        break;
    // Also reached with a mark of 0, by printed events that go beyond the period.
    default:
        spanTable->drawDownArrow(i_x, lastRowY, printing);
        break;
    }
}

void DocCal::buildAppointmentText(std::string& o_text, int i_index, bool i_pass2)
{
    const Event& event = dispEvtArray[i_index];
    o_text.clear();
    if (showsOpenReminder(event, rowDate))
        o_text += "*";
    if (event.hasTime) {
        const bool multi = event.startDate != event.endDate || event.yearSpanMark != 0;
        const bool begunBefore = multi && event.getSpanStartDate() < displayPeriodStart;
        // An event that began before the period and ends on its first day shows the part within
        // that day: from 31 December 22:00 to 1 January 02:00, a period starting on 1 January
        // shows 00:00-02:00.
        const bool fromMidnight = begunBefore && event.endDate == displayPeriodStart;
        o_text += fromMidnight ? std::string("00:00") : event.getShownStartTime().getTimeStr();
        if (event.isShownTimeSpanOnOneDay() || fromMidnight)
            o_text += "-" + event.getShownEndTime().getTimeStr();
        o_text += " ";
    }
    const bool hiddenInFile = event.isHidden && isWritingViewTextFile() && doWriteHiddenEventsInFull == 0;
    o_text += hiddenInFile ? std::string(privateEventTitleStr) : unescapeDoubleQuotes(event.text);
    if (event.startDate != event.endDate) {
        // An export names only the ends that lie outside the exported period. Elsewhere the end
        // date is added only when no duration bars are shown, as a bar already tells how long the
        // event lasts.
        if (isExportRunning) {
            const CDate origStart = event.getOrigStartDate();
            if (origStart < exportPeriodStart)
                o_text += ", seit " + origStart.getDateStr(2);
            if (exportPeriodEnd < event.endDate)
                o_text += " -> bis " + event.endDate.getDateStr(2);
        } else if (!CfgVars::doShowSpanDurations && CfgVars::doAppendEndDateText) {
            o_text += event.getEndDateSuffix();
        }
    }
    // Runs in both passes, since the text measured first has to match the text drawn later;
    // i_pass2 tells the two calls apart.
    if (!event.note.empty())
        addNoteFootnote(o_text, i_index, i_pass2);
}

void DocCal::buildBirthdayText(std::string& o_text, int i_index, bool i_pass2)
{
    const Event& event = dispEvtArray[i_index];
    o_text.clear();
    // The birth year comes from the series definition. Without one, or on a row before the birth
    // year, the text stays empty.
    if (event.serDef == nullptr)
        return;
    // A series that starts in no positive year keeps a birthday whose birth year is unknown.
    const int birthYear = event.serDef->startDate.getYear();
    const bool knowsBirthYear = birthYear > 0;
    // A row in 2024 with birth year 1990 gives 34. An unknown birth year of 0 would give 2024, so
    // that case has to be tested before the age labels below.
    const int age = rowDate.getYear() - birthYear;
    if (age < 0)
        return;
    if (event.isHidden && isWritingViewTextFile() && doWriteHiddenEventsInFull == 0) {
        o_text = privateBirthdayTitleStr;
        return;
    }
    if (showsOpenReminder(event, rowDate))
        o_text += "*";
    o_text += event.text;
    const int style = CfgVars::birthdayShowTextIdx;
    if (!knowsBirthYear) {
        // For an unknown birth year the label appears from the current year on; rows of earlier
        // years show the bare text.
        if (rowDate.getYear() >= paintToday.getYear())
            o_text += theStringMgr().getStr(textOfUnknownBirthYear);
    } else if (age == 0)
        o_text += makeBirthdayLabelForBirthYear(style);
    else if (event.startDate == event.serDef->getSeriesEndDate(0))
        o_text += theStringMgr().getStr(textOfDeathDay);
    else
        o_text += makeBirthdayAgeLabel(style, numberText(age));
    if (!event.note.empty())
        addNoteFootnote(o_text, i_index, i_pass2);
}
