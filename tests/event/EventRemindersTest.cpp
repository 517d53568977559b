#include "event/Event.h"
#include "event/EventReminders.h"
#include "event/PastAlarmActivation.h"

#include "CentralEuropeZoneTest.h"
#include "ReminderTestSupport.h"
#include "common/ScopedTimeZone.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "datetime/LocalTimeZone.h"
#include "datetime/ZoneStateGuard.h"
#include "foundation/Cp1252.h"
#include "foundation/MessageBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// A weekly series of appointments at i_startMinutes from i_first, reminding i_lead minutes before.
Event makeWeeklySeries(const CDate& i_first, int i_startMinutes, int i_lead)
{
    Event def = makeSeriesDef(i_first, DATE_UNIT_WEEK, 1);
    def.hasTime = true;
    def.startTime = QorTime(i_startMinutes);
    def.endTime = def.startTime;
    def.doShowAlarm = true;
    def.alarmPrespan = i_lead;
    return def;
}

// The occurrence of the series on i_date, as the reminder scan builds it.
Event occurrenceOf(Event& io_def, const CDate& i_date)
{
    Event occurrence;
    occurrence.isElemCopy = 1;
    occurrence = io_def;
    occurrence.serAppType = SER_APP_ELEM;
    occurrence.startDate = i_date;
    occurrence.endDate = i_date;
    occurrence.selSubEventDate = i_date;
    return occurrence;
}

std::string showMoment(const QorDateTime& i_moment)
{
    return i_moment.hasTime ? i_moment.getDateTimeStr() : i_moment.date.getDateStr(4);
}

}  // namespace

using ReminderMomentTest = FixedMomentTest;

TEST_F(ReminderMomentTest, LeadTimesAroundOneDay)
{
    struct Case {
        int startMinutes;  // negative: an untimed record
        int lead;
        PRESPAN_UNIT unit;
        const char* moment;
    };
    // The record lies on Wednesday 10 June 2026.
    const Case cases[] = {
        {-1, 1440, PRESPAN_UNIT_MIN, "09.06.2026"},
        {-1, 1439, PRESPAN_UNIT_MIN, "09.06.2026 00:01"},
        {-1, 2880, PRESPAN_UNIT_MIN, "08.06.2026 00:00"},
        {-1, 24, PRESPAN_UNIT_HOUR, "09.06.2026"},
        {-1, 23, PRESPAN_UNIT_HOUR, "09.06.2026 01:00"},
        {-1, 1, PRESPAN_UNIT_DAY, "09.06.2026"},
        {-1, 2, PRESPAN_UNIT_WEEK, "27.05.2026"},
        {-1, 0, PRESPAN_UNIT_MIN, "10.06.2026"},
        {510, 1440, PRESPAN_UNIT_MIN, "09.06.2026 08:30"},
        {510, 1439, PRESPAN_UNIT_MIN, "09.06.2026 08:31"},
        {510, 600, PRESPAN_UNIT_MIN, "09.06.2026 22:30"},
        {510, 3, PRESPAN_UNIT_MONTH, "10.03.2026 08:30"},
    };
    for (const Case& c : cases) {
        Event ev = makeAppointment({10, 6, 2026}, c.startMinutes);
        ev.alarmPrespan = c.lead;
        ev.prespanUnit = c.unit;
        EXPECT_EQ(showMoment(ev.getAlarmDateTime(nullDate, false)), c.moment) << c.startMinutes << " " << c.lead;
    }

    // The explicit form always has a time; a month back keeps the day, even one February lacks.
    EXPECT_EQ(showMoment(getAlarmDateTimeFor(1440, PRESPAN_UNIT_MIN, {10, 6, 2026}, QorTime(0))), "09.06.2026 00:00");
    const QorDateTime february = getAlarmDateTimeFor(1, PRESPAN_UNIT_MONTH, {31, 3, 2026}, QorTime(600));
    EXPECT_EQ(february.date, CDate(31, 2, 2026));

    // Which day: the own start, else the given date, else the selected occurrence, else the start.
    Event ev = makeAppointment({10, 6, 2026}, 600);
    ev.selSubEventDate = CDate(17, 6, 2026);
    EXPECT_EQ(ev.getAlarmDateTime({24, 6, 2026}, true).date, CDate(10, 6, 2026));
    EXPECT_EQ(ev.getAlarmDateTime({24, 6, 2026}, false).date, CDate(24, 6, 2026));
    EXPECT_EQ(ev.getAlarmDateTime(nullDate, false).date, CDate(17, 6, 2026));
}

// Due, and switched on for a passed or a coming moment, for an appointment on 10 June 2026.
TEST_F(ReminderMomentTest, DueAndPastAroundOneDayLead)
{
    struct Case {
        int startMinutes;
        int lead;
        QorDateTime now;
        bool due;
        int switchResult;
        bool dueNowTitle;  // when the question is asked
    };
    const Case cases[] = {
        {-1, 1440, at(2026, 6, 8, 23, 59), false, ALARM_ON_AHEAD, false},
        {-1, 1440, at(2026, 6, 9, 0, 0), true, ALARM_ON_PAST, true},
        {-1, 1440, at(2026, 6, 9, 23, 59), true, ALARM_ON_PAST, true},
        {-1, 1440, at(2026, 6, 10, 0, 0), true, ALARM_ON_PAST, false},
        {-1, 1439, at(2026, 6, 9, 0, 0), false, ALARM_ON_AHEAD, false},
        {-1, 1439, at(2026, 6, 9, 0, 1), true, ALARM_ON_PAST, true},
        {-1, 1439, at(2026, 6, 9, 0, 2), true, ALARM_ON_PAST, false},
        {510, 1440, at(2026, 6, 9, 8, 29), false, ALARM_ON_AHEAD, false},
        {510, 1440, at(2026, 6, 9, 8, 30), true, ALARM_ON_PAST, true},
        {510, 1439, at(2026, 6, 9, 8, 30), false, ALARM_ON_AHEAD, false},
        {510, 1439, at(2026, 6, 9, 8, 31), true, ALARM_ON_PAST, true},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.startMinutes) + "/" + std::to_string(c.lead) + " at " +
                                  c.now.getDateTimeStr();
        Event ev = makeAppointment({10, 6, 2026}, c.startMinutes);
        ev.doShowAlarm = true;
        ev.alarmPrespan = c.lead;
        int kind = -1;
        EXPECT_EQ(ev.checkAlarmDue(c.now, kind), c.due) << label;
        EXPECT_EQ(kind, c.due ? 1 : 0) << label;

        setNow(c.now.date.getYear(), c.now.date.getMonth(), c.now.date.getDay(), c.now.getHour(), c.now.getMin());
        ScriptedMsgBoxPresenter presenter;
        presenter.queueAnswer(IDYES_MBRESULT);
        resetPastAlarmCounters();
        bool asked = false;
        Event toSwitch = makeAppointment({10, 6, 2026}, c.startMinutes);
        toSwitch.doShowAlarm = true;
        toSwitch.alarmPrespan = c.lead;
        EXPECT_EQ(checkPastAlarmActivation(toSwitch, ALARM_MODE_ON, true, 1, asked, true), c.switchResult) << label;
        EXPECT_EQ(asked, c.switchResult == ALARM_ON_PAST) << label;
        EXPECT_TRUE(toSwitch.doShowAlarm) << label;
        EXPECT_EQ(toSwitch.alarmPending, c.switchResult == ALARM_ON_PAST) << label;
        if (asked) {
            ASSERT_EQ(presenter.shown().size(), 1U) << label;
            const std::string& title = presenter.shown()[0].title;
            EXPECT_EQ(title.find("schon jetzt") != std::string::npos, c.dueNowTitle) << label << ": " << title;
        }
    }
}

TEST_F(ReminderMomentTest, OpenReminderOfAnOccurrenceAroundOneDayLead)
{
    // A weekly series at 08:30 whose reminder of 10 June was shown at 09.06.2026 08:30.
    struct Case {
        int lead;
        CDate occurrence;
        bool open;
    };
    const Case cases[] = {
        {1440, {10, 6, 2026}, false},  // reminded exactly then
        {1439, {10, 6, 2026}, true},   // its moment, a minute later, is still to come
        {1440, {3, 6, 2026}, false},   // an older occurrence, past and not the current one
        {1440, {17, 6, 2026}, true},   // the next one
    };
    const QorDateTime now = at(2026, 6, 9, 9, 0);
    for (const Case& c : cases) {
        Event def = makeWeeklySeries({27, 5, 2026}, 510, c.lead);
        def.lastAlarmDT = at(2026, 6, 9, 8, 30);
        EXPECT_EQ(def.isAlarmOpenForSubEvent(c.occurrence, now), c.open) << c.lead << " " << showDate(c.occurrence);
    }

    // Without any reminder shown every occurrence is open, and a single appointment always is.
    const Event fresh = makeWeeklySeries({27, 5, 2026}, 510, 1440);
    EXPECT_TRUE(fresh.isAlarmOpenForSubEvent({3, 6, 2026}, now));
    Event single = makeAppointment({1, 1, 2020}, 510);
    single.lastAlarmDT = at(2026, 1, 1, 0, 0);
    EXPECT_TRUE(single.isAlarmOpenForSubEvent({1, 1, 2020}, now));
}

TEST_F(ReminderMomentTest, SeriesRemindsOfItsCurrentOccurrenceOnly)
{
    // Weekly at 10:00 from Monday 1 June 2026; now Tuesday 9 June 12:00: the reminders of 1 and
    // 8 June have both passed, only the one of 8 June is due.
    Event def = makeWeeklySeries({1, 6, 2026}, 600, 0);
    const QorDateTime now = at(2026, 6, 9, 12, 0);
    const Event older = occurrenceOf(def, {1, 6, 2026});
    Event current = occurrenceOf(def, {8, 6, 2026});
    const Event coming = occurrenceOf(def, {15, 6, 2026});

    int kind = -1;
    EXPECT_FALSE(older.checkAlarmDue(now, kind));
    EXPECT_EQ(kind, 0);
    EXPECT_TRUE(current.checkAlarmDue(now, kind));
    EXPECT_EQ(kind, 1);
    EXPECT_FALSE(coming.checkAlarmDue(now, kind));

    // Once shown it is not due again, unless its display was postponed (state 2) and reminders
    // are not paused.
    current.lastAlarmDT = at(2026, 6, 8, 10, 5);
    EXPECT_FALSE(current.checkAlarmDue(now, kind));
    current.alarmShowState = 2;
    EXPECT_TRUE(current.checkAlarmDue(now, kind));
    remindersAborted = true;
    EXPECT_FALSE(current.checkAlarmDue(now, kind));
    remindersAborted = false;

    // The last occurrence of a series with an end is current although nothing follows it.
    Event ending = withTimes(makeWeeklySeries({1, 6, 2026}, 600, 0), 2);
    EXPECT_TRUE(occurrenceOf(ending, {8, 6, 2026}).checkAlarmDue(now, kind));
    EXPECT_FALSE(occurrenceOf(ending, {1, 6, 2026}).checkAlarmDue(now, kind));
}

TEST_F(ReminderMomentTest, AtNextStartMoment)
{
    const QorDateTime now = at(2026, 6, 10, 12, 0);  // the program started at this moment
    int kind = -1;

    // A single appointment switched on for a passed moment before this run: due by that moment.
    Event single = makeAppointment({8, 6, 2026}, 480);
    single.doShowAlarm = true;
    single.alarmShowState = 0;
    single.createdDT = at(2026, 6, 1, 8, 0);
    single.nextAlarmDT = at(2026, 6, 9, 18, 0);
    EXPECT_TRUE(single.checkAlarmDue(now, kind));
    EXPECT_EQ(kind, 2);
    single.alarmAgain = false;
    EXPECT_FALSE(single.checkAlarmDue(now, kind));
    single.alarmAgain = true;
    remindersAborted = true;
    EXPECT_FALSE(single.checkAlarmDue(now, kind));
    remindersAborted = false;

    // Changed in this run, after its reminder moment and after the stored moment: that moment is
    // stale; the reminder moment itself decides by the state.
    single.lastModDT = at(2026, 6, 10, 10, 30);  // UTC, half an hour after the start
    EXPECT_FALSE(single.checkAlarmDue(now, kind));
    single.alarmShowState = 1;
    EXPECT_TRUE(single.checkAlarmDue(now, kind));
    EXPECT_EQ(kind, 1);

    // A series: the stored moment lies before the program start; the current occurrence is due by
    // it, an older one is not.
    Event def = makeWeeklySeries({1, 6, 2026}, 600, 0);
    def.nextAlarmDT = at(2026, 6, 5, 9, 0);
    def.lastAlarmDT = at(2026, 6, 5, 9, 0);
    EXPECT_TRUE(occurrenceOf(def, {8, 6, 2026}).checkAlarmDue(now, kind));
    EXPECT_EQ(kind, 2);
    EXPECT_FALSE(occurrenceOf(def, {1, 6, 2026}).checkAlarmDue(now, kind));
}

TEST_F(ReminderMomentTest, SeriesSwitchedOnForThePastRemindsAtTheNextStart)
{
    CfgVars::doShowAlarmForLastEvtInThePast = true;
    Event def = makeWeeklySeries({1, 6, 2026}, 600, 0);
    def.doShowAlarm = false;
    def.alarmShowState = 2;
    Event occurrence = occurrenceOf(def, {1, 6, 2026});
    occurrence.serDef = &def;

    ScriptedMsgBoxPresenter presenter;
    presenter.queueAnswer(IDYES_MBRESULT);
    bool asked = false;
    EXPECT_EQ(checkPastAlarmActivation(occurrence, ALARM_MODE_TOGGLE, true, 1, asked, false), ALARM_ON_PAST);
    EXPECT_TRUE(asked);
    for (const Event* ev : {&occurrence, &def}) {
        EXPECT_TRUE(ev->doShowAlarm);
        EXPECT_TRUE(ev->alarmPending);
        EXPECT_FALSE(ev->alarmAgain);
        EXPECT_EQ(ev->alarmShowState, 1);
        EXPECT_EQ(ev->nextAlarmDT.getDateTimeStr(), "10.06.2026 12:00");
        EXPECT_EQ(ev->lastAlarmDT.getDateTimeStr(), "10.06.2026 12:00");
        EXPECT_EQ(ev->lastModDT.getDateTimeStr(), "10.06.2026 10:00");
        // Switched on by a view command: the default lead time.
        EXPECT_EQ(ev->alarmPrespan, CfgVars::alarmPreSpanDefault);
    }

    // The next start, a day later: the loader gives every record alarmAgain back, and the
    // occurrence current then is due by the stored moment.
    setNow(2026, 6, 11, 9, 0);
    initProgStartDateTimes();
    def.alarmAgain = true;
    int kind = -1;
    EXPECT_TRUE(occurrenceOf(def, {8, 6, 2026}).checkAlarmDue(at(2026, 6, 11, 9, 0), kind));
    EXPECT_EQ(kind, 2);
}

TEST_F(ReminderMomentTest, SwitchingOffAndToggling)
{
    Event def = makeWeeklySeries({1, 6, 2026}, 600, 45);
    def.lastAlarmDT = at(2026, 6, 8, 10, 0);
    def.nextAlarmDT = at(2026, 6, 9, 10, 0);
    def.alarmPending = true;
    Event occurrence = occurrenceOf(def, {15, 6, 2026});
    occurrence.serDef = &def;

    bool asked = true;
    EXPECT_EQ(checkPastAlarmActivation(occurrence, ALARM_MODE_TOGGLE, true, 1, asked, false, true), ALARM_SWITCHED_OFF);
    EXPECT_FALSE(asked);
    for (const Event* ev : {&occurrence, &def}) {
        EXPECT_FALSE(ev->doShowAlarm);
        EXPECT_FALSE(ev->alarmPending);
        EXPECT_TRUE(ev->lastAlarmDT.date.isNullDate());
        EXPECT_TRUE(ev->nextAlarmDT.date.isNullDate());
        // Kept, as asked.
        EXPECT_TRUE(ev->lastModDT.date.isNullDate());
    }

    // Toggled on again for a coming occurrence: no question, armed, the default lead time.
    CfgVars::alarmPreSpanDefault = 2;
    CfgVars::preSpanUnitDefault = PRESPAN_UNIT_DAY;
    EXPECT_EQ(checkPastAlarmActivation(occurrence, ALARM_MODE_TOGGLE, true, 1, asked, false), ALARM_ON_AHEAD);
    EXPECT_FALSE(asked);
    for (const Event* ev : {&occurrence, &def}) {
        EXPECT_TRUE(ev->doShowAlarm);
        EXPECT_EQ(ev->alarmShowState, 1);
        EXPECT_EQ(ev->alarmPrespan, 2);
        EXPECT_EQ(ev->prespanUnit, PRESPAN_UNIT_DAY);
        EXPECT_EQ(ev->lastModDT.getDateTimeStr(), "10.06.2026 10:00");
    }
}

// Eight records whose reminders have passed, switched on in one operation.
// Central Europe on the night of 28 March 2027, when the clock jumps from 2:00 to 3:00.
class ReminderOnTheSpringNight : public CentralEuropeZoneTest {
protected:
    ReminderGlobalsGuard globals;
};

// A reminder at 2:30 is due when the moment comes that the clock shows as 3:30, not at the jump; a
// lead in minutes passes in real time, so an hour before 3:30 is 1:30.
TEST_F(ReminderOnTheSpringNight, AReminderMomentTheClockSkipsComesAfterTheJump)
{
    struct Case {
        int startMinutes;
        int leadMinutes;
        int nowMinutes;
        bool due;
    };
    const Case cases[] = {
        {2 * 60 + 30, 0, 3 * 60, false},      {2 * 60 + 30, 0, 3 * 60 + 29, false}, {2 * 60 + 30, 0, 3 * 60 + 30, true},
        {1 * 60 + 30, 0, 1 * 60 + 29, false}, {1 * 60 + 30, 0, 1 * 60 + 30, true},  {3 * 60, 0, 3 * 60, true},
        {3 * 60 + 30, 60, 1 * 60 + 29, false}, {3 * 60 + 30, 60, 1 * 60 + 30, true}, {4 * 60, 90, 1 * 60 + 30, true},
    };
    for (const Case& c : cases) {
        Event ev = makeAppointment({28, 3, 2027}, c.startMinutes);
        ev.doShowAlarm = true;
        ev.alarmPrespan = c.leadMinutes;
        ev.prespanUnit = PRESPAN_UNIT_MIN;
        int kind = -1;
        EXPECT_EQ(ev.checkAlarmDue(QorDateTime(CDate(28, 3, 2027), QorTime(c.nowMinutes), true), kind), c.due)
            << c.startMinutes << " - " << c.leadMinutes << " at " << c.nowMinutes;
    }
}

class PastAlarmQuestionsTest : public FixedMomentTest {
protected:
    std::vector<int> switchAll(std::vector<Event>& io_events)
    {
        std::vector<int> results;
        for (Event& ev : io_events) {
            ev.serDef = &ev;
            bool asked = false;
            results.push_back(
                checkPastAlarmActivation(ev, ALARM_MODE_ON, true, static_cast<int>(io_events.size()), asked, false));
        }
        return results;
    }

    static std::vector<Event> pastAppointments(int i_count, int i_year)
    {
        std::vector<Event> events;
        for (int i = 0; i < i_count; ++i)
            events.push_back(makeAppointment({i + 1, 3, i_year}, 600));
        for (std::size_t i = 0; i < events.size(); ++i)
            events[i].text = "Termin " + std::to_string(i + 1);
        return events;
    }

    ScriptedMsgBoxPresenter presenter;
};

TEST_F(PastAlarmQuestionsTest, FiveQuestionsThenTheAnswersDecide)
{
    const std::string_view notice =
        "Sie haben anscheinend zu viele Termine mit Erinnerungszeitpunkten in der Vergangenheit ausgewählt."_w1252;
    struct Case {
        const char* name;
        std::vector<int> answers;  // 0: closed with Esc
        std::vector<int> results;
        std::string_view conclusionStart;
    };
    const std::vector<Case> cases{
        {"all yes", {6, 6, 6, 6, 6}, {6, 6, 6, 6, 6, 6, 6, 6}, "Da Sie alle bisherigen Rückfragen mit \"JA\""_w1252},
        {"all no", {7, 0, 7, 7, 0}, {2, 2, 2, 2, 2, 2, 2, 2}, "Da Sie alle bisherigen Rückfragen mit \"NEIN\""_w1252},
        {"mixed", {6, 7, 6, 6, 0}, {6, 2, 6, 6, 2, 6, 6, 6}, "Da Sie die bisherigen Rückfragen uneinheitlich"_w1252},
    };
    for (const Case& c : cases) {
        ScriptedMsgBoxPresenter scripted;
        for (const int answer : c.answers) {
            if (answer == 0)
                scripted.queueClose();
            else
                scripted.queueAnswer(answer);
        }
        resetPastAlarmCounters();
        std::vector<Event> events = pastAppointments(8, 2026);
        EXPECT_EQ(switchAll(events), c.results) << c.name;
        for (std::size_t i = 0; i < events.size(); ++i)
            EXPECT_EQ(events[i].doShowAlarm, c.results[i] == ALARM_ON_PAST) << c.name << " " << i;

        const auto& shown = scripted.shown();
        ASSERT_EQ(shown.size(), 6U) << c.name;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(shown[i].title, "   Erinnerung für Event in der Vergangenheit aktivieren?"_w1252) << c.name;
            ASSERT_EQ(shown[i].buttons.size(), 2U);
            EXPECT_EQ(shown[i].buttons[0].text, "JA, aktivieren");
            EXPECT_EQ(shown[i].buttons[1].text, "    NEIN    ");
            EXPECT_TRUE(shown[i].canClose);
            EXPECT_TRUE(shown[i].checkBoxText.empty());
        }
        EXPECT_EQ(shown[5].text.find(notice), 0U) << c.name;
        EXPECT_NE(shown[5].text.find(c.conclusionStart), std::string::npos) << c.name;
        EXPECT_EQ(shown[5].width, 750);
        EXPECT_EQ(shown[5].height, 500);
        EXPECT_EQ(pastAlarmQuestionCount, 8) << c.name;
    }

    // An operation of five records never reaches the notice.
    ScriptedMsgBoxPresenter scripted;
    for (int i = 0; i < 5; ++i)
        scripted.queueAnswer(IDYES_MBRESULT);
    resetPastAlarmCounters();
    std::vector<Event> five = pastAppointments(5, 2026);
    switchAll(five);
    EXPECT_EQ(scripted.shown().size(), 5U);
}

TEST_F(PastAlarmQuestionsTest, TooFarBackFiveNoticesThenOne)
{
    std::vector<Event> events = pastAppointments(8, 2020);
    events[0].text = "Ein sehr langer Betreff mit \\\"Zitat\\\" und noch mehr Text";
    EXPECT_EQ(switchAll(events), std::vector<int>(8, ALARM_TOO_FAR_BACK));
    for (const Event& ev : events)
        EXPECT_FALSE(ev.doShowAlarm);

    const auto& shown = presenter.shown();
    ASSERT_EQ(shown.size(), 6U);
    EXPECT_EQ(
        shown[0].text.find("Das Event am 01.03.2020, \"Ein sehr langer Betreff mit \"...\", liegt zu weit "
                           "zurück in der Vergangenheit!\n\nEine Erinnerung an dieses Event ist nicht mehr "
                           "möglich,\ndie Erinnerung wird daher deaktiviert.\n\n\nHinweis: Normale Termine"_w1252),
        0U);
    EXPECT_EQ(shown[0].width, 780);
    EXPECT_EQ(shown[0].height, 560);
    EXPECT_EQ(shown[0].buttons.size(), 1U);
    EXPECT_EQ(shown[5].text.find("Sie haben anscheinend zu viele Termine mit Erinnerungszeitpunkten weit zurück"_w1252),
              0U);
    EXPECT_EQ(shown[5].width, 750);

    // A series without end is never too far back: it is asked about. A series that ended long
    // ago is marked as reminded.
    resetPastAlarmCounters();
    Event endless = makeWeeklySeries({4, 1, 2010}, 600, 0);
    endless.doShowAlarm = false;
    endless.selSubEventDate = CDate(4, 1, 2010);
    presenter.queueAnswer(IDNO_MBRESULT);
    bool asked = false;
    EXPECT_EQ(checkPastAlarmActivation(endless, ALARM_MODE_ON, true, 1, asked, false), ALARM_DECLINED);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(endless.doShowAlarm);

    Event ended = withTimes(makeWeeklySeries({4, 1, 2010}, 600, 0), 4);
    Event def = ended;
    ended.serDef = &def;
    EXPECT_EQ(checkPastAlarmActivation(ended, ALARM_MODE_ON, false, 1, asked, false), ALARM_TOO_FAR_BACK);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(ended.doShowAlarm);
    for (const Event* ev : {&ended, &def}) {
        EXPECT_EQ(ev->lastAlarmDT.getDateTimeStr(), "10.06.2026 12:00");
        // The refusal is a change of the record like any switch: stamped in UTC.
        EXPECT_EQ(ev->lastModDT.getDateTimeStr(), "10.06.2026 10:00");
    }

    // Asked to keep the stamp, the refusal keeps it.
    Event kept = withTimes(makeWeeklySeries({4, 1, 2010}, 600, 0), 4);
    kept.serDef = &kept;
    EXPECT_EQ(checkPastAlarmActivation(kept, ALARM_MODE_ON, false, 1, asked, false, true), ALARM_TOO_FAR_BACK);
    EXPECT_TRUE(kept.lastModDT.date.isNullDate());
}

// The question about a passed reminder of a series kept in UTC (11:00 UTC) names the selected
// meeting and its reminder as the calendar shows them on Berlin's summer clock: 13:00 and 12:45,
// not the series' winter start of 12:00.
TEST_F(PastAlarmQuestionsTest, ASeriesInUtcNamesTheSelectedMeetingAsTheCalendarShowsIt)
{
    const ScopedTimeZone berlin("Europe/Berlin");
    const ZoneStateGuard zones;
    refreshLocalTimeZone(true);
    Event series = withTimes(makeWeeklySeries({7, 1, 2026}, 12 * 60, 15), 52);
    series.serStartDate = series.startDate;
    series.tzid = "ETCUTC";
    series.text = "UTC-Runde";
    series.serDef = &series;
    series.selSubEventDate = CDate(3, 6, 2026);
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(askActivatePastAlarm(series, false, ALARM_MODE_ON, 1, false), ALARM_DECLINED);
    ASSERT_EQ(presenter.shown().size(), 1U);
    EXPECT_TRUE(presenter.shown()[0].text.starts_with(
        "Event: Mi, 03.06.2026, 13:00 Uhr: \"UTC-Runde\"\nErinnerung: Mi, 03.06.2026 12:45 Uhr, 15 Minuten vorher."))
        << presenter.shown()[0].text;
}

TEST_F(PastAlarmQuestionsTest, QuestionTexts)
{
    CfgVars::doShowAlarmForLastEvtInThePast = true;
    // A timed appointment with a lead time, from the input dialog.
    Event appointment = makeAppointment({8, 6, 2026}, 570);
    appointment.text = "Arzt \\\"Dr. X\\\"";
    appointment.doShowAlarm = true;
    appointment.alarmPrespan = 30;
    presenter.queueAnswer(IDNO_MBRESULT);
    EXPECT_EQ(askActivatePastAlarm(appointment, false, ALARM_MODE_ON, 1, true), ALARM_DECLINED);
    EXPECT_EQ(pastAlarmNoCount, 1);

    const std::string_view expected =
        "Event: Mo, 08.06.2026, 09:30 Uhr: \"Arzt \"Dr. X\"\"\nErinnerung: Mo, 08.06.2026 09:00 Uhr, 30 Minuten "
        "vorher.\n\nDie Erinnerungszeit für das oben genannte ausgewählte Event liegt in der Vergangenheit!\n\n"
        "Wenn Sie die Erinnerung dennoch aktivieren, so werden Sie beim nächsten Start von Zandrel erneut an dieses "
        "Event erinnert.\n\nWenn Sie mit \"NEIN\" antworten oder die ESC-Taste drücken, dann werden die Eingaben noch "
        "nicht übernommen, sondern Sie gelangen zurück zum Eingabedialog, wo Sie Ihre Eingaben erneut überarbeiten "
        "können.\n\nMöchten Sie die Erinnerung für das ausgewählte Event nun aktivieren?\n\n\nHinweis:\nBei einem "
        "Abbruch des Dialogs mit der ESC-Taste wird die Erinnerung NICHT aktiviert!"_w1252;
    ASSERT_EQ(presenter.shown().size(), 1U);
    const platform::MsgBoxDesc& box = presenter.shown()[0];
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.width, 860);
    EXPECT_EQ(box.height, 570);
    ASSERT_EQ(box.buttons.size(), 2U);
    EXPECT_EQ(box.buttons[1].text, "NEIN, zurück zur Eingabe"_w1252);

    // A birthday due this very day, without a lead time.
    Event birthday;
    birthday.makeBirthdaySeries();
    birthday.startDate = CDate(10, 6, 2026);
    birthday.endDate = birthday.startDate;
    birthday.serStartDate = CDate(10, 6, 1990);
    birthday.selSubEventDate = CDate(10, 6, 2026);
    birthday.text = "Oma";
    birthday.doShowAlarm = true;
    presenter.queueAnswer(IDYES_MBRESULT);
    EXPECT_EQ(askActivatePastAlarm(birthday, true, ALARM_MODE_ON, 1, false), ALARM_ON_PAST);
    const platform::MsgBoxDesc& second = presenter.shown()[1];
    EXPECT_EQ(second.title, "   Erinnerung für schon jetzt fälliges Event aktivieren?"_w1252);
    EXPECT_EQ(second.text.find("Mi, 10.06.2026: \"Oma: 36. Geburtstag\"\n\nDie Erinnerung für das oben genannte "
                               "ausgewählte Event wäre schon jetzt fällig!"_w1252),
              0U);
    for (const std::string_view part : {"erneut an diesen Geburtstag erinnert.\n\nDabei werden Sie"_w1252,
                                        "\nMöchten Sie die Erinnerung für die ausgewählte Geburtstags-Terminserie nun "
                                        "aktivieren?\n"_w1252})
        EXPECT_NE(second.text.find(part), std::string::npos) << part;
    EXPECT_EQ(second.text.find("Eingabedialog"), std::string::npos);
    EXPECT_EQ(second.height, 605);
    EXPECT_EQ(second.buttons[1].text, "    NEIN    ");

    // With the other option a series reminds of the next occurrence only.
    CfgVars::doShowAlarmForLastEvtInThePast = false;
    Event series = makeWeeklySeries({1, 6, 2026}, 600, 0);
    presenter.queueAnswer(IDYES_MBRESULT);
    askActivatePastAlarm(series, false, ALARM_MODE_ON, 1, false);
    EXPECT_NE(presenter.shown()[2].text.find("so werden Sie erst an den nächsten Teiltermin in der Zukunft "
                                             "erinnert."_w1252),
              std::string::npos);
    EXPECT_NE(presenter.shown()[2].text.find("für die ausgewählte Terminserie nun aktivieren"_w1252),
              std::string::npos);

    // A reminder of a day without a time still names its moment with "00:00 Uhr".
    Event allDay = makeAppointment({8, 6, 2026}, 0);
    allDay.hasTime = false;
    allDay.doShowAlarm = true;
    allDay.alarmPrespan = 1;
    allDay.prespanUnit = PRESPAN_UNIT_DAY;
    presenter.queueAnswer(IDYES_MBRESULT);
    askActivatePastAlarm(allDay, false, ALARM_MODE_ON, 1, false);
    EXPECT_NE(presenter.shown()[3].text.find("\nErinnerung: So, 07.06.2026 00:00 Uhr, 1 Tag vorher.\n\n"),
              std::string::npos)
        << presenter.shown()[3].text;

    // A record without reminder that is not being switched on is not asked about.
    Event off = makeAppointment({8, 6, 2026}, 570);
    EXPECT_EQ(askActivatePastAlarm(off, false, ALARM_MODE_TOGGLE, 1, false), ALARM_ON_PAST);
    EXPECT_EQ(presenter.shown().size(), 4U);
}
