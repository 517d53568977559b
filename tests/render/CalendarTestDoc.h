#pragma once

#include "common/FakeClock.h"
#include "common/MeasuredCalendarView.h"
#include "common/RestoreOnExit.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "foundation/ScreenMetrics.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "store/EventStoreState.h"
#include "store/StoreTestSupport.h"
#include "views/ViewGlobals.h"

#include <deque>
#include <string>
#include <vector>

// A calendar document of 2025 on a measured controller, a recording surface with 7 pixels per
// character and 16 per line, and the settings the calendar reads put back afterwards.
class CalendarTestDoc {
public:
    CalendarTestDoc()
    {
        CfgVars::doShowSpanDurations = true;
        CfgVars::doUseRealSpanDurationMethods = true;
        CfgVars::doApplyLimitTextLen = false;
        CfgVars::spacesBetweenEvts = 2;
        CfgVars::doReduceSpacesBetEvtsStd = false;
        CfgVars::doAlwaysShow29Feb = false;
        CfgVars::doShowHolidays = false;
        CfgVars::doShowSummerTimes = false;
        CfgVars::rowDiffRest = 8;
        displayFontHeight = 16;
        avgCharWidthPx = 7;
        printScaleFactor = 1.0f;
        printScaleFactorY = 1.0f;
        displayPeriodStart = CDate(1, 1, 2025);
        displayPeriodEnd = CDate(31, 12, 2025);
        curPrintDC = PrintDC(&surface, &view);
        doc.paintPass = 2;
    }
    ~CalendarTestDoc() { curPrintDC = savedCursor; }
    CalendarTestDoc(const CalendarTestDoc&) = delete;
    CalendarTestDoc& operator=(const CalendarTestDoc&) = delete;

    // The table as a draw starts it: empty, with a content width of 1000, bars 60 wide below their
    // first row, a gap of 8 and the event texts from x 100.
    SpanScreenCalVert& startTable()
    {
        SpanScreenCalVert& table = doc.getSpanTable();
        table.beginDraw(&surface, &curPrintDC, &view, &doc.getDayTables());
        table.clearRows();
        table.resetTextWidths(0, true);
        table.setGeometry(1000, 60, 8, 100);
        table.setYearDays(365);
        return table;
    }

    // An appointment of 2025 kept at a fixed place for the test's life.
    Event& event(const CDate& i_start, const CDate& i_end, const std::string& i_text)
    {
        Event& ev = events.emplace_back(makeDatedEvent(i_start, -1, i_text));
        ev.endDate = i_end;
        ev.serDef = &ev;
        return ev;
    }

    // The records become the display array, in the order given.
    static void showInDisplay(const std::vector<Event>& i_records)
    {
        dispEvtArray.allocate(static_cast<int>(i_records.size()));
        for (std::size_t i = 0; i < i_records.size(); ++i) {
            dispEvtArray[static_cast<int>(i)] = i_records[i];
            dispEvtArray[static_cast<int>(i)].serDef = &dispEvtArray[static_cast<int>(i)];
        }
        lastDispEvtIdx = static_cast<int>(i_records.size()) - 1;
        isDispEvtArrayBuilt = true;
    }

    FakeClock clock{2025, 3, 14, 9, 30};
    platform::ScopedClock installedClock{clock};
    StoreStateGuard store;
    RestoreOnExit<bool, bool, bool, int, bool, bool, bool, bool, int, bool, bool, bool, bool> settings{
        CfgVars::doShowSpanDurations,   CfgVars::doUseRealSpanDurationMethods, CfgVars::doApplyLimitTextLen,
        CfgVars::spacesBetweenEvts,     CfgVars::doReduceSpacesBetEvtsStd,     CfgVars::doAlwaysShow29Feb,
        CfgVars::doShowHolidays,        CfgVars::doShowSummerTimes,            CfgVars::rowDiffRest,
        CfgVars::doPrintBlackWhite,     CfgVars::doMarkMarkedEvts,             CfgVars::doColorTotalSpanInYellow,
        CfgVars::doShowAllDayDurations};
    RestoreOnExit<int, int, float, float, bool, int, int, unsigned> globals{
        displayFontHeight, avgCharWidthPx, printScaleFactor, printScaleFactorY, isDispEvtArrayBuilt,
        workAreaWidthPx,   pendingNavJump, dispEvtArrayGeneration};
    PrintDC savedCursor = curPrintDC;
    MeasuredCalendar calendar;
    MeasuredCalendarView& view = calendar.view;
    RecordingSurface& surface = calendar.surface;
    DocCal& doc = calendar.doc;
    std::deque<Event> events;
};
