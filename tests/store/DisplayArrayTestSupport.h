#pragma once

#include "StoreTestSupport.h"
#include "common/FakeClock.h"
#include "common/RestoreOnExit.h"
#include "event/EventTestSupport.h"
#include "settings/CfgVars.h"
#include "store/StoredEventEdits.h"
#include "store/EventArrayEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A series definition of appointments with a subject.
inline Event makeSeriesEvent(const CDate& i_start, DATE_UNIT i_unit, int i_interval, const std::string& i_text,
                             const CDate& i_end = nullDate)
{
    Event def = makeSeriesDef(i_start, i_unit, i_interval, i_end);
    def.text = i_text;
    return def;
}

// Puts the event into its stored array at its place; the uid is the subject unless one is set.
inline void store(Event i_event)
{
    if (i_event.uid.empty())
        i_event.uid = i_event.text;
    insertEventSorted(i_event, noClickPos.x, noClickPos.y);
}

// A birthday on 9 March, a weekly series from Monday 2 March 2026 and an appointment on 4 March.
inline void storeOneOfEachKind()
{
    Event birthday = makeSeriesEvent(CDate(9, 3, 1980), DATE_UNIT_YEAR, 1, "Geburtstag");
    birthday.makeBirthdaySeries();
    store(birthday);
    store(makeSeriesEvent(CDate(2, 3, 2026), DATE_UNIT_WEEK, 1, "Sport"));
    store(makeDatedEvent(CDate(4, 3, 2026), -1, "Arzt"));
}

// The display array's records, subject and dates, for comparing.
inline std::vector<std::string> displayLines()
{
    std::vector<std::string> lines;
    for (int i = 0; i <= lastDispEvtIdx; ++i) {
        const Event& record = dispEvtArray[i];
        lines.push_back(record.text + " " + record.startDate.getDateStr(4) + "-" + record.endDate.getDateStr(4));
    }
    return lines;
}

// An empty store and document with a controller, the settings of the display array at their
// defaults for the tests: nothing sorted in by time, every kind shown.
class DisplayArrayTest : public ::testing::Test {
protected:
    DisplayArrayTest()
    {
        docViewController = &view;
        CfgVars::sortInByTime = false;
        CfgVars::doShowSpanEvtsLeftMost = false;
        CfgVars::doUseRealSpanDurationMethods = false;
        CfgVars::doShowSpanDurations = false;
        CfgVars::doShowBirth = true;
        CfgVars::doShowNormalApp = true;
        CfgVars::doShowSerApp = true;
        CfgVars::doShowHiddenAlso = true;
        CfgVars::doShowGreyedOutEvts = true;
        CfgVars::isFilterActive = false;
        CfgVars::actView = 3;
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
        isSearchResultListMode = false;
        isLastImportListMode = false;
    }

    void showPeriod(const CDate& i_start, const CDate& i_end)
    {
        doc.setDisplayPeriod(i_start, i_end);
        doc.rebuildEventArrays(true, false);
    }

    FakeClock clock{2026, 3, 5, 9, 30};
    platform::ScopedClock installedClock{clock};
    RestoreOnExit<bool, bool, bool, bool, bool, bool, bool, bool, bool, bool, int, int, bool> settings{
        CfgVars::sortInByTime,       CfgVars::doShowSpanEvtsLeftMost, CfgVars::doUseRealSpanDurationMethods,
        CfgVars::doShowSpanDurations, CfgVars::doShowBirth,          CfgVars::doShowNormalApp,
        CfgVars::doShowSerApp,       CfgVars::doShowHiddenAlso,      CfgVars::doShowGreyedOutEvts,
        CfgVars::isFilterActive,     CfgVars::actView,               CfgVars::actViewCateg,
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon};
    RestoreOnExit<bool, bool> modes{isSearchResultListMode, isLastImportListMode};
    StoreStateGuard guard;
    DocBase doc;
    FakeView view;
};
