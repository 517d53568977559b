// The lists of the list document: the events of the display period with the rows of the days
// between them, the result of a search and the events of the last import.
#include "render/DocList.h"

#include "event/Event.h"
#include "fileformats/ExportState.h"
#include "foundation/TextCase.h"
#include "foundation/TextSearch.h"
#include "navigation/QorQuickInfo.h"
#include "render/CurPrintDC.h"
#include "render/DocDrawing.h"
#include "render/EventLineColours.h"
#include "render/PrintDC.h"
#include "render/PrintRows.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "settings/SettingsStoreState.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "views/FontHandler.h"
#include "views/ViewGlobals.h"
#include "views/ViewList.h"

#include <algorithm>

namespace {

constexpr int maxLinesPerPage = 181;
constexpr gfx::Colour searchHighlightColour = 0x60F2FF;
constexpr gfx::Colour searchHintColour = 0x0000B8;

// The event reaches into the period and the filters let it through.
bool isListedInPeriod(const Event& i_event)
{
    return !(i_event.endDate < displayPeriodStart) && !(getDisplayPeriodEndDate() < i_event.startDate);
}

void repaintQuickInfo(gfx::Surface& io_surface)
{
    QorQuickInfo* quickInfo = listViewController != nullptr ? listViewController->getQuickInfo() : nullptr;
    if (quickInfo == nullptr || !quickInfo->isActive())
        return;
    quickInfo->paint(io_surface);
    quickInfo->setActive(false);
}

}  // namespace

void DocList::drawEventList(gfx::Surface& io_surface)
{
    startPass();
    computeDisplayPeriod();
    if (!(seriesExpandPeriod.start <= displayPeriodStart) || seriesExpandPeriod.end < getDisplayPeriodEndDate() ||
        !isDispEvtArrayBuilt)
        rebuildEventArrays(true, false);
    drawListHeader(io_surface);
    rowsTop = curPrintDC.y;

    const CDate periodEnd = getDisplayPeriodEndDate();
    CDate nextGapDay = displayPeriodStart;
    const bool findStep = listView().isViewSearchActive();
    int linesOnPage = 0;
    int firstDrawn = 0;
    int lastDrawn = -1;
    for (int idx = 0; dispEvtArray.exists() && idx <= lastDispEvtIdx; ++idx) {
        Event& event = dispEvtArray[idx];
        if (event.endDate < displayPeriodStart)
            continue;
        if (!isKnownMainType(event)) {
            event.pos = EventLayoutPos{};
            if (event.mainType != INVALID_MTYPE)
                noteInvalidMainType();
            continue;
        }
        const CDate rowDate = std::max(event.startDate, displayPeriodStart);
        if (periodEnd < rowDate || (printing && linesOnPage >= maxLinesPerPage))
            break;
        ++counts.eventsSeen;
        // Today's marker is due at the first record from today on, shown or not, and stands above
        // the rows of the days between from today on; the rows of days before today stay above it.
        const CDate firstDayFromToday = std::max(nextGapDay, std::min(paintToday, rowDate));
        drawGapDays(io_surface, nextGapDay, firstDayFromToday.getPrevDay());
        drawTodayMarkerIfDue(io_surface, rowDate);
        drawGapDays(io_surface, firstDayFromToday, rowDate.getPrevDay());
        nextGapDay = std::max(nextGapDay, rowDate);
        if (!isListedInPeriod(event) || !event.isShownByFilters()) {
            // A record left out here keeps no place from the calendar's drawing for the clicks.
            event.pos = EventLayoutPos{};
            continue;
        }
        ++counts.eventsShown;
        const bool inBand = isRowInDrawBand();
        // While a find step runs every row is laid out, so that each hit has its place to scroll to.
        if (paintPass == 1 || findStep || inBand || isWritingViewTextFile()) {
            setRowDate(rowDate);
            drawEventLine(event, idx, rowDate.getYear(), io_surface, findStep && !inBand && !printing);
            if (lastDrawn < 0)
                firstDrawn = idx;
            lastDrawn = idx;
        } else {
            // The row keeps the place that the measure pass, which lays out every row, gave it.
            ++counts.eventLines;
            curPrintDC.y += lineHeight;
        }
        if (printing)
            ++linesOnPage;
    }
    if (!(periodEnd < nextGapDay))
        drawGapDays(io_surface, nextGapDay, periodEnd);
    if (!printing && !isWritingViewTextFile())
        noteDisplayIndicesDrawn(firstDrawn, lastDrawn);
    if (paintPass == 2)
        repaintQuickInfo(io_surface);

    const bool noEvents = lastNormEvtIdx < 0 && lastSerEvtIdx < 0 && lastSerAppElemIdx < 0;
    if (noEvents) {
        curPrintDC.x = listView().getTimeColumnX();
        selectBoldDisplayFont(io_surface);
        printNoEventsRow();
        selectNormalDisplayFont(io_surface);
    } else if (printing && CfgVars::doPrintSepLines) {
        drawSeparatorLine(io_surface, false, 0);
    }
    askForShorterIntervalAfterPaint();
    if (printing)
        finishPrintedPage(io_surface);
}

void DocList::drawGapDays(gfx::Surface& io_surface, const CDate& i_from, const CDate& i_to)
{
    const CDate first = std::max(i_from, displayPeriodStart);
    const CDate last = std::min(i_to, getDisplayPeriodEndDate());
    for (CDate day = first; !(last < day); day = day.getNextDay()) {
        ensureHolidayYear(day.getYear());
        const int dayOfYear = day.getDayOfYear();
        if (CfgVars::doShowHolidays && getHolidayTable().getDay(dayOfYear).isHoliday) {
            if (isRowInDrawBand() || isWritingViewTextFile()) {
                if (!isWritingViewTextFile())
                    drawTodayMarkerIfDue(io_surface, day);
                drawHolidayRow(io_surface, dayOfYear, day);
            }
            ++counts.holidayRows;
            curPrintDC.y += lineHeight;
        }
        if (CfgVars::doShowSummerTimes && drawDstChangeRow(io_surface, dayOfYear, day)) {
            ++counts.dstRows;
            curPrintDC.y += lineHeight;
        }
    }
}

void DocList::drawSearchResultList(gfx::Surface& io_surface)
{
    const ListCounts measured = counts;
    const int matchesOfMeasure = measured.searchMatches;
    startPass();
    if (paintPass == 2) {
        counts.birthdays = measured.birthdays;
        counts.appointments = measured.appointments;
        counts.series = measured.series;
        counts.searchedEvents = measured.searchedEvents;
    }
    const bool savedWholeYear = CfgVars::doShowWholeYear;
    resetAllLayoutPositions();
    const FindSettings search = curFindSettings;
    const bool highlight = paintPass == 2 && matchesOfMeasure > 0 && !isShortTermFlood(search.term, matchesOfMeasure);
    if (paintPass == 2)
        counts.searchMatches = matchesOfMeasure;
    if (highlight) {
        setHighlightText(search.term);
        setHighlightBkColor(searchHighlightColour);
    } else {
        setHighlightText("");
    }
    if (!printing) {
        curPrintDC.y += displayFontHeight / 2;
        const gfx::Colour savedText = io_surface.getTextColour();
        io_surface.setTextColour(searchHintColour);
        curPrintDC.printText(searchReturnHint, false);
        io_surface.setTextColour(savedText);
    }
    rowsTop = curPrintDC.y;
    int linesOnPage = 0;
    drawSearchGroup(io_surface, true, false, linesOnPage);
    drawSearchGroup(io_surface, false, true, linesOnPage);
    drawSearchGroup(io_surface, false, false, linesOnPage);
    ViewList& view = listView();
    view.drawSearchSummary(curPrintDC, paintPass == 2);
    if (paintPass == 1)
        measureSummaryWidth(io_surface);
    if (paintPass == 2) {
        repaintQuickInfo(io_surface);
        view.applyScrollSize();
    }
    if (printing)
        drawPageNotesAndFooter(io_surface);
    CfgVars::doShowWholeYear = savedWholeYear;
    setHighlightText("");
}

void DocList::measureSummaryWidth(const gfx::Surface& i_surface)
{
    for (const std::string& line : listView().getSummaryLines())
        maxWidth = std::max(maxWidth, curPrintDC.lineStartX + i_surface.measureText(line).width);
}

// One group of a search result: the birthdays, the normal events or the series appointments that
// the search finds; in the measure pass counted with their hits. On paper the groups share the
// page's lines.
void DocList::drawSearchGroup(gfx::Surface& io_surface, bool i_birthdays, bool i_normal, int& io_linesOnPage)
{
    const FindSettings& search = curFindSettings;
    EventArray& array = i_normal ? normEvtArray : serEvtArray;
    const int lastIdx = i_normal ? lastNormEvtIdx : lastSerEvtIdx;
    int& groupCount = i_birthdays ? counts.birthdays : (i_normal ? counts.appointments : counts.series);
    const bool shown = i_birthdays ? CfgVars::doShowBirth : anyEventKindShown;
    if (paintPass == 2 && groupCount > 0 && shown)
        listView().buildListTitle(io_surface, i_birthdays ? 1 : 0, i_normal ? 0 : 1);
    const std::string highlightTerm = curPrintDC.highlightText;
    for (int idx = 0; array.exists() && idx <= lastIdx; ++idx) {
        Event& event = array[idx];
        const bool isBirthday = event.mainType == BIRTH_MTYPE;
        if (isBirthday != i_birthdays || !isKnownMainType(event) || !event.isShownByFilters())
            continue;
        // Listed as the filter found it, also where the joined fields hold no hit: a term that
        // runs over a field's end is found by the filter, which keeps the fields apart by a blank.
        if (paintPass == 1) {
            ++counts.searchedEvents;
            ++groupCount;
            counts.searchMatches += countOccurrences(getFindableText(search, event), search.term, search.matchCase);
        }
        // A full page draws no more lines; the measure still counts every hit.
        if (printing && io_linesOnPage == maxLinesPerPage)
            continue;
        if (printing)
            ++io_linesOnPage;
        setRowDate(event.startDate);
        if (event.isSelected)
            setHighlightText("");
        drawEventLine(event, idx, paintToday.getYear(), io_surface, false);
        if (event.isSelected)
            setHighlightText(highlightTerm);
    }
}

void DocList::drawLastImportedList(gfx::Surface& io_surface)
{
    if (printing) {
        listView().drawImportedScreenOnlyNotice();
        return;
    }
    listView().drawReturnToLastViewNotice();
    const ListCounts measured = counts;
    startPass();
    resetAllLayoutPositions();
    if (io_surface.getFont().weight < 700)
        selectNormalDisplayFont(io_surface);
    drawImportedGroup(io_surface, {serEvtArray, lastSerEvtIdx, BIRTH_MTYPE, 0, CfgVars::doShowBirth},
                      measured.birthdays, counts.birthdays);
    drawImportedGroup(io_surface, {normEvtArray, lastNormEvtIdx, APP_MTYPE, 1, CfgVars::doShowNormalApp},
                      measured.appointments, counts.appointments);
    drawImportedGroup(io_surface, {serEvtArray, lastSerEvtIdx, APP_MTYPE, 2, CfgVars::doShowSerApp}, measured.series,
                      counts.series);
    if (counts.birthdays + counts.appointments + counts.series == 0)
        listView().drawNoVisibleImportedNotice();
    listView().drawImportedKindsSummary(curPrintDC, paintPass == 2);
}

void DocList::drawImportedGroup(gfx::Surface& io_surface, const ImportedGroup& i_group, int i_measuredCount,
                                int& o_count)
{
    if (!i_group.shown)
        return;
    if (paintPass == 2 && i_measuredCount > 0)
        listView().buildListTitle(io_surface, i_group.mainType == BIRTH_MTYPE ? 1 : 0, i_group.kind == 1 ? 0 : 1);
    for (int idx = 0; i_group.array.exists() && idx <= i_group.lastIdx; ++idx) {
        Event& event = i_group.array[idx];
        if (event.mainType != i_group.mainType || !event.isShownByFilters())
            continue;
        ++o_count;
        setRowDate(event.startDate);
        drawEventLine(event, idx, paintToday.getYear(), io_surface, false);
    }
}
