/*
 * Checks what an event tells about itself: the text for its next alarm, its length in days and its
 * kind, together with two helpers of the date and time classes. The alarm text depends on the
 * current moment, so its test runs on the fixture with the fixed clock, while the other needs no
 * clock. In both, events are built directly from their fields, and a case changes just what it is
 * about.
 */
#include "event/Event.h"

#include "ReminderTestSupport.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A timed appointment on i_date at i_hour:00, reminding i_lead minutes before.
Event makeReminded(const CDate& i_date, int i_hour, int i_lead)
{
    // All four dates are the same, as for a single event of one day. The unit of the lead is not
    // set here; a case that needs a certain one sets prespanUnit afterwards.
    Event event;
    event.evType = NORMAL_ETYPE;
    event.mainType = APP_MTYPE;
    event.startDate = event.endDate = event.serStartDate = event.selSubEventDate = i_date;
    event.hasTime = true;
    event.startTime = event.endTime = QorTime(i_hour, 0);
    event.doShowAlarm = true;
    event.alarmPrespan = i_lead;
    return event;
}

}  // namespace

using NextAlarmTextTest = FixedMomentTest;

TEST_F(NextAlarmTextTest, DayTimeAndNextStartMarks)
{
    // The alarm moment is the start less the lead: 11 June 10:00 less 30 minutes is 09:30
    // tomorrow. Without relativeDay the date is written out, as for 20 June less one day. A moment
    // already past, such as 9 June 10:00, is put off to the next start.
    struct Case {
        CDate date;
        int hour;
        int lead;
        PRESPAN_UNIT unit;
        bool relativeDay;
        bool nextStartStored;
        bool doubleAmpersand;
        std::string_view text;
    };
    // Now is Wednesday 10.06.2026, 12:00.
    const Case cases[] = {
        {CDate(11, 6, 2026), 10, 30, PRESPAN_UNIT_MIN, true, false, false, "* morgen um 09:30 Uhr"},
        {CDate(10, 6, 2026), 15, 30, PRESPAN_UNIT_MIN, true, false, false, "* um 14:30 Uhr"},
        {CDate(9, 6, 2026), 10, 0, PRESPAN_UNIT_MIN, true, false, false, "* beim nächsten Start"_w1252},
        {CDate(20, 6, 2026), 10, 1, PRESPAN_UNIT_DAY, false, false, false, "* Fr, 19.06.2026 10:00 Uhr"},
        {CDate(11, 6, 2026), 10, 30, PRESPAN_UNIT_MIN, true, true, false, "* morgen um 09:30 Uhr & nextStart"},
        {CDate(11, 6, 2026), 10, 30, PRESPAN_UNIT_MIN, true, true, true, "* morgen um 09:30 Uhr && nextStart"},
        {CDate(10, 6, 2026), 11, 0, PRESPAN_UNIT_MIN, true, true, false, "* beim nächsten Start"_w1252},
    };
    for (const Case& c : cases) {
        Event event = makeReminded(c.date, c.hour, c.lead);
        event.prespanUnit = c.unit;
        // A stored alarm moment that equals now brings the mark "nextStart". In the last case the
        // text names the next start already, and the mark is not added again.
        if (c.nextStartStored)
            event.nextAlarmDT = at(2026, 6, 10, 12, 0);
        EXPECT_EQ(event.getNextAlarmText(true, true, c.relativeDay, true, c.doubleAmpersand), c.text)
            << c.date.getDateStr(4) << " " << c.hour;
    }
    // With the alarm switched off there is no text, although date and lead are set.
    Event silent = makeReminded(CDate(11, 6, 2026), 10, 30);
    silent.doShowAlarm = false;
    EXPECT_EQ(silent.getNextAlarmText(true, true, true, true, false), "");
}

TEST(EventAccessorsTest, SpansAndKinds)
{
    Event event;
    // The count is the distance between the dates, across the year's end here: 30 December to 2
    // January is 3, not 4, and a single day gives 0.
    event.startDate = CDate(30, 12, 2025);
    event.endDate = CDate(2, 1, 2026);
    EXPECT_EQ(event.getDayCountStartToEnd(), 3);
    EXPECT_EQ(event.getDefDayCountStartToEnd(), 3);
    event.endDate = event.startDate;
    EXPECT_EQ(event.getDayCountStartToEnd(), 0);

    // The dates are equal at this point, so the times alone decide whether the end differs.
    event.startTime = event.endTime = QorTime(9, 0);
    EXPECT_FALSE(event.endDiffersFromStart());
    event.endTime = QorTime(9, 30);
    EXPECT_TRUE(event.endDiffersFromStart());

    // The kind follows from both fields together: a series with the main type birthday is no
    // serial appointment, and changing mainType alone turns it into one.
    event.evType = SERIAL_ETYPE;
    event.mainType = BIRTH_MTYPE;
    EXPECT_TRUE(event.isBirthdaySeries());
    EXPECT_TRUE(event.isBirthday());
    EXPECT_FALSE(event.isSerialAppointment());
    event.mainType = APP_MTYPE;
    EXPECT_TRUE(event.isSerialAppointment());

    int hour = 0;
    int minute = 0;
    QorTime(14, 35).getHourAndMinute(hour, minute);
    EXPECT_EQ(hour, 14);
    EXPECT_EQ(minute, 35);
    // Joining a date and a time also sets hasTime, and the text pads day, month and hour to two
    // digits.
    const QorDateTime moment = QorDateTime::fromDateAndTime(CDate(1, 2, 2025), QorTime(8, 5));
    EXPECT_EQ(moment.getDateTimeStr(), "01.02.2025 08:05");
    EXPECT_TRUE(moment.hasTime);
}
