/*
 * Draws the calendar view as one row per day below month headings, for the screen, a printout or
 * the view text file. draw() prepares the pass, then walks the shown period twice: first for
 * headings, week labels and date cells, then for holidays, clock changes and events. Between the
 * walks it decides from the rows found in sight whether the places of the last draw can stay. Both
 * walks share rowDate, dayIndex and the cursor in curPrintDC, start with startYear() and step with
 * advanceRowDate(), so a change to the height or the omission of a row must be made in both.
 */
#include "render/DocCal.h"

#include "datetime/DateNames.h"
#include "datetime/DisplayPeriod.h"
#include "fileformats/ExportState.h"
#include "foundation/ScreenMetrics.h"
#include "foundation/textstore/StringMgr.h"
#include "store/JumpMark.h"
#include "navigation/QorQuickInfo.h"
#include "render/CurPrintDC.h"
#include "render/DocDrawing.h"
#include "render/EventLineColours.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "views/CalRowLayout.h"
#include "views/FontHandler.h"
#include "views/FwViewIfc.h"
#include "views/PaintPassState.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr gfx::Colour todayRed = 216;
constexpr int todayStripCount = 20;
constexpr int todayStripWidth = 2;
constexpr int calWeekdayPieceLen = 5;
constexpr int dayPieceLen = 3;

// Writes i_text at (i_x, i_y) in i_colour; the cursor stays where it was.
void writeTextAt(int i_x, int i_y, std::string_view i_text, gfx::Colour i_colour)
{
    const int savedX = curPrintDC.x;
    const int savedY = curPrintDC.y;
    curPrintDC.x = i_x;
    curPrintDC.y = i_y;
    printTextInColor(i_text, i_colour, false);
    curPrintDC.x = savedX;
    curPrintDC.y = savedY;
}

// With doAlwaysShow29Feb set, February has 29 rows in a common year as well. The heights computed
// in drawDateColumnLines() and the month-end cases in drawWeekNumber() count rows, not calendar
// days, and would be one row off without this.
int daysOfMonth(const CDate& i_date)
{
    if (i_date.getMonth() == 2 && (i_date.isLeapYear() || CfgVars::doAlwaysShow29Feb))
        return 29;
    return daysInMonthTable[static_cast<std::size_t>(i_date.getMonth())];
}

// One part of today's strip: the red of the date column mixed into the today colour by i_weight.
gfx::Colour todayStripColour(double i_weight)
{
    // Red sits in the lowest byte, then green, then blue. todayRed (216) is therefore a pure red,
    // which is why it adds nothing to the green and blue sums below.
    const auto channel = [](gfx::Colour i_colour, int i_shift) {
        return static_cast<double>((i_colour >> i_shift) & 0xFF);
    };
    // A weighted mean: weight 12 gives (216 * 12 + red of the mark colour) / 13, close to the full
    // red, while a weight near 0 leaves almost the plain mark colour.
    const double divisor = i_weight + 1.0;
    const auto red = static_cast<gfx::Colour>((channel(todayRed, 0) * i_weight + channel(todayMarkColour, 0)) / divisor);
    const auto green = static_cast<gfx::Colour>(channel(todayMarkColour, 8) / divisor);
    const auto blue = static_cast<gfx::Colour>(channel(todayMarkColour, 16) / divisor);
    return red | (green << 8) | (blue << 16);
}

// The year that week i_week of i_date belongs to: a period across the turn of the year labels
// each week with its own year, not with the year the period starts in.
int weekYearOf(const CDate& i_date, int i_week)
{
    // A 31 December in week 1 of 2024 is labelled 2025, and a 1 January 2021 in week 53 is
    // labelled 2020. The test for 52 and above catches both possible lengths of the year before.
    if (i_date.getMonth() == 12 && i_week == 1)
        return i_date.getYear() + 1;
    if (i_date.getMonth() == 1 && i_week >= 52)
        return i_date.getYear() - 1;
    return i_date.getYear();
}

}  // namespace

// Needs a controller that is a ViewIfc, as the pointer is dereferenced untested. draw() makes the
// same cast and returns before the first row if it fails. drawViewOf remembers which controller
// the kept pointer belongs to.
const ViewIfc& DocCal::drawView() const
{
    // Asked for every text of a paint: the cast is kept while the controller stays.
    if (drawViewOf != docViewController) {
        drawViewOf = docViewController;
        drawViewIfc = dynamic_cast<const ViewIfc*>(docViewController);
    }
    return *drawViewIfc;
}

void DocCal::draw(gfx::Surface& io_surface)
{
    // Reset ahead of the early return below, so that a draw that cannot begin does not leave the
    // figures of the draw before.
    maxDrawnX = 0;
    displayOrdinal = 0;
    drawScreenHeight = screenHeightPx;
    spanTable->shortenFailCount = 0;
    numNoteFootnotes = 0;
    if (!beginDocumentDraw(*this, io_surface) || dynamic_cast<ViewIfc*>(docViewController) == nullptr)
        return;
    setUpDraw(io_surface);
    // Only a screen draw restarts the counters; printing or writing the text file leaves the
    // totals of the screen as they are.
    countingDraw = !printing && !isWritingViewTextFile();
    if (countingDraw)
        displayCounters = {};
    // Both walks move the cursor down by themselves, so the second has to start at the height
    // where the first began. On paper that is this value; on the screen drawDateColumnLines() sets
    // the start.
    const int rowsTop = curPrintDC.y;
    drawRowFrames(io_surface);
    if (!printing)
        drawDateColumnLines(io_surface);
    else
        curPrintDC.y = rowsTop;
    const PlacementKey key = currentPlacementKey(io_surface);
    // Has to follow drawRowFrames(), which finds the first and last day in sight, and precede
    // drawRowContents(), which asks isRowPlaced() for each row.
    chooseRepaintRows(key);
    drawRowContents(io_surface);
    // Belongs to setAsideFrom() in chooseRepaintRows(), which only a partial draw calls. A full
    // draw has emptied the table instead and has nothing to bring back.
    if (repaintRows.partial)
        spanTable->restoreAfter(repaintRows.lastDay);
    if (!printing && !isWritingViewTextFile()) {
        placedKey = key;
        // The rows of the whole year keep their places, drawn now or before.
        noteDisplayIndicesDrawn(0, lastDispEvtIdx);
    }
    // The walk ends with rowDate one row past the period; what follows gets the date of the last
    // row again.
    rowDate = prevRowDate;
    if (drawLines && paintPass == 2)
        drawSeparatorLine(io_surface, false, 0);
    if (printing)
        finishPrintedPage(io_surface, rowsTop);
    repaintQuickInfo(io_surface);
    // Kept through pass 1, so that pass 2 still finds the jump.
    if (paintPass == 2)
        pendingNavJump = 0;
}

// The box of the quick info lies over the rows just drawn: it is drawn once more and rests.
void DocCal::repaintQuickInfo(gfx::Surface& io_surface)
{
    QorQuickInfo* quickInfo = drawView().getQuickInfo();
    if (paintPassCount < 2 || quickInfo == nullptr || !quickInfo->isActive())
        return;
    quickInfo->paint(io_surface);
    quickInfo->setActive(false);
}

// Puts the state shared by the row methods at the start of a pass. The line height has to be read
// before the sight bounds are computed from it, and the span table needs its geometry before a row
// is placed.
void DocCal::setUpDraw(gfx::Surface& io_surface)
{
    ViewIfc* view = dynamic_cast<ViewIfc*>(docViewController);
    lineHeight = view->getLineHeight();
    printing = view->isPrinting();
    printInColor = !(printing && CfgVars::doPrintBlackWhite);
    drawLines = !printing || CfgVars::doPrintSepLines;
    // Paper has the rows of the screen, the extra 29 February row of a common year among them.
    rowCount = calrows::rowCount(displayPeriodStart.getYear());
    if (paintPass == 2)
        rowIndex = 0;
    if (printing) {
        printMargins = view->getViewPrint()->getMarginOffsets();
        if (drawLines)
            enableRowSeparator();
    }
    // Pass 1 runs through the same row code as pass 2 but with drawing switched off.
    curPrintDC.drawEnabled = paintPass != 1;
    curPrintDC.highlightText.clear();
    unknownMainTypeMet = false;

    const float avgW = view->getAvgCharWidth();
    const int contentWidth = view->getContentWidth();
    spanTable->beginDraw(&io_surface, &curPrintDC, view, &dayTables);
    spanTable->resetTextWidths(0, true);
    // A sixth of the content, but at least 16 average characters: with 7 pixel characters a
    // content of 1200 pixels gives 200, one of 600 pixels gives 112 instead of 100.
    spanTable->setGeometry(contentWidth, std::max(contentWidth / 6, static_cast<int>(16.0f * avgW)),
                           static_cast<int>(avgW * static_cast<float>(CfgVars::spacesBetweenEvts)),
                           view->getEventTextX());
    spanTable->setMarkStyles(true);
    if (printing)
        startPrintedPage(io_surface);

    // Finds the first event that does not start before the period; drawRowContents() begins its
    // running index here. The loop stops at the first such event, so it relies on the array being
    // in date order.
    displayIndex = 0;
    while (dispEvtArray.exists() && displayIndex <= lastDispEvtIdx &&
           dispEvtArray[displayIndex].startDate < displayPeriodStart)
        ++displayIndex;
    if (io_surface.getFont().weight < 700)
        selectNormalDisplayFont(io_surface);
    setBkModeSaved(gfx::BackgroundMode::Transparent);
    startYear(displayPeriodStart);

    // A row's margin above and below, for what a row draws over its neighbours' edges.
    const FwViewIfc* window = view->getFwViewIfc();
    const int scrollY = window != nullptr ? window->getVScrollPos() : 0;
    sightTop = scrollY - lineHeight;
    sightBottom = scrollY + (window != nullptr ? window->getClientHeight() : 0) + lineHeight;
    // -1 means that no row has been in sight yet. If drawRowFrames() leaves it so,
    // chooseRepaintRows() places the whole period again.
    firstDayInSight = -1;
    lastDayInSight = -1;
}

// Gathers what the places of the events depend on; a difference in one member makes the next draw
// a full one. The width of a sample text stands beside the font, so that an equal font which
// measures differently is noticed too.
DocCal::PlacementKey DocCal::currentPlacementKey(const gfx::Surface& i_surface) const
{
    const ViewIfc& view = drawView();
    return {dispEvtArrayGeneration,
            layoutCount,
            displayPeriodStart,
            getDisplayPeriodEndDate(),
            lineHeight,
            view.getContentWidth(),
            view.getEventTextX(),
            i_surface.getFont(),
            i_surface.measureText("Wg 09:30 Mittwoch").width};
}

// Scrolling changes nothing but what is in sight: the rows above keep the places the last full
// draw gave them, so only the rows in sight, and the rows where bars into sight begin, are placed
// and drawn again. Anything else places every row as the rows before it left the table.
void DocCal::chooseRepaintRows(const PlacementKey& i_key)
{
    // The last condition keeps the range usable: dayIndex starts again with each year, so with
    // rows from December to January in sight the first day would be greater than the last and
    // isRowPlaced() would match nothing.
    const bool keepsPlaces = paintPass == 2 && !printing && !isWritingViewTextFile() && placedKey == i_key &&
                             !spanTable->isStale() && firstDayInSight >= 0 &&
                             displayPeriodStart.getYear() == getDisplayPeriodEndDate().getYear();
    // Stays empty until a screen draw has run to its end and stores the key again. A printout or
    // text file clears the rows of the table, and without this the next scroll would rely on
    // places that are gone.
    placedKey.reset();
    if (!keepsPlaces) {
        repaintRows = {};
        spanTable->clearRows();
        return;
    }
    repaintRows = {true, spanTable->firstSpanStartOn(firstDayInSight), lastDayInSight};
    spanTable->setAsideFrom(repaintRows.firstDay);
}

void DocCal::noteRowInSight()
{
    // The cursor is still at the top edge of the row here, as drawRowFrames() moves it only
    // afterwards. A row that merely touches one of the bounds does not count.
    if (curPrintDC.y + lineHeight <= sightTop || curPrintDC.y >= sightBottom)
        return;
    if (firstDayInSight < 0)
        firstDayInSight = dayIndex;
    lastDayInSight = dayIndex;
}

bool DocCal::isRowPlaced() const
{
    // Both ends belong to the range. The extra 29 February row has the same index as 1 March, so
    // the two are always placed or passed together.
    return !repaintRows.partial || (repaintRows.firstDay <= dayIndex && dayIndex <= repaintRows.lastDay);
}

// Sets the walk to a date and makes the weekday, holiday and span tables match its year. Each walk
// has to begin with it, as the walk before left rowDate and dayIndex behind the period;
// advanceRowDate() calls it again at the turn of the year.
void DocCal::startYear(const CDate& i_date)
{
    rowDate = i_date;
    dayIndex = i_date.getDayOfYear();
    if (!weekdays.valid || weekdays.year != i_date.getYear())
        buildWeekdayTable(CDate(1, 1, i_date.getYear()));
    ensureHolidayYear(i_date.getYear());
    spanTable->setYearDays(i_date.isLeapYear() ? 366 : 365);
}

// With 28 February at index 59, a common year with the extra row goes on to 29 February at 60, 1
// March at 60 and 2 March at 61. Raising the index on both steps would shift the tables by one day
// for the rest of the year.
void DocCal::advanceRowDate()
{
    const bool extra29Feb =
        calrows::hasExtraFeb29Row(rowDate.getYear()) && rowDate.getMonth() == 2 && rowDate.getDay() == 28;
    if (extra29Feb) {
        // The extra row shares the tables of 1 March.
        rowDate = CDate(29, 2, rowDate.getYear());
        ++dayIndex;
        return;
    }
    const bool onExtraRow = calrows::isExtraFeb29Row(rowDate);
    // The extra row holds a date that the calendar lacks in this year, so its successor is named
    // outright instead of being asked from getNextDay().
    rowDate = onExtraRow ? CDate(1, 3, rowDate.getYear()) : rowDate.getNextDay();
    if (!onExtraRow)
        ++dayIndex;
    // On the first of January behind the period's end the tables stay with the old year, since no
    // row follows.
    if (rowDate.getMonth() == 1 && rowDate.getDay() == 1 && rowDate <= getDisplayPeriodEndDate())
        startYear(rowDate);
}

// A compressed printout leaves out the rows without items. The extra 29 February row shares the
// tables of 1 March, so it is judged by events of its own.
bool DocCal::isLeftOutOfPrint() const
{
    // Both walks ask this, so they leave out the same rows and their heights agree.
    if (!printing || !CfgVars::doPrintCompressedCalView)
        return false;
    if (calrows::isExtraFeb29Row(rowDate))
        return !hasShownEventOnRow(rowDate);
    return dayTables.dayItemsCount[static_cast<std::size_t>(dayIndex)] == 0;
}

// printDateText() cuts the result at fixed places: five characters for the weekday, then three for
// the day and three for the month. The patterns in the string store have to keep these widths.
void DocCal::formatDateText()
{
    const bool withWeekday = !(isWritingViewTextFile() && !textFileWithWeekday);
    char buffer[64];
    const int day = rowDate.getDay();
    const int month = rowDate.getMonth();
    if (withWeekday) {
        const std::string name = weekdays.weekdayName[static_cast<std::size_t>(std::clamp(dayIndex, 0, 367))];
        std::snprintf(buffer, sizeof buffer, theStringMgr().getStr(169), name.c_str(), day, month);
    } else {
        std::snprintf(buffer, sizeof buffer, theStringMgr().getStr(170), day, month);
    }
    dateText = buffer;
}

void DocCal::writeFileLineStart()
{
    if (!isWritingViewTextFile())
        return;
    // The extra row writes no date of its own but goes on in the line of 28 February. It only
    // notes whether an item already stands there, so that drawEvent() puts a separator before the
    // next one.
    if (calrows::isExtraFeb29Row(rowDate)) {
        fileLineHasItemsBefore = !lastDayItemText.empty();
        return;
    }
    fileLineHasItemsBefore = false;
    lastDayItemText.clear();
    char year[4];
    std::snprintf(year, sizeof year, "%02d", rowDate.getYear() % 100);
    writeToViewTextFile(dateText + year + "   ");
}

// True on 28 February when the extra row follows within the period; drawRowContents() then leaves
// the file line open. If the period ends on the 28th, no later row would close the line, hence the
// last condition.
bool DocCal::isFileLineContinuedByNextRow() const
{
    const int year = rowDate.getYear();
    return isWritingViewTextFile() && rowDate.getMonth() == 2 && rowDate.getDay() == 28 &&
           calrows::hasExtraFeb29Row(year) && CDate(29, 2, year) <= getDisplayPeriodEndDate();
}

// The first walk. It draws what does not depend on events and notes the rows in sight, moving the
// cursor by one line height per heading and per row that is not left out.
void DocCal::drawRowFrames(gfx::Surface& io_surface)
{
    const int dateColumnWidth = dynamic_cast<const ViewBase&>(drawView()).getTimeColumnWidth(io_surface);
    const CDate periodEnd = getDisplayPeriodEndDate();
    // Rows before the first month heading (a period from the middle of a month) start behind the
    // week column too.
    setRowX(dateColumnWidth);
    for (startYear(displayPeriodStart); rowDate <= periodEnd; advanceRowDate()) {
        drawMonthHeading(dateColumnWidth);
        const int weekday = rowDate.getWeekday();
        if (weekday == 1 && drawLines)
            fillRectBelowCursor(gfx::blackColour, 1, rowEdgeX(), drawView().getScrollWidth());
        // The label is placed by multiples of the line height around this row, which presumes that
        // the neighbouring days have rows. A compressed printout may lack them, so it goes without
        // week labels.
        if (weekday == 3 && !(printing && CfgVars::doPrintCompressedCalView))
            drawWeekNumber(io_surface, dateColumnWidth);
        formatDateText();
        if (isLeftOutOfPrint())
            continue;
        if (rowDate == paintToday && !printing)
            dynamic_cast<ViewBase*>(docViewController)->setRowOffset(curPrintDC.y / std::max(1, lineHeight) - 5);
        noteRowInSight();
        drawDateCell(io_surface);
        if (printing && CfgVars::doPrintSepLines && paintPass == 2)
            drawPrintedRowLines(io_surface);
        curPrintDC.y += lineHeight;
    }
}

void DocCal::drawDateColumnLines(gfx::Surface& io_surface)
{
    const int year = displayPeriodStart.getYear();
    const int dateColumnWidth = dynamic_cast<const ViewBase&>(drawView()).getTimeColumnWidth(io_surface);
    // The line at the week column's width runs down the whole content, left of the month
    // headings' text; the one at the date column's width, which a heading's text runs across,
    // only through the day rows of each month.
    // A row spacing so wide that the week column reaches into the headings' text leaves the
    // heading rows out of that line too, rather than striking through the month's name.
    const bool isWeekLineWhole = lineHeight < headingTextX();
    // top is the upper edge of a month's heading. With 20 pixel rows January's line starts at 20
    // and is 620 long, and February's heading begins at (31 + 1) * 20 = 640.
    int top = 0;
    for (int month = 1; month <= 12; ++month) {
        const int days = daysOfMonth(CDate(1, month, year));
        if (!isWeekLineWhole)
            drawVerticalPenLine(io_surface, lineHeight, top + lineHeight, lineHeight * days, gfx::PenStyle::Solid);
        drawVerticalPenLine(io_surface, dateColumnWidth, top + lineHeight, lineHeight * days, gfx::PenStyle::Solid);
        top += (days + 1) * lineHeight;
    }
    if (isWeekLineWhole)
        drawVerticalPenLine(io_surface, lineHeight, 0, top, gfx::PenStyle::Solid);
    // The second walk on the screen starts below the first heading; drawRowContents() therefore
    // adds no heading row for January there.
    curPrintDC.y = lineHeight;
}

int DocCal::rowEdgeX() const
{
    return static_cast<int>(2.0f * printScaleFactor);
}

int DocCal::headingTextX() const
{
    return static_cast<int>(4.0f * drawView().getAvgCharWidth() + static_cast<float>(rowEdgeX()));
}

// Called for each row but acts on the first of a month only, where it also moves the cursor past
// the heading. drawRowContents() repeats that step without drawing, so the two must stay equal.
void DocCal::drawMonthHeading(int i_dateColumnWidth)
{
    if (rowDate.getDay() != 1)
        return;
    if (printing && CfgVars::doPrintSepLines) {
        curPrintDC.x = static_cast<int>(3.0f * drawView().getAvgCharWidth() + static_cast<float>(rowEdgeX()));
        fillRectBelowCursor(gfx::blackColour, 4, curPrintDC.x,
                            static_cast<int>(static_cast<float>(drawView().getScrollWidth()) * printScaleFactor));
    } else {
        curPrintDC.x = headingTextX();
    }
    setRowX(rowEdgeX());
    const int month = rowDate.getMonth();
    const std::string_view monthName = month >= 1 && month <= 12 ? monthNames[static_cast<std::size_t>(month)] : "";
    char heading[64];
    std::snprintf(heading, sizeof heading, theStringMgr().getStr(168), std::string(monthName).c_str(),
                  rowDate.getYear());
    if (printing && CfgVars::doPrintBlackWhite) {
        // Raised for this one bar, which keeps its grey in black and white print too, and put back
        // so that the following rows print as before.
        const bool savedInColor = printInColor;
        printInColor = true;
        printRowText(heading, gfx::blackColour, 0xC0C0C0, false);
        printInColor = savedInColor;
    } else {
        printRowText(heading, gfx::whiteColour, monthRowColour, false);
    }
    // The heading bar stays whole: the date column's bounds belong to the day rows below it.
    setRowX(i_dateColumnWidth);
    curPrintDC.y += lineHeight;
}

void DocCal::drawDateColumnBounds(gfx::Surface& io_surface)
{
    const gfx::PenStyle style = printing && CfgVars::doPrintDottedLines ? gfx::PenStyle::Dotted : gfx::PenStyle::Solid;
    drawVerticalPenLine(io_surface, curPrintDC.rowX, curPrintDC.y, lineHeight, style);
    drawVerticalPenLine(io_surface, drawView().getTextColumnX(), curPrintDC.y, lineHeight, style);
}

void DocCal::drawWeekNumber(gfx::Surface& io_surface, int i_columnWidth)
{
    const bool blackWhite = printing && CfgVars::doPrintBlackWhite;
    const gfx::Colour labelColour = blackWhite ? 0x989898 : 0xB8B8B8 - weekLabelDarkening;
    const gfx::Colour numberColour = blackWhite ? 0x404040 : weekNumberColour;
    curPrintDC.setBkColor(printing ? gfx::whiteColour : viewBgColour);

    const int n = daysOfMonth(rowDate);
    const int d = rowDate.getDay();
    const bool last = printing && rowDate == getDisplayPeriodEndDate();
    const double line = lineHeight;
    // The label takes three lines, from one above y to one below. With 20 pixel rows a day in
    // mid-month shifts y by 10. The last day of a month shifts it by 70, so the label starts at
    // 50, behind the next heading at 20 to 40; the day before shifts it by -10, so the label ends
    // at 30, ahead of the heading at 40. The initial value remains for the last row of a printout
    // when no month-edge case applies, and moves the label up by 15.
    double offset = -0.75 * line;
    if (d == n && !last)
        offset = 3.5 * line;
    else if (n == d + 1)
        offset = -0.5 * line;
    else if (d == 1)
        offset = 1.5 * line;
    else if (!last)
        offset = line / 2;
    const int y = curPrintDC.y + static_cast<int>(offset);

    const int week = rowDate.getWeekOfYear();
    char number[8];
    std::snprintf(number, sizeof number, "%02d", week);
    const std::string yearText = std::to_string(weekYearOf(rowDate, week));
    const auto centred = [&](std::string_view i_text) {
        return static_cast<int>((i_columnWidth - io_surface.measureText(i_text).width) * 0.5);
    };
    writeTextAt(centred("KW"), y - lineHeight, "KW", labelColour);
    writeTextAt(centred(number), y, number, numberColour);
    writeTextAt(centred(yearText), y + lineHeight, yearText, labelColour);
}

void DocCal::drawDateCell(gfx::Surface& io_surface)
{
    const HolidayDayEntry& holiday = getHolidayTable().getDay(dayIndex);
    // The extra row reads the holiday entry of 1 March through the shared index, so a holiday
    // there must not colour it.
    const bool isExtra29Feb = calrows::isExtraFeb29Row(rowDate);
    const bool holidayShown = holiday.isHoliday && !isExtra29Feb;
    const bool legalHere = holidayShown && getHolidayTable().isLegalHolidayInSelRegion(dayIndex);
    const DayMarks marks{holidayShown, legalHere, holiday.legalKind};
    // Only carries the row's date into getEventLineColours(); it is not in the event list.
    Event dayEvent;
    dayEvent.startDate = dayEvent.endDate = rowDate;
    gfx::Colour textColour = gfx::blackColour;
    gfx::Colour bkColour = viewBgColour;
    getEventLineColours(dayEvent, textColour, bkColour, dayCellLine, dayCellMode, marks, printing, true, true);
    if (isExtra29Feb)
        textColour = extra29FebTextColour;

    const bool isToday = rowDate == paintToday;
    const bool isGoToLine = !isToday && isInvertedGoToLine(rowDate);
    if (isGoToLine && !printing)
        std::swap(textColour, bkColour);
    // The selected and the marked day keep their own colours on the screen.
    const bool isMarkedDay = rowDate == curDate || rowDate == markedDate;
    const bool invert = CfgVars::invertHolidays && (printing || !isMarkedDay);
    // On the screen today is exempt because its cell is filled with red below; on paper, where
    // that fill is missing, today is treated like other days.
    if (invert && holidayShown && (legalHere || CfgVars::invertNonLegalHolidaysAlso) && (printing || !isToday))
        textColour = printInColor ? holidayColourOfRow(legalHere) : 0x404040;
    else if (invert && !holidayShown && CfgVars::doShowSummerTimes && !isToday && rowDate.isSummerTimeSwitchDay())
        textColour = printInColor ? dstChangeColour : 0x606060;

    // Paper colours the date cell of every row, in black and white print too.
    const bool savedInColor = printInColor;
    if (printing) {
        bkColour = getPrintRowBgColour(rowDate.isWeekendDay() || legalHere, true);
        printInColor = true;
        // Paper inverts the go-to line after its own cell background is chosen: inverted before,
        // the date would stand in the paper's background colour on that very background.
        if (isGoToLine)
            std::swap(textColour, bkColour);
    }
    // The empty text lays down the background alone. The date follows after today's fill, which
    // would otherwise cover it.
    printRowText("", textColour, bkColour, false);
    if (isToday && paintPass == 2 && !printing && curPrintDC.drawEnabled) {
        const int textColumnX = drawView().getTextColumnX();
        const int top = curPrintDC.yOrg + curPrintDC.y;
        io_surface.fillRect(curPrintDC.xOrg + curPrintDC.rowX, top, textColumnX - curPrintDC.rowX, lineHeight,
                            todayRed);
        // The weight falls from 12 by a factor of 0.745 per strip to about 0.04 at the twentieth,
        // so the red fades into the today colour over 40 pixels right of the date cell.
        double weight = 12.0;
        for (int strip = 0; strip < todayStripCount; ++strip, weight *= 0.745)
            io_surface.fillRect(curPrintDC.xOrg + textColumnX + strip * todayStripWidth, top, todayStripWidth,
                                lineHeight, todayStripColour(weight));
    }
    printDateText(textColour, bkColour, false);
    printInColor = savedInColor;
}

void DocCal::printDateText(gfx::Colour i_textColour, gfx::Colour i_bkColour, bool i_fill)
{
    const ViewIfc& view = drawView();
    const int timeColumnX = view.getTimeColumnX();
    curPrintDC.x = timeColumnX;
    if (i_fill)
        curPrintDC.printWrappedText("          ", i_textColour, i_bkColour);
    // With the weekday the pieces start at 0, 5 and 8; without it the day starts at 0 and the
    // month at 3. Each must match the pattern chosen in formatDateText().
    const std::string_view text = dateText;
    const bool withWeekday = !(isWritingViewTextFile() && !textFileWithWeekday);
    std::size_t pos = 0;
    if (withWeekday) {
        curPrintDC.x = timeColumnX;
        curPrintDC.printWrappedText(textPiece(text, 0, calWeekdayPieceLen), i_textColour, i_bkColour);
        pos = calWeekdayPieceLen;
    }
    // Each piece stands at its column; writing a piece moves the cursor behind it.
    const int dayX = timeColumnX + view.getShortDateWidth();
    curPrintDC.x = dayX;
    curPrintDC.printWrappedText(textPiece(text, pos, dayPieceLen), i_textColour, i_bkColour);
    curPrintDC.x = dayX + view.getDayNumberWidth();
    curPrintDC.printWrappedText(textPiece(text, pos + dayPieceLen, dayPieceLen), i_textColour, i_bkColour);
}

// The second walk. index runs through the event list alongside the rows: a row's events are drawn,
// passed or skipped, so that the next row finds its own at the front.
void DocCal::drawRowContents(gfx::Surface& io_surface)
{
    const ViewIfc& view = drawView();
    const CDate periodEnd = getDisplayPeriodEndDate();
    int index = displayIndex;
    for (startYear(displayPeriodStart); rowDate <= periodEnd; advanceRowDate()) {
        // rowIndex counts heading rows as well, since isRowNearVisibleArea() is asked about rows
        // of the whole view.
        ++rowIndex;
        if (rowDate.getDay() == 1) {
            ++rowIndex;
            if (rowDate.getMonth() != 1 || printing)
                curPrintDC.y += lineHeight;
        }
        // Done before index moves and for rows that are not placed again too, so the totals cover
        // the period even when only a few rows are redrawn.
        if (countingDraw)
            countRowItems(index);
        const auto day = static_cast<std::size_t>(dayIndex);
        const bool covered = CfgVars::doShowSpanDurations && dayTables.dayCoveredBySpan[day] != 0;
        // A row under a multi-day bar counts as near wherever it lies, so that its events are
        // still handled with the bar.
        const bool near = covered || isRowNearVisibleArea(rowIndex);
        // Occurs in partial draws only, which are never printouts; no row is left out there and
        // the cursor can move on without asking.
        if (!isRowPlaced()) {
            if (near)
                passPlacedDayEvents(index, rowDate);
            else
                skipDayEvents(index, rowDate);
            curPrintDC.y += lineHeight;
            prevRowDate = rowDate;
            continue;
        }
        setBkModeSaved(gfx::BackgroundMode::Transparent);
        formatDateText();
        writeFileLineStart();
        curPrintDC.x = view.getTextColumnX();
        if (CfgVars::doShowSunTimes)
            drawSunTimes();
        else
            curPrintDC.x = dynamic_cast<const ViewBase&>(view).getIndentedTextX();

        const bool leftOut = isLeftOutOfPrint();
        if (!leftOut && CfgVars::doShowHolidays && rowDate.getYear() >= 1601 && near)
            drawHolidayText(io_surface);
        if (CfgVars::doShowSummerTimes)
            drawDstText(io_surface);
        // In pass 1 a left-out row does not move index; findFirstRowEvent() steps over its events
        // at the next row drawn.
        if (!leftOut && (paintPass == 1 || near))
            drawDayEvents(index, rowDate, io_surface);
        else if (paintPass == 2)
            skipDayEvents(index, rowDate);
        if (!leftOut)
            curPrintDC.y += lineHeight;
        prevRowDate = rowDate;
        if (!isFileLineContinuedByNextRow())
            endViewTextFileLine();
    }
}
