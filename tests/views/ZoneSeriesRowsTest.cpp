// Occurrences of series read in from an iCal file, one in UTC and one in Sydney's zone, opened from
// their summer rows in the real main view of a computer in Berlin, and from the reminder box: the
// entry dialog names the occurrence by the times the calendar shows for it, on every page, and its
// reminder line names that occurrence's reminder moment.
#include "ImportedRowsFixture.h"
#include "OpenedRowTexts.h"
#include "app/AlarmPlayer.h"
#include "app/ReminderAlarmDisplay.h"
#include "app/ReminderScan.h"
#include "app/StartupProcedure.h"
#include "datetime/SummerTimeRule.h"
#include "event/ReminderAlarm.h"
#include "event/EventTestSupport.h"
#include "navigation/QorQuickInfo.h"

#include <optional>
#include <string>

namespace {

// Weekly on Wednesdays from 06.01.2027: in UTC at 11:00 (12:00 in Berlin's winter, 13:00 in its
// summer), in Sydney at 12:00 (02:00 in Berlin until Sydney's summer time ends on 04.04., then
// 04:00), with a reminder 15 minutes ahead.
const std::string seriesFile = icalCalendar(
    "BEGIN:VEVENT\r\nUID:utc-1\r\nDTSTART:20270106T110000Z\r\nDTEND:20270106T120000Z\r\n"
    "RRULE:FREQ=WEEKLY;COUNT=52\r\nSUMMARY:UTC-Runde\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:syd-1\r\nDTSTART;TZID=Australia/Sydney:20270106T120000\r\n"
    "DTEND;TZID=Australia/Sydney:20270106T130000\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\nSUMMARY:Sydney-Runde\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Sydney-Runde\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
    // Wednesdays at 08:30 in Sydney: Tuesdays at 22:30 in Berlin's winter, 23:30 from 28.03. until
    // Sydney's summer time ends.
    "BEGIN:VEVENT\r\nUID:syd-2\r\nDTSTART;TZID=Australia/Sydney:20270106T083000\r\n"
    "DTEND;TZID=Australia/Sydney:20270106T090000\r\nRRULE:FREQ=WEEKLY;COUNT=52\r\nSUMMARY:Sydney-Frueh\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Sydney-Frueh\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\n"
    // Daily at 09:30 in Sydney: 23:30 on the day before in Berlin until 27.03., 00:30 from 29.03.
    "BEGIN:VEVENT\r\nUID:syd-3\r\nDTSTART;TZID=Australia/Sydney:20270320T093000\r\n"
    "DTEND;TZID=Australia/Sydney:20270320T100000\r\nRRULE:FREQ=DAILY;COUNT=20\r\nSUMMARY:Sydney-Taeglich\r\n"
    "END:VEVENT\r\n"
    // Three days at 09:30 in Sydney: 30.10. and 31.10. at 00:30 in Berlin's summer, the last on
    // 31.10. at 23:30 after Berlin's summer time has ended.
    "BEGIN:VEVENT\r\nUID:syd-4\r\nDTSTART;TZID=Australia/Sydney:20271030T093000\r\n"
    "DTEND;TZID=Australia/Sydney:20271030T100000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:Sydney-Herbst\r\n"
    "END:VEVENT\r\n");

class ZoneSeriesRowsTest : public ImportedRowsFixture {
protected:
    ZoneSeriesRowsTest()
    {
        // Before the Sydney meeting of 07.04.2027 and its reminder.
        state.clock.setLocal(2027, 4, 7, 1, 0);
        todayDate.setToday();
        writeBytes(folder / "runden.ics", seriesFile);
        readCalendar(folder / "runden.ics");
    }
};

// The row of a summer meeting opens that meeting as the calendar shows it; the series' start keeps
// its winter time, and the Sydney meeting's reminder line names that meeting's reminder moment.
TEST_F(ZoneSeriesRowsTest, ASummerRowOpensItsMeetingAtTheTimesTheCalendarShows)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    viewsReady = true;
    ASSERT_EQ(CfgVars::actView, CfgVars::listViewNum);

    const struct {
        const char* subject;
        CDate date;
        const char* seriesStart;
        const char* selected;
        const char* reminder;
        const char* detailsReminder;
    } cases[] = {
        {"UTC-Runde", CDate(28, 4, 2027), " Start der Serie:  Mi, 06.01.2027 12:00-13:00",
         " Ausgew. Teiltermin:  Mi, 28.04.2027 13:00-14:00", "", " Keine Erinnerung"},
        {"Sydney-Runde", CDate(7, 4, 2027), " Start der Serie:  Mi, 06.01.2027 02:00-03:00",
         " Ausgew. Teiltermin:  Mi, 07.04.2027 04:00-05:00", "* um 03:45 Uhr", " Erinnerung: um 03:45 Uhr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        const OpenedOccurrence opened = doubleClickRow(view, c.subject, c.date);
        EXPECT_EQ(opened.recurHeaderA, c.seriesStart);
        EXPECT_EQ(opened.recurHeaderB, c.selected);
        EXPECT_EQ(opened.detailsHeaderB, c.selected);
        EXPECT_EQ(opened.reminderLine, c.reminder);
        EXPECT_EQ(opened.detailsReminderLine, c.detailsReminder);
    }
    EXPECT_TRUE(state.boxes.shown().empty());
    viewsReady = false;
}

// The reminder box of the Sydney meeting of 30.03. 23:30 comes at 23:15; its "Bearbeiten" opens
// the meeting with that reminder moment beside the lead time, not the first meeting's (22:15).
TEST_F(ZoneSeriesRowsTest, TheReminderBoxOpensItsMeetingWithThatMeetingsReminderMoment)
{
    // The reminder check as the running program has it, put back however the test ends.
    struct ReminderCheckOn {
        ReminderCheckOn()
        {
            initProgStartDateTimes();
            resetReminderCheckState();
            setReminderAlarmHandler(&showReminderAlarmInDialog);
            eventArraysReady = true;
        }
        ~ReminderCheckOn()
        {
            eventArraysReady = false;
            setReminderAlarmHandler(nullptr);
            resetReminderCheckState();
        }
        ReminderCheckOn(const ReminderCheckOn&) = delete;
        ReminderCheckOn& operator=(const ReminderCheckOn&) = delete;
    };
    state.clock.setLocal(2027, 3, 30, 23, 15, 10);
    todayDate.setToday();
    const ReminderCheckOn reminderCheck;
    const RestoreOnExit<int, bool, bool> reminderSettings{CfgVars::defaultRemindButtonIdx, CfgVars::doShowAlarmAbortHint,
                                                          CfgVars::doPlayBeepOnAlarm};
    CfgVars::defaultRemindButtonIdx = 1;
    CfgVars::doShowAlarmAbortHint = false;
    CfgVars::doPlayBeepOnAlarm = false;
    // The other Sydney series' missed meeting of 24.03. would remind as well.
    ASSERT_TRUE(records.has_value());
    std::erase_if(*records, [](const Event& i_record) { return i_record.text != "Sydney-Frueh"; });
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    viewsReady = true;

    std::string reminderLine;
    const AlarmAction editThenNoMore = [&reminderLine](AlarmDialog& io_dialog) {
        whenShown<EventInputSheet>([&reminderLine](EventInputSheet& io_sheet) {
            reminderLine = io_sheet.getMainPage().getCtrlText(EIP_NEXT_REMINDER_CTRLID);
            io_sheet.endWithCancel();
        });
        clickAnswer(io_dialog, AlarmDialog::EDIT_BUTTON_CTRLID);
        answerNoMore(io_dialog);
    };
    AlarmPlayer player({editThenNoMore});
    checkDueReminders(3);
    EXPECT_TRUE(player.played());
    ASSERT_EQ(player.shown().size(), 1u);
    EXPECT_EQ(player.shown()[0].text.rfind("HEUTE, in 15 Minuten,\n\nam Di, 30.03.2027 um 23:30 Uhr:", 0), 0u)
        << player.shown()[0].text;
    EXPECT_EQ(reminderLine, "* um 23:15 Uhr");
    viewsReady = false;
}

}  // namespace

// A meeting its zone moves to the next day (09:30 in Sydney, 00:30 in Berlin from 29.03.) opens on
// the day and at the times the calendar shows it, not on the day and span of the series' start.
TEST_F(ZoneSeriesRowsTest, AMeetingItsZoneMovesToTheNextDayOpensOnThatDay)
{
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    viewsReady = true;
    const Event* row = rowOf("Sydney-Taeglich", CDate(29, 3, 2027));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->startTime.getTimeStr(), "00:30");
    EXPECT_EQ(rowOf("Sydney-Taeglich", CDate(28, 3, 2027)), nullptr) << "no meeting shows on 28.03.";

    const OpenedOccurrence opened = doubleClickRow(view, "Sydney-Taeglich", CDate(29, 3, 2027));
    // The clock stands at 07.04.2027 01:00.
    EXPECT_EQ(opened.dateLine, "Teiltermin: Mo, 29.03.2027\nVor 1 Woche + 2 Tagen");
    EXPECT_EQ(opened.recurHeaderB, " Ausgew. Teiltermin:  Mo, 29.03.2027 00:30-01:00");
    EXPECT_EQ(opened.detailsHeaderB, opened.recurHeaderB);
    // The last meeting, Sydney's 08.04. 09:30-10:00, shows on one day.
    EXPECT_EQ(opened.lastMeeting, "Do, 08.04.2027");
    EXPECT_TRUE(state.boxes.shown().empty());
    viewsReady = false;
}

// A series whose zone shows two meetings on 31.10.2027: each text names its last meeting on the
// day it shows, and the step back from the second meeting of that day goes to the first, counted
// as it is shown.
TEST_F(ZoneSeriesRowsTest, TheTextsOfASeriesNameItsMeetingsOnTheDaysTheyShow)
{
    const RestoreOnExit<bool> hints{CfgVars::doShowGoToPartEvtWarnDlgs};
    CfgVars::doShowGoToPartEvtWarnDlgs = false;
    FwView view;
    view.resize(1600, 1000);
    view.onInitialUpdate();
    viewsReady = true;
    const CDate day(31, 10, 2027);
    const Event* second = rowOf("Sydney-Herbst", day, "23:30");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(rowOf("Sydney-Herbst", day, "00:30"), nullptr);
    EXPECT_NE(QorQuickInfo::buildSeriesText(*second).find("  Ende: So, 31.10.2027  "), std::string::npos)
        << QorQuickInfo::buildSeriesText(*second);

    const std::string span = "  (3 Teiltermine vom 30.10.2027-31.10.2027)";
    const struct {
        int kind;
        const char* text;
    } steps[] = {
        {1, "Teiltermin Nr. 2 von 3 der Terminserie am 31.10.2027"},
        {3, "Teiltermin Nr. 3 von 3 der Terminserie am 31.10.2027"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.kind);
        const std::optional<QPoint> at = rowPoint(view, "Sydney-Herbst", day, "23:30");
        ASSERT_TRUE(at.has_value());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, *at);
        activeViewController->getNavigation().goToSeriesPartEvent(step.kind, false);
        EXPECT_EQ(activeViewController->getStatusModeText(), step.text + span);
    }
    // The last meeting runs from 23:30 to 00:00 of the next day.
    EXPECT_EQ(doubleClickRow(view, "Sydney-Herbst", CDate(30, 10, 2027)).lastMeeting, "So, 31.10. - Mo, 01.11.2027");
    EXPECT_TRUE(state.boxes.shown().empty());
    viewsReady = false;
}

// A birthday of 29 February opens from its row of a common year as one of 28 February does: every
// page names 28 February and its reminder moment, with no lead time and a week's lead, seen from
// the days around it.
TEST_F(ZoneSeriesRowsTest, AFebruary29BirthdayOpensAsOneOfFebruary28InACommonYear)
{
    ASSERT_TRUE(records.has_value());
    const auto openOn = [this](const CDate& i_born, int i_leadDays, const CDate& i_today) {
        state.clock.setLocal(i_today.getYear(), i_today.getMonth(), i_today.getDay(), 12, 0);
        todayDate.setToday();
        Event birthday = makeSeriesDef(i_born, DATE_UNIT_YEAR, 1);
        birthday.text = "Anna";
        birthday.makeBirthdaySeries();
        birthday.doShowAlarm = true;
        birthday.alarmPrespan = i_leadDays;
        birthday.prespanUnit = PRESPAN_UNIT_DAY;
        birthday.makeUniqueUid();
        records = EventRecords{birthday};
        FwView view;
        view.resize(1600, 1000);
        view.onInitialUpdate();
        viewsReady = true;
        const OpenedOccurrence opened = doubleClickRow(view, "Anna", CDate(i_born.getDay(), 2, 2027));
        viewsReady = false;
        return opened;
    };
    for (const int lead : {0, 7}) {
        for (const CDate& today : {CDate(20, 2, 2027), CDate(27, 2, 2027), CDate(28, 2, 2027), CDate(1, 3, 2027)}) {
            SCOPED_TRACE(today.getDateStr(4) + ", " + std::to_string(lead) + " days ahead");
            const OpenedOccurrence leap = openOn(CDate(29, 2, 1996), lead, today);
            const OpenedOccurrence twin = openOn(CDate(28, 2, 1996), lead, today);
            EXPECT_EQ(leap.recurHeaderB, " Ausgew. Teiltermin:  31. Geburtstag am So, 28.02.2027");
            EXPECT_EQ(leap.detailsHeaderB, twin.detailsHeaderB);
            EXPECT_EQ(leap.reminderLine, twin.reminderLine);
            EXPECT_EQ(leap.detailsReminderLine, twin.detailsReminderLine);
            EXPECT_EQ(leap.dateLine, twin.dateLine);
        }
    }
    EXPECT_EQ(openOn(CDate(29, 2, 1996), 7, CDate(20, 2, 2027)).reminderLine, "* morgen um 00:00 Uhr");
}
