/*
 * Gives the event tests two things: a guard that saves and restores the process-wide state read by
 * the event model, and small builders for Event records. A test creates the guard first, changes
 * settings or event lists freely, and the guard's destructor undoes this when the scope ends. The
 * builders fill only the fields that matter for the kind of record and leave the rest at Event's
 * defaults. withTimes() and withUntil() are meant to wrap the result of makeSeriesDef(), which
 * sets no repeat end itself.
 */
#pragma once

#include "common/DatePrinting.h"
#include "event/Event.h"
#include "settings/CfgVars.h"
#include "settings/FindSettings.h"
#include "settings/ProgNameTexts.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

// Keeps every process-wide value that the event model reads and puts it back after a test.
class EventGlobalsGuard {
public:
    // Settings are copied, so the test still starts with the values that were in force and must
    // set those it depends on. The two event lists are moved out instead, while their last-index
    // values stay as they were, so a test that fills a list has to set the matching index too.
    EventGlobalsGuard()
        : sortInByTime(CfgVars::sortInByTime),
          doShowBirth(CfgVars::doShowBirth),
          doShowNormalApp(CfgVars::doShowNormalApp),
          doShowSerApp(CfgVars::doShowSerApp),
          doShowHiddenOnly(CfgVars::doShowHiddenOnly),
          doShowHiddenAlso(CfgVars::doShowHiddenAlso),
          doShowGreyedOutEvts(CfgVars::doShowGreyedOutEvts),
          isFilterActive(CfgVars::isFilterActive),
          filterTerm(CfgVars::filterTerm),
          doMatchCaseFilter(CfgVars::doMatchCaseFilter),
          isFilterInverted(CfgVars::isFilterInverted),
          actView(CfgVars::actView),
          doPlaceMonthly(CfgVars::doPlaceMonthlySerEvtOnLastOfMon),
          periodStart(displayPeriodStart),
          periodEnd(displayPeriodEnd),
          searchResultMode(isSearchResultListMode),
          lastImportMode(isLastImportListMode),
          extUidSearch(isExtUidSearchRunning),
          findSettings(curFindSettings),
          birthdayWord(birthdayFilterWord),
          normArray(std::move(normEvtArray)),
          normLast(lastNormEvtIdx),
          serArray(std::move(serEvtArray)),
          serLast(lastSerEvtIdx),
          docBase(curDocBase)
    {
    }

    // Runs on every way out of the test's scope, including the early return of a failed ASSERT.
    ~EventGlobalsGuard()
    {
        CfgVars::sortInByTime = sortInByTime;
        CfgVars::doShowBirth = doShowBirth;
        CfgVars::doShowNormalApp = doShowNormalApp;
        CfgVars::doShowSerApp = doShowSerApp;
        CfgVars::doShowHiddenOnly = doShowHiddenOnly;
        CfgVars::doShowHiddenAlso = doShowHiddenAlso;
        CfgVars::doShowGreyedOutEvts = doShowGreyedOutEvts;
        CfgVars::isFilterActive = isFilterActive;
        CfgVars::filterTerm = filterTerm;
        CfgVars::doMatchCaseFilter = doMatchCaseFilter;
        CfgVars::isFilterInverted = isFilterInverted;
        CfgVars::actView = actView;
        CfgVars::doPlaceMonthlySerEvtOnLastOfMon = doPlaceMonthly;
        displayPeriodStart = periodStart;
        displayPeriodEnd = periodEnd;
        isSearchResultListMode = searchResultMode;
        isLastImportListMode = lastImportMode;
        isExtUidSearchRunning = extUidSearch;
        curFindSettings = findSettings;
        birthdayFilterWord = birthdayWord;
        // Replaces whatever the test left in the list with the saved one. The index is restored
        // along with it because the two belong together.
        normEvtArray = std::move(normArray);
        lastNormEvtIdx = normLast;
        serEvtArray = std::move(serArray);
        lastSerEvtIdx = serLast;
        curDocBase = docBase;
    }

    // Not copyable: the saved lists can be handed back only once, and a second guard object would
    // write the same globals again.
    EventGlobalsGuard(const EventGlobalsGuard&) = delete;
    EventGlobalsGuard& operator=(const EventGlobalsGuard&) = delete;

private:
    bool sortInByTime;
    bool doShowBirth;
    bool doShowNormalApp;
    bool doShowSerApp;
    bool doShowHiddenOnly;
    bool doShowHiddenAlso;
    bool doShowGreyedOutEvts;
    bool isFilterActive;
    std::string filterTerm;
    bool doMatchCaseFilter;
    bool isFilterInverted;
    int actView;
    bool doPlaceMonthly;
    CDate periodStart;
    CDate periodEnd;
    bool searchResultMode;
    bool lastImportMode;
    bool extUidSearch;
    FindSettings findSettings;
    std::string birthdayWord;
    EventArray normArray;
    int normLast;
    EventArray serArray;
    int serLast;
    // Only the pointer is kept. The guard neither copies nor deletes the object behind it.
    DocBase* docBase;
};

// A single appointment "Termin" from i_start to i_end, timed when i_startMinutes is 0 or more.
inline Event appointment(const CDate& i_start, const CDate& i_end, int i_startMinutes = -1, int i_endMinutes = -1)
{
    Event ev;
    ev.evType = NORMAL_ETYPE;
    ev.mainType = APP_MTYPE;
    ev.startDate = i_start;
    ev.serStartDate = i_start;
    ev.endDate = i_end;
    // Minutes count from midnight, so 0 is a real start at 00:00 and only a negative value means
    // untimed. The max() calls below then store 00:00 instead of passing -1 to QorTime.
    ev.hasTime = i_startMinutes >= 0;
    ev.startTime = QorTime(std::max(i_startMinutes, 0));
    ev.endTime = QorTime(std::max(i_endMinutes, 0));
    // With the defaults on one day, both minute values are -1 and the record has no end. 600 to
    // 690 on one day has an end, and so does an untimed record whose last day differs from its
    // first.
    ev.hasEnd = i_end != i_start || i_endMinutes != i_startMinutes;
    ev.text = "Termin";
    return ev;
}

// A birthday series "Oma" born on i_birth.
inline Event birthday(const CDate& i_birth)
{
    Event ev = appointment(i_birth, i_birth);
    ev.makeBirthdaySeries();
    // Replaces the "Termin" that appointment() has set.
    ev.text = "Oma";
    return ev;
}

// A series definition of appointments from i_start to i_end (the same day for a one-day series).
inline Event makeSeriesDef(const CDate& i_start, DATE_UNIT i_unit, int i_interval, const CDate& i_end = nullDate)
{
    Event def;
    def.evType = SERIAL_ETYPE;
    def.mainType = APP_MTYPE;
    def.serAppType = SER_APP_DEF;
    def.startDate = i_start;
    def.serStartDate = i_start;
    // Leaving out i_end gives a one-day occurrence, and hasEnd below then becomes false. A last
    // day after i_start makes each occurrence span several days.
    def.endDate = i_end.isNullDate() ? i_start : i_end;
    def.hasEnd = def.endDate != def.startDate;
    def.ivalUnit = i_unit;
    def.interval = i_interval;
    return def;
}

// The display record of io_def that starts on i_start, after the definition's own start: a piece
// of a longer event cut at the shown period's first day.
inline Event cutPieceOf(Event& io_def, const CDate& i_start)
{
    // The copy keeps the definition's serStartDate and endDate; only the shown start moves. The
    // piece points back at io_def, so the definition must outlive it and must not be moved in
    // memory.
    Event piece = io_def;
    piece.startDate = i_start;
    piece.isElemCopy = 1;
    piece.serDef = &io_def;
    return piece;
}

// Ends a series after i_times occurrences. The definition is taken by value, so the caller's own
// stays unchanged and can be reused for other cases.
inline Event withTimes(Event i_def, int i_times)
{
    i_def.repType = WITH_END_NUM_TIMES;
    i_def.times = i_times;
    return i_def;
}

// Ends a series by date, also on a copy. Only repType selects which limit counts; a times value
// already in the record is left in place.
inline Event withUntil(Event i_def, const CDate& i_until)
{
    i_def.repType = WITH_END_UNTIL_DATE;
    i_def.untilDate = i_until;
    return i_def;
}

