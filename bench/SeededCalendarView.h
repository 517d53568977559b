#pragma once

#include "CalendarGenerator.h"

#include "common/MeasuredCalendarView.h"
#include "datetime/DisplayPeriod.h"
#include "foundation/ScreenMetrics.h"
#include "render/DocCal.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/ViewGlobals.h"

// The main view of a 1920 x 1080 screen.
inline constexpr int benchScreenWidth = 1920;
inline constexpr int benchScreenHeight = 1080;

// The seeded calendar of 2026 in the main view of the bench screen, scrolled to mid-year.
struct SeededCalendarView : MeasuredCalendar {
    static constexpr int calendarCategory = 1;
    static constexpr int calendarView = 2;
    static constexpr int midYearRow = 188;

    SeededCalendarView()
    {
        view.contentWidth = benchScreenWidth - 20;
        view.textAreaWidth = benchScreenWidth - 120;
        mainView.clientWidth = benchScreenWidth;
        mainView.clientHeight = benchScreenHeight;
        surface.logging = false;
        screenHeightPx = benchScreenHeight;
        activeViewController = &view;
        calendarDoc = &doc;
        CfgVars::actViewCateg = calendarCategory;
        CfgVars::actView = calendarView;
        CfgVars::doShowSpanDurations = true;
        installInStore(generateCalendar(CalendarSpec()));
        doc.setDisplayPeriod(CDate(1, 1, 2026), CDate(31, 12, 2026));
        doc.rebuildEventArrays(true, false);
        areEventArraysLoaded = true;
        mainView.vScrollPos = midYearRow * view.lineHeight;
    }
    ~SeededCalendarView()
    {
        doc.freeAllEventArrays();
        activeViewController = nullptr;
        calendarDoc = nullptr;
    }
    SeededCalendarView(const SeededCalendarView&) = delete;
    SeededCalendarView& operator=(const SeededCalendarView&) = delete;

    // What a refresh asks for: a new layout, a measuring pass and a drawing pass.
    void refresh(gfx::Surface& io_surface)
    {
        paintPassCount = 0;
        isLayoutDirty = true;
        view.paint(io_surface);
        view.paint(io_surface);
    }
};

// The seeded calendar as the program's open document, for dialogs that act on it.
struct OpenSeededCalendar : SeededCalendarView {
    OpenSeededCalendar()
    {
        currentDoc = &doc;
        curDocBase = &doc;
    }
    ~OpenSeededCalendar()
    {
        currentDoc = nullptr;
        curDocBase = nullptr;
    }
    OpenSeededCalendar(const OpenSeededCalendar&) = delete;
    OpenSeededCalendar& operator=(const OpenSeededCalendar&) = delete;
};
