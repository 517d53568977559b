/*
 * Sets up a list document, its view and a recording surface for tests, and points the program's
 * global controllers, cursor, period and settings at them. The old globals are saved while the
 * members are built, then the constructor assigns fixed values, and destruction puts the saved
 * ones back. A test fills the event arrays with show(), using records from appointment(), and then
 * draws doc or calls view. These globals are shared by the whole process, so two such objects
 * shouldn't be in use at the same time.
 */
#pragma once

#include "CursorTestView.h"
#include "common/FakeClock.h"
#include "common/RecordingSurface.h"
#include "common/RestoreOnExit.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/DisplayPeriod.h"
#include "event/Event.h"
#include "render/DocCal.h"
#include "render/DocList.h"
#include "render/PrintDC.h"
#include "render/ViewLookPalette.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/FindSettings.h"
#include "settings/OptionValueTexts.h"
#include "settings/SettingsStoreState.h"
#include "store/EventEditState.h"
#include "store/EventStoreState.h"
#include "store/StoreTestSupport.h"
#include "views/ViewGlobals.h"

#include <string>
#include <vector>

// A list document of 10 March to 31 December 2025 on a measured list controller, today the
// 14 March 2025, a recording surface of 7 pixels per character and 16 per line, and the settings
// the list reads put back afterwards.
class ListTestDoc {
public:
    // Runs after the restorers among the members have saved the old values. An assignment to a
    // global that no restorer covers would leak into later tests, so a new setting here also needs
    // an entry below.
    ListTestDoc()
    {
        listViewController = &cursorView.view;
        listDoc = &doc;
        currentDoc = &doc;
        activeViewController = &cursorView.view;
        currentCalViewController = &cursorView.view;
        // Binds the global cursor to this object's surface and view. The destructor has to undo
        // this, as both end with the object.
        curPrintDC = PrintDC(&surface, &cursorView.view);
        displayPeriodStart = CDate(10, 3, 2025);
        displayPeriodEnd = CDate(31, 12, 2025);
        doc.paintToday = CDate(14, 3, 2025);
        // Pass 2 is the drawing pass. Tests that need measuring first set pass 1 themselves.
        doc.paintPass = 2;
        CfgVars::actView = 3;
        CfgVars::actViewCateg = 2;
        CfgVars::doShowFourYearDigitsInListView = false;
        CfgVars::doShowDistToToday = false;
        CfgVars::doAppendEndDateText = true;
        CfgVars::doAppendEndTimeText = true;
        CfgVars::doShowAllDayTextInListView = true;
        CfgVars::doShowSerAppRepType = false;
        CfgVars::doShowNoteHintScreen = true;
        CfgVars::doShowNoteHintPrint = true;
        CfgVars::doShowHolidays = false;
        CfgVars::doShowSummerTimes = false;
        CfgVars::doShowSpanDurations = false;
        CfgVars::doShowAllDayDurations = false;
        CfgVars::doMarkMarkedEvts = true;
        CfgVars::doShowBirth = CfgVars::doShowNormalApp = CfgVars::doShowSerApp = true;
        CfgVars::isListDateColorSameAsTextColor = false;
        CfgVars::colorVorIvall = 3;
        CfgVars::colorNachIvall = 7;
        CfgVars::invertHolidays = false;
        CfgVars::invertNonLegalHolidaysAlso = false;
        CfgVars::boldHolidays = false;
        CfgVars::birthdayShowTextIdx = 2;
        // Theme 0 gives the view colours a known state before a test compares them.
        computeViewLookPalette(0);
        buildNumberStringTable();
        // Marks both arrays as ready, because tests fill them through show().
        areEventArraysLoaded = true;
        isDispEvtArrayBuilt = true;
    }
    ~ListTestDoc()
    {
        // The body runs before the members are destroyed, so the global cursor lets go of the
        // surface and the view while they still exist.
        curPrintDC = savedCursor;
        areEventArraysLoaded = false;
    }
    // The globals point at members of this very object, which a copy would not take over.
    ListTestDoc(const ListTestDoc&) = delete;
    ListTestDoc& operator=(const ListTestDoc&) = delete;

    // An appointment of i_start to i_end, with times from i_startMinutes to i_endMinutes when
    // they are 0 or more.
    static Event appointment(const CDate& i_start, const CDate& i_end, int i_startMinutes, int i_endMinutes,
                             const std::string& i_text)
    {
        Event ev = makeDatedEvent(i_start, i_startMinutes, i_text);
        ev.endDate = i_end;
        ev.serStartDate = i_start;
        // With -1 the end time stays as makeDatedEvent left it. A 0 is a real time, midnight, and
        // is set.
        if (i_endMinutes >= 0)
            ev.endTime = QorTime(i_endMinutes);
        return ev;
    }

    // The records become the normal array and, in the order given, the display array.
    static void show(const std::vector<Event>& i_records)
    {
        // Both arrays get their size before pointers into them are taken below.
        normEvtArray.allocate(static_cast<int>(i_records.size()));
        dispEvtArray.allocate(static_cast<int>(i_records.size()));
        for (std::size_t i = 0; i < i_records.size(); ++i) {
            const int idx = static_cast<int>(i);
            normEvtArray[idx] = i_records[i];
            // Set after the record is copied, since the copy would overwrite it. The display entry
            // likewise points to the record in the normal array and not to itself, so both share
            // one definition.
            normEvtArray[idx].serDef = &normEvtArray[idx];
            dispEvtArray[idx] = i_records[i];
            dispEvtArray[idx].serDef = &normEvtArray[idx];
        }
        // The last index is one below the count: three records give 2 and 3, and an empty list
        // gives -1 and 0.
        lastNormEvtIdx = lastDispEvtIdx = static_cast<int>(i_records.size()) - 1;
        numNormEvts = lastNormEvtIdx + 1;
        seriesExpandPeriod = displayPeriod;
    }

    FakeClock clock{2025, 3, 14, 9, 30};
    // Declared after the clock it installs, so it is destroyed before that clock.
    platform::ScopedClock installedClock{clock};
    ScriptedMsgBoxPresenter boxes;
    StoreStateGuard store;
    // The restorers stand above the view and the document, so they save the globals before those
    // are built and put them back after those are gone.
    RestoreOnExit<int, int, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, bool> settings{
        CfgVars::actView,
        CfgVars::actViewCateg,
        CfgVars::doShowFourYearDigitsInListView,
        CfgVars::doShowDistToToday,
        CfgVars::doAppendEndDateText,
        CfgVars::doAppendEndTimeText,
        CfgVars::doShowAllDayTextInListView,
        CfgVars::doShowSerAppRepType,
        CfgVars::doShowNoteHintScreen,
        CfgVars::doShowNoteHintPrint,
        CfgVars::doShowHolidays,
        CfgVars::doShowSummerTimes,
        CfgVars::doShowSpanDurations,
        CfgVars::doShowAllDayDurations};
    // Also covers settings that the constructor leaves alone, such as doPrintBlackWhite and
    // doMoveToToday, so a test may change them freely.
    RestoreOnExit<bool, bool, bool, bool, bool, int, int, bool, bool, bool, int, bool, bool, bool> moreSettings{
        CfgVars::doMarkMarkedEvts,  CfgVars::doShowBirth,  CfgVars::doShowNormalApp,
        CfgVars::doShowSerApp,      CfgVars::isListDateColorSameAsTextColor, CfgVars::colorVorIvall,
        CfgVars::colorNachIvall,    CfgVars::invertHolidays, CfgVars::invertNonLegalHolidaysAlso,
        CfgVars::boldHolidays,      CfgVars::birthdayShowTextIdx, CfgVars::doPrintBlackWhite,
        CfgVars::doShowWholeYear, CfgVars::doMoveToToday};
    RestoreOnExit<bool, bool, bool, FindSettings, bool, DatePeriod, float, int, int> globals{
        isSearchResultListMode, isLastImportListMode, isDispEvtArrayBuilt, curFindSettings, importMarksShown,
        seriesExpandPeriod,     printScaleFactor,     numNoteFootnotes,    pendingNavJump};
    RestoreOnExit<ViewBase*, ViewBase*, ViewList*, DocList*, DocBase*> controllers{
        activeViewController, currentCalViewController, listViewController, listDoc, currentDoc};
    // Copied during member construction, before the constructor body rebinds the cursor.
    PrintDC savedCursor = curPrintDC;
    CursorTestView cursorView;
    MeasuredView& view = cursorView.view;
    RecordingSurface surface;
    // Has to follow cursorView, because it is built with that object's view.
    DocList doc{view};
};
