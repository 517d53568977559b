/*
 * Draws the day-row texts that are not events: sunrise and sunset, the holiday name and the
 * summer-time change. They leave curPrintDC.x behind themselves for what follows, and also go into
 * the view text file while one is written. The holiday and summer-time texts record their place
 * for the hit tests in DocCal. fitTextToDayRow shortens them by the widths in dayTables, so the
 * layout must have filled these first.
 */
#include "render/DocCal.h"

#include "datetime/HolidayRegions.h"
#include "datetime/SunTimes.h"
#include "fileformats/ExportState.h"
#include "foundation/StandIns.h"
#include "store/JumpMark.h"
#include "render/DocDrawing.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/EventSpacing.h"
#include "store/HolidayScans.h"
#include "views/CalRowLayout.h"
#include "views/FontHandler.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"
#include "views/ViewIfc.h"

#include <algorithm>

namespace {

constexpr gfx::Colour oldHolidayGrey = 0x404040;

// Holidays are green from the years in which today's rules hold in the selected state on.
bool holidayRulesHold(int i_year)
{
    // From 1991 on the region does not matter. The years 1950 to 1990 pass only if none of the
    // former eastern regions is selected, so one of them among several is enough to fail. Earlier
    // years never pass.
    return i_year > 1990 || (i_year > 1949 && (selRegionMask & formerEastRegionsMask) == 0);
}

}  // namespace

int DocCal::drawSunTimes()
{
    const ViewIfc& view = drawView();
    const float avgW = view.getAvgCharWidth();
    const bool isToday = rowDate == paintToday;
    const bool weekend = rowDate.isWeekendDay();
    gfx::Colour sunrise = sunriseWorkdayColour;
    gfx::Colour sunset = sunsetWorkdayColour;
    // The order decides: black-and-white printing comes before today, and today before the
    // weekend, so a Sunday that is today gets the today colour.
    if (printing && CfgVars::doPrintBlackWhite) {
        sunrise = sunset = gfx::blackColour;
    } else if (isToday) {
        sunrise = sunset = paleTodayText ? 0x80FFFF : 0x68F8FF;
    } else if (weekend) {
        sunrise = sunriseWeekendColour;
        sunset = sunsetWeekendColour;
    }
    const DateAndDayOfYear day(rowDate, dayIndex);
    // The returned references may point into these buffers, so each time has its own and both live
    // until the file is written.
    std::string riseBuf;
    std::string setBuf;
    const std::string& riseText = getSunriseTimeStr(riseBuf, day);
    const std::string& setText = getSunsetTimeStr(setBuf, day);
    // The casts drop fractions: an average width of 7 gives gaps of 10 and 8 and a final step of
    // 14. Only that final step is returned, not the gaps before the texts.
    curPrintDC.x += static_cast<int>(1.5f * avgW);
    printTextInColor(riseText, sunrise, true);
    curPrintDC.x += static_cast<int>(1.25f * avgW);
    printTextInColor(setText, sunset, true);
    const int step = static_cast<int>(2.0f * avgW);
    curPrintDC.x += step;
    // The extra 29 February row goes on with the file line of 28 February, which has them.
    if (isWritingViewTextFile() && !calrows::isExtraFeb29Row(rowDate)) {
        writeToViewTextFile(riseText);
        writeToViewTextFile(" ");
        writeToViewTextFile(setText);
        writeToViewTextFile(eventSpacingStr);
    }
    return step;
}

gfx::Colour DocCal::holidayColourOfRow(bool i_legal) const
{
    if (!holidayRulesHold(rowDate.getYear()))
        return oldHolidayGrey;
    return holidayGreen(i_legal);
}

void DocCal::drawHolidayText(gfx::Surface& io_surface)
{
    HolidayDayEntry& holiday = getHolidayTable().getDay(dayIndex);
    if (calrows::isExtraFeb29Row(rowDate) || !holiday.isHoliday)
        return;
    gfx::Colour colour = gfx::blackColour;
    if (printInColor)
        colour = holidayColourOfRow(getHolidayTable().isLegalHolidayInSelRegion(dayIndex));
    if (paintPass == 2 && holiday.legalKind == 1)
        buildHolidayHeaderText(io_surface, getHolidayTable(), dayIndex);
    // The font is selected before anything is measured, as the widths below decide the cut and the
    // recorded label. The normal font is selected again after the drawing.
    if (CfgVars::boldHolidays)
        selectBoldDisplayFont(io_surface);
    std::string text = holiday.name;
    if (isWritingViewTextFile() && !printing) {
        // The file gets the whole name, as this comes before the cuts that make it fit the row.
        lastDayItemText = text;
        writeToViewTextFile(text);
    }
    const ViewIfc& view = drawView();
    const int x = view.getEventTextX();
    endBeforeNextBar(text, x, io_surface);
    if (CfgVars::doApplyLimitTextLen || printing) {
        fitTextToDayRow(text, dayIndex, io_surface, true);
        spanTable->setTextWidthAt(1, io_surface.measureText(text).width);
    }
    curPrintDC.x = x;
    const int width = io_surface.measureText(text).width;
    const int rowY = dynamic_cast<const ViewBase&>(view).getRowYOfDate(rowDate);
    // hitTestDayRow reads these values. The width is that of the text after the cuts, so the label
    // ends where the drawn name ends.
    holiday.labelRow = rowY;
    holiday.labelLeft = x;
    holiday.labelRight = x + width;
    holiday.labelSpare = -1;
    holiday.date = rowDate;
    printTextInColor(text, colour, true);
    selectNormalDisplayFont(io_surface);
    // Where the name ends inside a bar the next text goes behind the bar with its own gap; a name
    // longer than the bar needs the gap here.
    const int end = curPrintDC.x;
    if (!(CfgVars::doShowSpanDurations && !isXRangeFreeOnSpanRow(end, end + 1, dayIndex)))
        curPrintDC.x += view.getSpaceWidth() * dayTables.dayGapSpaces[static_cast<std::size_t>(dayIndex)];
}

void DocCal::endBeforeNextBar(std::string& io_text, int i_x, const gfx::Surface& i_surface) const
{
    if (!CfgVars::doShowSpanDurations)
        return;
    const int nextBar = spanTable->findNextSpanStart(i_x, dayIndex, 1);
    // Without a bar to the right the text stays whole.
    if (nextBar < 0)
        return;
    // A bar is drawn from a quarter character left of its text to a quarter character right of
    // its end (as drawSpanBar draws it): the text stays on the bar it stands on, or a blank
    // before the next one.
    const int barEdge = avgCharWidthPx / 4;
    // For a next bar at 200, an average character width of 8 and a space width of 4 the limit is
    // 200 - 2 - 4 = 194. If the text stands on a bar that ends at 150, the limit drops to 150 + 2
    // = 152, and a text at 100 has a room of 52.
    int right = nextBar - barEdge - drawView().getSpaceWidth();
    const int ownBarEnd = spanTable->findSpanEndAtEnds(i_x, i_x, dayIndex, 1);
    if (ownBarEnd >= i_x)
        right = std::min(right, ownBarEnd + barEdge);
    const int room = right - i_x;
    // With no room at all the text is left whole, not cut to nothing.
    if (room <= 0 || i_surface.measureText(io_text).width <= room)
        return;
    std::size_t length = io_text.size();
    // Each turn drops at least one byte and goes back to the end of a whole character. The lower
    // bound of 1 ends the loop even if nothing fits.
    while (length > 1 && i_surface.measureText(std::string_view(io_text).substr(0, length)).width > room)
        length = std::max<std::size_t>(wholeCharsEnd(io_text, length - 1), 1);
    markTextTruncated(io_text, static_cast<int>(length));
}

void DocCal::drawDstText(gfx::Surface& io_surface)
{
    const bool isStart = rowDate.isSummerTimeStartDay();
    if (!isStart && !rowDate.isSummerTimeEndDay())
        return;
    const bool covered = CfgVars::doShowSpanDurations && dayTables.dayCoveredBySpan[static_cast<std::size_t>(dayIndex)];
    // A row far from the visible part is skipped in the second pass unless a span covers it.
    // Leaving here keeps the position and date for the hit tests as they were.
    if (paintPass == 2 && !covered && !isRowNearVisibleArea(rowIndex))
        return;
    const ViewIfc& view = drawView();
    const gfx::Colour current = io_surface.getBackgroundColour();
    gfx::Colour text = dstChangeColour;
    gfx::Colour back = current;
    if (printing && CfgVars::doPrintBlackWhite) {
        text = gfx::blackColour;
        back = gfx::whiteColour;
    } else if (!printing && rowDate == paintToday) {
        text = gfx::whiteColour;
        back = dstChangeColour;
    }
    const bool onGoToLine = !printing && isInvertedGoToLine(rowDate);
    // This comes after the choice for today and overrides it: a row that is both gets the change
    // colour on white.
    if (onGoToLine) {
        text = dstChangeColour;
        back = gfx::whiteColour;
    }
    if (CfgVars::boldHolidays)
        selectBoldDisplayFont(io_surface);

    std::string dstText = isStart ? getSummerTimeStartText() : getSummerTimeEndText();
    const HolidayDayEntry& holiday = getHolidayTable().getDay(dayIndex);
    const bool holidayShown = CfgVars::doShowHolidays && holiday.isHoliday && !calrows::isExtraFeb29Row(rowDate);
    int x = view.getEventTextX();
    // The text starts behind the holiday name: with the event text at 100, two spaces of 4 and a
    // name 60 wide, x becomes 168.
    if (holidayShown)
        x += view.getSpaceWidth() * CfgVars::spacesBetweenEvts + io_surface.measureText(holiday.name).width;
    const int rowY = dynamic_cast<const ViewBase&>(view).getRowYOfDate(rowDate);
    if (isExportRunning && holidayShown)
        dstText.insert(0, eventSpacingStr);
    // Taken after the spacing is put in front and before the cut, so the file gets the separator
    // and the whole text.
    if (isWritingViewTextFile() && !printing)
        lastDayItemText = dstText;
    if (CfgVars::doApplyLimitTextLen || printing) {
        fitTextToDayRow(dstText, dayIndex, io_surface, true);
        spanTable->setTextWidthAt(1, io_surface.measureText(dstText).width);
    }
    const int gap = view.getSpaceWidth() * dayTables.dayGapSpaces[static_cast<std::size_t>(dayIndex)];
    if (holidayShown) {
        // Behind a bar that reaches further than the holiday, never back onto the holiday.
        const int spanEnd = spanTable->getRightmostSpanEnd(dayIndex);
        // With x at 168, a span end of 180 and a gap of 8 the text moves to 188. A span that ends
        // at 120 leaves it at 168.
        if (spanEnd >= 1)
            x = std::max(x, spanEnd + gap);
    }
    // Built after the cut and the shift, so that hitTestPeriodMarker finds the text where it is
    // drawn. The row's date is kept with it.
    const EventLayoutPos pos{rowY, x, x + io_surface.measureText(dstText).width, -1};
    (isStart ? summerStartTextPos : summerEndTextPos) = pos;
    (isStart ? summerStartDate : summerEndDate) = rowDate;
    curPrintDC.x = x;
    // Only the go-to line forces an opaque background. The surface's former mode is put back for
    // the texts that follow.
    const gfx::BackgroundMode savedMode = io_surface.getBackgroundMode();
    if (onGoToLine)
        io_surface.setBackgroundMode(gfx::BackgroundMode::Opaque);
    curPrintDC.printWrappedText(dstText, text, back);
    io_surface.setBackgroundMode(savedMode);
    curPrintDC.x += gap;
    selectNormalDisplayFont(io_surface);
    if (isWritingViewTextFile() && !printing) {
        writeToViewTextFile(lastDayItemText);
        // Only kinds of events that the settings show count, so that no separator is written with
        // nothing behind it. Birthdays are looked up by day and month without the year.
        const bool hasEvents =
            (CfgVars::doShowBirth && findDisplayEventByDayMonth(rowDate.getDay(), rowDate.getMonth()) != nullptr) ||
            (CfgVars::doShowNormalApp &&
             findNormalEventByDate(rowDate.getDay(), rowDate.getMonth(), rowDate.getYear()) != nullptr) ||
            (CfgVars::doShowSerApp &&
             findSerAppElemByDate(rowDate.getDay(), rowDate.getMonth(), rowDate.getYear()) != nullptr);
        if (!holidayShown && hasEvents)
            writeToViewTextFile(eventSpacingStr);
    }
}

int DocCal::fitTextToDayRow(std::string& io_text, int i_day, const gfx::Surface& i_surface, bool i_cut) const
{
    const int length = static_cast<int>(io_text.size());
    // Type 0 sets no limit, so the text stays whole even with i_cut.
    if (CfgVars::limTextLenType == 0 || length == 0)
        return length;
    const ViewIfc& view = drawView();
    const float avgW = view.getAvgCharWidth();
    const int width = i_surface.measureText(io_text).width;
    // Keeps the index within the day tables, 0 to 367, whatever day is passed.
    const auto day = static_cast<std::size_t>(std::clamp(i_day, 0, DayTables::size - 1));
    float limit = static_cast<float>(width);
    if (CfgVars::limTextLenType == 1) {
        // The character limit is turned into a width: 20 characters at an average of 7 give 140. A
        // text of 25 narrow letters that is 130 wide therefore stays whole.
        if (length > CfgVars::maxTextLen)
            limit = static_cast<float>(CfgVars::maxTextLen) * avgW;
    } else if (dayTables.dayWidthPerItem[day] < static_cast<float>(width) &&
               dayTables.dayItemsWidth[day] > 0.7f * dayTables.dayFreeWidth[day]) {
        // Reached only if the text is wider than the day's share per item and the items need over
        // 70 percent of the free width. The wide items share what the narrow ones leave: 600 free,
        // 200 narrow and two wide items give 200 each.
        const float rest = dayTables.dayFreeWidth[day] - dayTables.dayNarrowItemsWidth[day];
        if (dayTables.dayWideItemsCount[day] > 0)
            limit = rest / dayTables.dayWideItemsCount[day];
        else if (dayTables.dayWidthPerItem[day] > 0)
            limit = dayTables.dayWidthPerItem[day];
        else
            limit = rest;
    }
    const int contentWidth = view.getContentWidth();
    const int x = curPrintDC.x;
    // With spans hidden the right edge of the content limits the text as well. At x 700 of 800
    // with a character width of 8, 92 remain. A text longer than minShortTextChars keeps at least
    // that many average widths, even if it then passes the edge.
    if (!CfgVars::doShowSpanDurations && x < contentWidth && x + avgCharWidthPx + width > contentWidth) {
        const float minWidth = length > minShortTextChars ? minShortTextChars * avgW : 0.0f;
        limit = std::min(limit, std::max(static_cast<float>(contentWidth - x - avgCharWidthPx), minWidth));
    }
    if (limit >= static_cast<float>(width))
        return length;
    // Starts below the expected count, as the loop can only lengthen the text: for a limit of 145,
    // an average width of 7 and 30 characters it begins at 14, where about 20 would fit. The lower
    // bound of 1 for the width prevents a division by zero.
    const float guess = (length <= 12 ? 0.5f : 0.7f) * limit / std::max(avgW, 1.0f);
    std::size_t count = wholeCharsEnd(io_text, static_cast<std::size_t>(std::clamp(static_cast<int>(guess), 1, length)));
    while (count < io_text.size()) {
        // Goes on by whole characters, so the cut never splits one, and measures the real width
        // each time because letters differ from the average.
        const std::size_t next = charEndAt(io_text, count);
        if (static_cast<float>(i_surface.measureText(std::string_view(io_text).substr(0, next)).width) > limit)
            break;
        count = next;
    }
    if (i_cut)
        return markTextTruncated(io_text, static_cast<int>(count));
    // Without i_cut the text is unchanged and only the length is reported, at least 2 even if less
    // fits.
    return std::max(static_cast<int>(count), 2);
}
