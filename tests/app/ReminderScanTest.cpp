/*
 * Plays the reminder check against a fake clock and a stored calendar, and compares the alarm
 * dialogs and the state left in the records. The fixture sets the global reminder state. A test
 * then stores events, queues dialog actions and runs checkDueReminders(), mostly through check(),
 * which returns what the dialogs showed. In the records, alarmShowState is 1 while a reminder is
 * open, 0 once it is answered and 2 when Esc has put it off. The last test calls
 * updateReminderStateOnDateChange() directly, with no scan. Events must be stored before the
 * check, and global flags set by a test must be put back.
 */
#include "app/ReminderScan.h"

#include "AlarmPlayer.h"
#include "app/ReminderAlarmDisplay.h"
#include "app/ReminderTickState.h"
#include "app/StartupProcedure.h"
#include "datetime/SummerTimeRule.h"
#include "messages/OpenDialogCount.h"
#include "event/ReminderAlarm.h"
#include "event/ReminderScanGuard.h"
#include "event/PastAlarmActivation.h"
#include "foundation/MessageBoxes.h"
#include "event/ReminderStateOnMove.h"
#include "common/FileBytes.h"
#include "common/ScopedTimeZone.h"
#include "common/ScopedViewsReady.h"
#include "fileformats/IcalTestSupport.h"
#include "foundation/Cp1252.h"
#include "store/CalendarFileTest.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A calendar file with reminders, checked on Wednesday 20 March 2024 at 12:00:30, the program
// started at that moment; the first answer button asks to be reminded again.
class ReminderScanTest : public CalendarFileTest {
protected:
    // The clock is set first, so that the cached day and the program start are both taken from
    // 12:00:30. The handler is installed because the check reports a due reminder through it, here
    // to the real dialog that the AlarmPlayer answers.
    ReminderScanTest()
    {
        fakeClock.setLocal(2024, 3, 20, 12, 0, 30);
        refreshCachedToday();
        initProgStartDateTimes();
        CfgVars::defaultRemindButtonIdx = 1;
        CfgVars::doShowAlarmAbortHint = false;
        CfgVars::doPlayBeepOnAlarm = false;
        CfgVars::doShowAlarmForLastEvtInThePast = false;
        resetReminderCheckState();
        eventArraysReady = true;
        setReminderAlarmHandler(&showReminderAlarmInDialog);
    }
    // The handler, the flags and the notice state are globals and would otherwise leak into the
    // next test. The CfgVars settings are missing here because reminderSettings puts them back
    // when the members are destroyed, after this body.
    ~ReminderScanTest() override
    {
        setReminderAlarmHandler(nullptr);
        eventArraysReady = false;
        resetReminderCheckState();
        dueNoticeState = 0;
        refreshCachedToday();
    }

    // An appointment of today with a reminder at its start.
    static Event reminded(int i_hour, const std::string& i_text, const CDate& i_date = CDate(20, 3, 2024))
    {
        // The start is given in minutes since midnight: hour 8 becomes 480.
        Event event = makeDatedEvent(i_date, i_hour * 60, i_text);
        event.doShowAlarm = true;
        return event;
    }

    // Runs the check (kind 3) with the user's actions; every action must have met its dialog.
    std::vector<ShownAlarm> check(std::vector<AlarmAction> i_actions, int i_kind = 3)
    {
        // The player must exist before the check starts, as the dialogs are answered while
        // checkDueReminders() is still running. With an empty action list the caller expects no
        // dialog and tests the result for being empty.
        AlarmPlayer player(std::move(i_actions));
        checkDueReminders(i_kind);
        EXPECT_TRUE(player.played()) << "fewer alarm dialogs than answers";
        return player.shown();
    }

    static std::vector<std::string> titles(const std::vector<ShownAlarm>& i_shown)
    {
        std::vector<std::string> result;
        for (const ShownAlarm& alarm : i_shown)
            result.push_back(alarm.title);
        return result;
    }

    // Members are initialised before the constructor body runs, so this holds the settings as they
    // were before the fixture changed them.
    RestoreOnExit<int, bool, bool, bool> reminderSettings{CfgVars::defaultRemindButtonIdx,
                                                          CfgVars::doShowAlarmAbortHint, CfgVars::doPlayBeepOnAlarm,
                                                          CfgVars::doShowAlarmForLastEvtInThePast};
};

// The events are stored as 10, 8 and 9 o'clock, so the order of the dialogs must come from the
// start times and not from the order of storing. The title counts what is left after the dialog
// shown: 2, then 1, then no number at all.
TEST_F(ReminderScanTest, PassedRemindersShowInDateOrderWithTheNumberStillDue)
{
    store({reminded(10, "Drei"), reminded(8, "Eins"), reminded(9, "Zwei")}, {});
    const std::vector<ShownAlarm> shown = check({answerNoMore, answerNoMore, answerNoMore});

    EXPECT_EQ(titles(shown), (std::vector<std::string>{" Erinnerung  (noch 2 weitere anstehend) ",
                                                       " Erinnerung  (noch 1 weitere anstehend) ", " Erinnerung"}));
    ASSERT_EQ(shown.size(), 3u);
    // rfind(text, 0) == 0 tests for a prefix. From 08:00 to 12:00:30 the box tells 4 hours; the 30
    // seconds are dropped.
    EXPECT_EQ(shown[0].text.rfind("HEUTE, vor 4 Stunden,", 0), 0u) << shown[0].text;
    EXPECT_TRUE(shown[2].text.ends_with("Drei"));
    // "Nicht mehr" switches the reminder off, in the record and in the stored one.
    for (const char* text : {"Eins", "Zwei", "Drei"}) {
        EXPECT_FALSE(findStoredByText(text)->doShowAlarm) << text;
        EXPECT_EQ(findStoredByText(text)->alarmShowState, 0) << text;
    }
    // The scan works on its own copies in remindEvtArray, so the answer has to arrive there as
    // well as in the stored record. Otherwise the next check would still find the reminder
    // switched on.
    EXPECT_FALSE(remindEvtArray[0].doShowAlarm);
    EXPECT_TRUE(isEventDataModified);
    EXPECT_TRUE(check({}).empty());
}

// Each dialog tells the distance from the moment it is shown: the first one stood open for 45
// minutes, the second counts from then.
TEST_F(ReminderScanTest, EachDialogTellsTheDistanceFromTheMomentItIsShown)
{
    // The first dialog opens at 12:00:30, 2 hours after 10:00. Its action moves the clock to
    // 12:45:30 before answering, so the second, for 11:00, tells 1 hour and 45 minutes. A distance
    // taken once at the start of the check would give 1 hour.
    store({reminded(10, "Eins"), reminded(11, "Zwei")}, {});
    const AlarmAction answerLater = [this](AlarmDialog& io_dialog) {
        fakeClock.setLocal(2024, 3, 20, 12, 45, 30);
        answerNoMore(io_dialog);
    };
    const std::vector<ShownAlarm> shown = check({answerLater, answerNoMore});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text.rfind("HEUTE, vor 2 Stunden,", 0), 0u) << shown[0].text;
    EXPECT_EQ(shown[1].text.rfind("HEUTE, vor 1 Stunde und 45 Minuten,", 0), 0u) << shown[1].text;
}

// By 20 March the series has five passed occurrences, from the 16th to the 20th, each at 08:00.
// One dialog, for the 20th, stands for them all, and one answer settles them.
TEST_F(ReminderScanTest, OfADailySeriesOnlyTheLatestPassedOccurrenceReminds)
{
    Event daily = makeSeriesEvent(CDate(16, 3, 2024), DATE_UNIT_DAY, 1, "Tabletten");
    daily.hasTime = true;
    daily.startTime = daily.endTime = QorTime(8, 0);
    daily.doShowAlarm = true;
    store({}, {daily});

    const std::vector<ShownAlarm> shown = check({answerNoMore});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, " Erinnerung");
    EXPECT_EQ(shown[0].text.rfind("HEUTE, vor 4 Stunden,\n\nam Mi, 20.03.2024 um 08:00 Uhr", 0), 0u) << shown[0].text;
    // The series goes on: its reminder stays, answered for today.
    EXPECT_TRUE(findStoredByText("Tabletten")->doShowAlarm);
    // For a series, "Nicht mehr" must not clear doShowAlarm, as that would silence the later days
    // too. The answer is kept as the moment of the last alarm instead.
    EXPECT_FALSE(findStoredByText("Tabletten")->lastAlarmDT.getDate().isNullDate());
    EXPECT_TRUE(check({}).empty());

    // Tomorrow's occurrence reminds again.
    fakeClock.setLocal(2024, 3, 21, 8, 0, 10);
    // Ten seconds after the next occurrence starts, it lies behind the clock and after the stored
    // last alarm, so it is due.
    EXPECT_EQ(check({answerNoMore}).size(), 1u);
}

// A weekly series whose meeting of Monday 22.03.2027 was missed, read in on 29.03.2027 before that
// day's meeting, which Berlin's summer time moves from 13:00 to 14:00 and its reminder to 13:45:
// the missed meeting reminds until then, whether read in at 12:39 or at 12:51, for a series in UTC
// and one in Sydney's zone (23:00 there, before Sydney's own switch).
TEST_F(ReminderScanTest, AMissedMeetingRemindsUntilTheNextMeetingsReminderAsTheCalendarShowsIt)
{
    // 12:00 UTC is 13:00 in Berlin on 22 March and 14:00 on 29 March, after the switch of 28
    // March. Sydney is 11 hours ahead of UTC on both days, so 23:00 there is the same moment. The
    // minutes 39 and 51 lie on either side of 12:45, where the next reminder would fall if the
    // meeting were wrongly kept at 13:00; at 12:51 such an error would hide the missed meeting.
    const ScopedTimeZone berlin("Europe/Berlin");
    const IcalTestState icalState;
    const std::string alarm = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    const struct {
        const char* start;
        int minute;
    } cases[] = {
        {"DTSTART:20270301T120000Z", 39},
        {"DTSTART:20270301T120000Z", 51},
        {"DTSTART;TZID=Australia/Sydney:20270301T230000", 39},
        {"DTSTART;TZID=Australia/Sydney:20270301T230000", 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " at 12:" + std::to_string(c.minute));
        // Each round acts as a new program start: clock, cached day, start moment and check state
        // are set again, so that the answer of the round before has no effect.
        fakeClock.setLocal(2027, 3, 29, 12, c.minute, 0);
        refreshCachedToday();
        initProgStartDateTimes();
        resetReminderCheckState();
        const std::filesystem::path file = dir / "sync.ics";
        writeBytes(file, icalCalendar("BEGIN:VEVENT\r\nUID:sync-1\r\n" + std::string(c.start) +
                                      "\r\nRRULE:FREQ=WEEKLY;COUNT=10\r\nSUMMARY:UTC-Sync\r\n" + alarm +
                                      "END:VEVENT\r\n"));
        int numNormal = 0;
        int numSerial = 0;
        const std::optional<EventRecords> read = readIcalFile(file, numNormal, numSerial);
        ASSERT_TRUE(read.has_value());
        // The one VEVENT has an RRULE, so the records read are handed over as series, with no
        // single appointments.
        store({}, std::vector<Event>(read->begin(), read->end()));
        const std::vector<ShownAlarm> shown = check({answerNoMore});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text.rfind("Vor 1 Woche,\n\nam Mo, 22.03.2027 um 13:00 Uhr", 0), 0u) << shown[0].text;
    }
}

// A birthday of 29 February reminds in a common year as one of 28 February does: the same box on
// the same days, and the same stored moment to remind again, with no lead time and a week's lead.
TEST_F(ReminderScanTest, AFebruary29BirthdayOfACommonYearRemindsAsOneOfFebruary28)
{
    // What the two birthdays are compared by: the texts of the boxes shown, and the stored moment
    // of the next alarm.
    struct Outcome {
        std::vector<std::string> texts;
        std::string nextAlarm;
    };
    // Plays one program start at 12:00:30 of the given day with a single birthday stored, and
    // answers a box with "remind again". store() replaces the events of the call before, so the
    // calls do not influence each other.
    const auto remindAt = [this](const CDate& i_born, int i_leadDays, const CDate& i_today) {
        fakeClock.setLocal(i_today.getYear(), i_today.getMonth(), i_today.getDay(), 12, 0, 30);
        refreshCachedToday();
        initProgStartDateTimes();
        resetReminderCheckState();
        Event birthday = makeSeriesEvent(i_born, DATE_UNIT_YEAR, 1, "Anna");
        birthday.makeBirthdaySeries();
        birthday.doShowAlarm = true;
        birthday.alarmPrespan = i_leadDays;
        birthday.prespanUnit = PRESPAN_UNIT_DAY;
        store({}, {birthday});
        // The player is used directly instead of check(), because a day without a box is a valid
        // outcome here and check() would fail on the unused answer.
        AlarmPlayer player({answerAgain});
        checkDueReminders(3);
        Outcome outcome;
        for (const ShownAlarm& alarm : player.shown())
            outcome.texts.push_back(alarm.text);
        outcome.nextAlarm = findStoredByText("Anna")->nextAlarmDT.getIcalDateTimeStr();
        return outcome;
    };
    // With a lead of 7 days the reminder for 28 February starts on the 21st. The days thus cover
    // the time before the lead, within it, the birthday itself and the day after.
    const CDate days[] = {{20, 2, 2027}, {27, 2, 2027}, {28, 2, 2027}, {1, 3, 2027}};
    for (const int lead : {0, 7}) {
        for (const CDate& today : days) {
            SCOPED_TRACE(today.getDateStr(4) + ", " + std::to_string(lead) + " days ahead");
            const Outcome leap = remindAt(CDate(29, 2, 1996), lead, today);
            const Outcome twin = remindAt(CDate(28, 2, 1996), lead, today);
            EXPECT_EQ(leap.texts, twin.texts);
            EXPECT_EQ(leap.nextAlarm, twin.nextAlarm);
        }
    }
    // The comparison above would also hold if both birthdays were wrong in the same way, so two
    // days are pinned to fixed texts. The age is 2027 - 1996 = 31.
    const Outcome onTheDay = remindAt(CDate(29, 2, 1996), 0, CDate(28, 2, 2027));
    ASSERT_EQ(onTheDay.texts.size(), 1u);
    EXPECT_EQ(onTheDay.texts[0].rfind("HEUTE,\n\nam So, 28.02.2027:\n\nAnna: 31. Geburtstag", 0), 0u)
        << onTheDay.texts[0];
    const Outcome weekAhead = remindAt(CDate(29, 2, 1996), 7, CDate(21, 2, 2027));
    ASSERT_EQ(weekAhead.texts.size(), 1u);
    // Searched for anywhere in the text, as the wording of the distance in front of it is not
    // fixed here.
    EXPECT_NE(weekAhead.texts[0].find(",\n\nam So, 28.02.2027:\n\nAnna: 31. Geburtstag"), std::string::npos)
        << weekAhead.texts[0];
    // "Remind again" stores the moment of the answer, so the value begins with the day of the
    // check, 21 February, and not with the birthday.
    EXPECT_EQ(weekAhead.nextAlarm.rfind("20270221", 0), 0u) << weekAhead.nextAlarm;
}

TEST_F(ReminderScanTest, RemindAgainStaysQuietThisRunAndIsDueAgainAfterAReload)
{
    store({reminded(8, "Arzt")}, {});
    const std::vector<ShownAlarm> first = check({answerAgain});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].type, "Diese Erinnerung war vom Typ: \"zeitbasiert\"");
    // Refers into the stored records, so it must not be used after freeAllEventArrays() below; the
    // later check looks the event up again.
    const Event& arzt = *findStoredByText("Arzt");
    EXPECT_TRUE(arzt.doShowAlarm);
    // The remind-again moment is the time of the answer itself, 12:00:30. It has already passed at
    // 12:01, yet the check stays quiet, because the reminder is meant for the next program start.
    EXPECT_EQ(arzt.nextAlarmDT, QorDateTime(CDate(20, 3, 2024), QorTime(12, 0), 30));
    EXPECT_FALSE(arzt.alarmAgain);
    fakeClock.setLocal(2024, 3, 20, 12, 1, 0);
    EXPECT_TRUE(check({}).empty());

    // The next start: the file keeps the remind-again moment, not the state of this run.
    ASSERT_TRUE(doc.saveEventFile());
    // The arrays are emptied first, so that what the next check sees can come from the file alone.
    doc.freeAllEventArrays();
    ASSERT_EQ(doc.loadEventFile(0, nullptr), EventLoadResult::loaded);
    fakeClock.setLocal(2024, 3, 20, 14, 0, 0);
    // Moves the program start to 14:00, after the stored moment of 12:00:30, which makes the
    // reminder due as "nextStart".
    initProgStartDateTimes();
    const std::vector<ShownAlarm> again = check({answerNoMore});
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].type, "Diese Erinnerung war vom Typ: \"nextStart\"");
    EXPECT_FALSE(findStoredByText("Arzt")->doShowAlarm);
}

// One Esc closes one dialog but puts off all three reminders: their state becomes 2 while
// doShowAlarm stays on, so they can still be brought back.
TEST_F(ReminderScanTest, EscPutsOffThisAndTheFurtherRemindersUntilTheyAreAskedFor)
{
    store({reminded(8, "Eins"), reminded(9, "Zwei"), reminded(10, "Drei")}, {});
    EXPECT_EQ(check({closeWithEsc}).size(), 1u);

    EXPECT_TRUE(remindersAborted);
    for (const char* text : {"Eins", "Zwei", "Drei"}) {
        EXPECT_EQ(findStoredByText(text)->alarmShowState, 2) << text;
        EXPECT_TRUE(findStoredByText(text)->doShowAlarm) << text;
    }
    fakeClock.setLocal(2024, 3, 20, 12, 5, 0);
    EXPECT_TRUE(check({}).empty());

    // "Fällige Erinnerungen anzeigen" shows them all again; with another dialog open it leaves the
    // check to the timer.
    viewsReady = true;
    isViewDrawnOnce = true;
    // With a dialog counted as open, the command must lift the abort and set the deferred flag
    // without showing an alarm. Raising and lowering the count belong together, or later checks
    // would still see an open dialog.
    raiseOpenDialogCount();
    showDueRemindersNow();
    lowerOpenDialogCount();
    EXPECT_FALSE(remindersAborted);
    EXPECT_TRUE(reminderCheckDeferred);
    // Puts back the state after Esc, so that the second call has to lift the abort by itself and
    // cannot profit from the first one.
    reminderCheckDeferred = false;
    remindersAborted = true;
    AlarmPlayer player({answerNoMore, answerNoMore, answerNoMore});
    showDueRemindersNow();
    viewsReady = false;
    isViewDrawnOnce = false;
    EXPECT_TRUE(player.played());
    EXPECT_FALSE(remindersAborted);
    EXPECT_EQ(findStoredByText("Drei")->alarmShowState, 0);
}

// Before the view's first drawing or while the stored events are being changed the command
// only asks the timer to show the reminders later.
TEST_F(ReminderScanTest, ShowingRemindersOnDemandWaitsForTheDrawnViewAndAQuietStore)
{
    // In each case one condition alone stands in the way: first the undrawn view with an idle
    // store, then a busy store with a drawn view. A command that tests just one of them fails the
    // other case.
    store({reminded(8, "Eins")}, {});
    const ScopedViewsReady ready;
    const RestoreOnExit<bool> drawn{isViewDrawnOnce};
    struct Case {
        const char* name;
        bool drawnOnce;
        int storeBusy;
    };
    for (const Case& c : {Case{"view not drawn yet", false, 0}, Case{"store busy", true, 1}}) {
        isViewDrawnOnce = c.drawnOnce;
        eventStoreBusyCount = c.storeBusy;
        reminderCheckDeferred = false;
        // Ends an alarm dialog shown by mistake so that the test fails instead of hanging.
        QTimer::singleShot(0, [name = c.name] {
            // A modal dialog runs its own event loop, in which this timer still fires; without a
            // dialog activeModalWidget() is null and nothing happens.
            if (auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "an alarm was shown: " << name;
                shown->done(-1);
            }
        });
        showDueRemindersNow();
        // Lets the timer fire within its own round, so that it cannot close a dialog of a later
        // one.
        QApplication::processEvents();
        eventStoreBusyCount = 0;
        EXPECT_TRUE(reminderCheckDeferred) << c.name;
        EXPECT_TRUE(findStoredByText("Eins")->doShowAlarm) << c.name;
    }
    reminderCheckDeferred = false;
}

// While another dialog is open the check shows no alarm but counts both due reminders in the
// notice. It must not mark them as answered, or they would be lost. The check after the dialog is
// closed shows both and takes the notice back.
TEST_F(ReminderScanTest, WithAnotherDialogOpenTheNoticeTakesOverAndTheAlarmWaits)
{
    store({reminded(8, "Eins"), reminded(9, "Zwei")}, {});
    raiseOpenDialogCount();
    EXPECT_TRUE(check({}).empty());
    lowerOpenDialogCount();
    EXPECT_EQ(dueNoticeState, 1);
    EXPECT_EQ(dueNoticeCount, 2);
    EXPECT_TRUE(findStoredByText("Eins")->doShowAlarm);

    EXPECT_EQ(check({answerNoMore, answerNoMore}).size(), 2u);
    EXPECT_EQ(dueNoticeState, 0);
}

// The reminder of June 2021 lies within the display period, but kind 2 leaves it out and kind 1
// finds it. The arrays are rebuilt after the period is set, so that they match it before the scan.
TEST_F(ReminderScanTest, AViewPeriodReachingBackBeyondLastYearIsScannedByKindOne)
{
    store({reminded(8, "Alt", CDate(5, 6, 2021))}, {});
    doc.setDisplayPeriod(CDate(1, 1, 2021), CDate(31, 12, 2024));
    doc.rebuildEventArrays(true, false);

    EXPECT_TRUE(check({}, 2).empty());
    const std::vector<ShownAlarm> shown = check({answerNoMore}, 1);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.ends_with("Alt"));
    EXPECT_FALSE(findStoredByText("Alt")->doShowAlarm);
}

// The first save leaves a file to compare with, and marking the data as modified gives the save
// during the check a reason to write.
TEST_F(ReminderScanTest, ASaveAskedForDuringTheCheckWritesNothingAndTheNextOneWrites)
{
    store({reminded(8, "Arzt")}, {});
    ASSERT_TRUE(doc.saveEventFile());
    markEventDataModified();
    const std::string before = readFileBytes(calendarFile());
    bool savedDuringCheck = true;
    // Runs while the alarm dialog is open, hence in the middle of the check. The save is tried
    // before the answer is given.
    AlarmPlayer player({[&](AlarmDialog& io_dialog) {
        savedDuringCheck = doc.saveEventFile();
        answerNoMore(io_dialog);
    }});
    checkDueReminders(3);
    EXPECT_TRUE(player.played());

    EXPECT_FALSE(savedDuringCheck);
    // The refused save must leave the modified flag set, as otherwise the answer would never reach
    // the file. The next save writes the changed reminder, so the bytes differ, and then clears
    // the flag.
    EXPECT_TRUE(isEventDataModified);
    ASSERT_TRUE(doc.saveEventFile());
    EXPECT_NE(readFileBytes(calendarFile()), before);
    EXPECT_FALSE(isEventDataModified);
}

// Each flag alone keeps the check out. The blocked checks must not touch the reminder, which is
// why it still shows once both flags are cleared.
TEST_F(ReminderScanTest, ARunningCheckOrSuppressedRemindersKeepANewCheckOut)
{
    store({reminded(8, "Arzt")}, {});
    for (std::atomic<bool>* flag : {&reminderCheckRunning, &remindersSuppressed}) {
        *flag = true;
        EXPECT_TRUE(check({}).empty());
        *flag = false;
    }
    EXPECT_EQ(check({answerNoMore}).size(), 1u);
}

// The question about a reminder moved into the past speaks of a passed moment, also when the event
// now falls on the present minute or, all day, on today (the clock stands at 20.03.2024 12:00:30).
TEST_F(ReminderScanTest, APastedEventsReminderFollowsItsNewDate)
{
    // An open reminder (state 1) moved to a passed moment raises the question: Yes keeps it with
    // state 0, as already answered, and No switches it off. An answered one (state 0) raises none:
    // moved to tomorrow it opens again with state 1, moved to yesterday it stays at 0.
    struct Case {
        const char* name;
        CDate from;
        CDate to;
        int minutes;  // of the start; -1: all day
        int stateBefore;
        int answer;  // to the question about a past reminder; 0: none asked
        int stateAfter;
        bool reminderAfter;
    };
    const CDate yesterday(19, 3, 2024);
    const CDate today(20, 3, 2024);
    const CDate tomorrow(21, 3, 2024);
    const Case cases[] = {
        {"answered, to tomorrow", today, tomorrow, 15 * 60, 0, 0, 1, true},
        {"open, to yesterday, kept", today, yesterday, 15 * 60, 1, IDYES_MBRESULT, 0, true},
        {"open, to yesterday, not kept", today, yesterday, 15 * 60, 1, IDNO_MBRESULT, 1, false},
        {"answered, to yesterday", today, yesterday, 15 * 60, 0, 0, 0, true},
        {"open, to this minute, kept", tomorrow, today, 12 * 60, 1, IDYES_MBRESULT, 0, true},
        {"all day, to today, not kept", tomorrow, today, -1, 1, IDNO_MBRESULT, 1, false},
    };
    for (const Case& c : cases) {
        Event before = makeDatedEvent(c.from, c.minutes, "Kino");
        before.doShowAlarm = true;
        before.alarmShowState = c.stateBefore;
        Event moved = before;
        // The three dates move together, so that start, end and selected occurrence stay on the
        // same day.
        moved.startDate = moved.endDate = moved.selSubEventDate = c.to;
        if (c.answer != 0)
            boxes.queueAnswer(c.answer);
        // The list of shown boxes grows over the cases, so the number of new ones is the
        // difference to this count.
        const std::size_t asked = boxes.shown().size();
        resetPastAlarmCounters();
        updateReminderStateOnDateChange(moved, before, 1);
        ASSERT_EQ(boxes.shown().size() - asked, c.answer != 0 ? 1u : 0u) << c.name;
        if (c.answer != 0) {
            // The assertion above has made sure that exactly one box was added, so the last one
            // belongs to this case.
            const platform::MsgBoxDesc& box = boxes.shown().back();
            EXPECT_EQ(box.title, "   Erinnerung für Event in der Vergangenheit aktivieren?"_w1252) << c.name;
            EXPECT_NE(box.text.find("liegt in der Vergangenheit!"), std::string::npos) << c.name;
        }
        EXPECT_EQ(moved.alarmShowState, c.stateAfter) << c.name;
        EXPECT_EQ(moved.doShowAlarm, c.reminderAfter) << c.name;
    }
}

}  // namespace
