#include "app/ReminderArrays.h"

#include "AlarmPlayer.h"
#include "app/ReminderAlarmDisplay.h"
#include "app/ReminderScan.h"
#include "app/StartupProcedure.h"
#include "datetime/SummerTimeRule.h"
#include "event/ReminderAlarm.h"
#include "store/CalendarFileTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A daily series and an appointment with reminders, on Wednesday 20 March 2024 at 12:00:30.
class ReminderArraysTest : public CalendarFileTest {
protected:
    ReminderArraysTest()
    {
        fakeClock.setLocal(2024, 3, 20, 12, 0, 30);
        refreshCachedToday();
        initProgStartDateTimes();
        CfgVars::doShowAlarmAbortHint = false;
        CfgVars::doPlayBeepOnAlarm = false;
        resetReminderCheckState();
        eventArraysReady = true;
        setReminderAlarmHandler(&showReminderAlarmInDialog);
        store({remindingAppointment()}, {remindingDaily()});
    }
    ~ReminderArraysTest() override
    {
        setReminderAlarmHandler(nullptr);
        eventArraysReady = false;
        resetReminderCheckState();
        refreshCachedToday();
    }

    static Event remindingDaily()
    {
        Event daily = makeSeriesEvent(CDate(1, 3, 2024), DATE_UNIT_DAY, 1, "Tabletten");
        daily.hasTime = true;
        daily.startTime = daily.endTime = QorTime(8, 0);
        daily.doShowAlarm = true;
        return daily;
    }
    static Event remindingAppointment()
    {
        Event single = makeDatedEvent(CDate(20, 3, 2024), 9 * 60, "Arzt");
        single.doShowAlarm = true;
        return single;
    }

    // What the scan reads of each record of the reminder array.
    static std::vector<std::string> reminderLines()
    {
        std::vector<std::string> lines;
        for (int i = 0; i <= lastRemindEvtIdx; ++i) {
            const Event& record = remindEvtArray[i];
            lines.push_back(record.text + " " + record.startDate.getDateStr(4) + " " +
                            std::to_string(record.doShowAlarm) + std::to_string(record.alarmShowState) +
                            std::to_string(record.alarmAgain) + " " + record.lastAlarmDT.getDate().getDateStr(4) +
                            record.lastAlarmDT.getTime().getTimeStr() + " " + record.nextAlarmDT.getDate().getDateStr(4));
        }
        return lines;
    }

    RestoreOnExit<bool, bool> reminderSettings{CfgVars::doShowAlarmAbortHint, CfgVars::doPlayBeepOnAlarm};
};

TEST_F(ReminderArraysTest, ALaterCheckWithoutChangesKeepsTheArraysAndEachChangeBuildsThemAnew)
{
    const CDate today(20, 3, 2024);
    ASSERT_TRUE(refreshReminderArrays(doc, today));
    // Every occurrence of the window, from 1 March 2024 to the end of 2025, and the appointment.
    EXPECT_EQ(lastRemindEvtIdx + 1, 306 + 365 + 1);

    struct Case {
        const char* name;
        std::function<void()> change;
        bool rebuilt;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, false},
        {"an event changed", [] { markEventDataModified(); }, true},
        // The arrays do not depend on the display period: a year switch leaves them.
        {"the view shows another period", [this] { doc.setDisplayPeriod(CDate(1, 1, 2020), CDate(31, 12, 2024)); },
         false},
    };
    for (const Case& c : cases) {
        remindEvtArray[0].guiIdx = 4711;  // a mark a new build does not keep
        c.change();
        ASSERT_TRUE(refreshReminderArrays(doc, today)) << c.name;
        EXPECT_EQ(remindEvtArray[0].guiIdx != 4711, c.rebuilt) << c.name;
    }
    remindEvtArray[0].guiIdx = 4711;
    ASSERT_TRUE(refreshReminderArrays(doc, CDate(21, 3, 2024)));
    EXPECT_NE(remindEvtArray[0].guiIdx, 4711) << "a new day";
}

TEST_F(ReminderArraysTest, WhatTheCheckLeavesEqualsAFullBuild)
{
    // The series' reminder of today and the appointment are answered; the scan writes into the
    // arrays and the stored records.
    AlarmPlayer player({answerAgain, answerNoMore});
    checkDueReminders(3);
    ASSERT_TRUE(player.played());

    fakeClock.setLocal(2024, 3, 20, 12, 1, 0);
    checkDueReminders(3);
    const std::vector<std::string> kept = reminderLines();
    ASSERT_TRUE(rebuildReminderArrays(doc, CDate(20, 3, 2024)));
    EXPECT_EQ(kept, reminderLines());
}

// A series without a reminder has no occurrence in the arrays, and closing a reminder dialog puts
// off only the records that have a reminder: the series and the appointment without one, due after
// the closed reminder, keep their state, as the left-out occurrences would not tell them apart.
TEST_F(ReminderArraysTest, RecordsWithoutAReminderAreNeitherExpandedNorPutOff)
{
    Event plainDaily = makeSeriesEvent(CDate(1, 3, 2024), DATE_UNIT_DAY, 1, "Gassi");
    plainDaily.hasTime = true;
    plainDaily.startTime = plainDaily.endTime = QorTime(10, 0);
    const Event plainSingle = makeDatedEvent(CDate(20, 3, 2024), 11 * 60, "Anruf");
    store({remindingAppointment(), plainSingle}, {remindingDaily(), plainDaily});

    ASSERT_TRUE(refreshReminderArrays(doc, CDate(20, 3, 2024)));
    EXPECT_EQ(lastRemindEvtIdx + 1, 306 + 365 + 2);
    for (int i = 0; i <= lastRemindEvtIdx; ++i)
        EXPECT_NE(remindEvtArray[i].text, "Gassi") << remindEvtArray[i].startDate.getDateStr(4);

    AlarmPlayer player({closeWithEsc});
    checkDueReminders(2);
    ASSERT_TRUE(player.played());
    for (const Event* stored : {&normEvtArray[0], &normEvtArray[1], &serEvtArray[0], &serEvtArray[1]})
        EXPECT_EQ(stored->alarmShowState, stored->doShowAlarm ? 2 : 1) << stored->text;
}

}  // namespace
