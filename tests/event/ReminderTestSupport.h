#pragma once

#include "EventTestSupport.h"
#include "common/FakeClock.h"
#include "common/ScopedTimeZone.h"
#include "datetime/CDate.h"
#include "datetime/SummerTimeRule.h"
#include "event/EventReminders.h"
#include "event/PastAlarmActivation.h"
#include "event/ReminderScanGuard.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

// Puts the cached today back to the real clock's date when a test's fake clock is gone.
struct CachedTodayRestorer {
    ~CachedTodayRestorer() { refreshCachedToday(); }
};

// Keeps the settings and flags that the reminder rules read and puts them back after a test.
class ReminderGlobalsGuard {
public:
    ReminderGlobalsGuard()
        : showForLastInPast(CfgVars::doShowAlarmForLastEvtInThePast),
          preSpanDefault(CfgVars::alarmPreSpanDefault),
          unitDefault(CfgVars::preSpanUnitDefault),
          bothWeekend(CfgVars::areSaSuBothWeekend),
          regionType(CfgVars::summerTimeRegionType),
          displayCancelled(remindersAborted)
    {
        resetPastAlarmCounters();
    }

    ~ReminderGlobalsGuard()
    {
        CfgVars::doShowAlarmForLastEvtInThePast = showForLastInPast;
        CfgVars::alarmPreSpanDefault = preSpanDefault;
        CfgVars::preSpanUnitDefault = unitDefault;
        CfgVars::areSaSuBothWeekend = bothWeekend;
        CfgVars::summerTimeRegionType = regionType;
        remindersAborted = displayCancelled;
        resetPastAlarmCounters();
    }

    ReminderGlobalsGuard(const ReminderGlobalsGuard&) = delete;
    ReminderGlobalsGuard& operator=(const ReminderGlobalsGuard&) = delete;

private:
    bool showForLastInPast;
    int preSpanDefault;
    int unitDefault;
    bool bothWeekend;
    int regionType;
    bool displayCancelled;
};

// A test at a fixed local moment in Central European time (summer time from March to October);
// the program started at that moment.
class FixedMomentTest : public ::testing::Test {
protected:
    explicit FixedMomentTest(int i_year = 2026, int i_month = 6, int i_day = 10, int i_hour = 12, int i_minute = 0)
        : clock(i_year, i_month, i_day, i_hour, i_minute, 0, 120)
    {
        CfgVars::summerTimeRegionType = EUROPE_STRTYPE;
        refreshCachedToday();
        initProgStartDateTimes();
    }

    void setNow(int i_year, int i_month, int i_day, int i_hour, int i_minute, int i_second = 0)
    {
        clock.setLocal(i_year, i_month, i_day, i_hour, i_minute, i_second);
        refreshCachedToday();
    }

    CachedTodayRestorer todayRestorer;
    ScopedTimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    EventGlobalsGuard eventGlobals;
    ReminderGlobalsGuard reminderGlobals;
    FakeClock clock;
    platform::ScopedClock useClock{clock};
};

inline QorDateTime at(int i_year, int i_month, int i_day, int i_hour, int i_minute)
{
    return {i_year, i_month, i_day, i_hour, i_minute};
}

inline QorDateTime onDay(int i_year, int i_month, int i_day)
{
    return QorDateTime(CDate(i_day, i_month, i_year));
}

// A single appointment on the day, with a start time unless i_startMinutes is negative.
inline Event makeAppointment(const CDate& i_day, int i_startMinutes)
{
    Event ev;
    ev.evType = NORMAL_ETYPE;
    ev.mainType = APP_MTYPE;
    ev.startDate = i_day;
    ev.endDate = i_day;
    ev.serStartDate = i_day;
    // As a record read from the calendar file: one occurrence.
    ev.ivalUnit = DATE_UNIT_ONCE;
    ev.repType = WITH_END_NUM_TIMES;
    ev.times = 1;
    ev.hasTime = i_startMinutes >= 0;
    if (ev.hasTime) {
        ev.startTime = QorTime(i_startMinutes);
        ev.endTime = ev.startTime;
    }
    return ev;
}
