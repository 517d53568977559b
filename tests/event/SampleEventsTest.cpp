/*
 * Checks the demo records that fillSampleEvents and addYearSpanSampleEvent build around the
 * present moment, which the fixture pins so that the expected dates can be written out. The first
 * test compares the rows with a table and then looks closely at single ones, the second moves the
 * clock through three years to see where row 13 lands, and the third covers the year-spanning
 * record and isDemoEvent. The clock has to be set before a record is filled, since the dates and
 * stamps are worked out from it.
 */
#include "event/SampleEvents.h"

#include "ReminderTestSupport.h"
#include "foundation/Cp1252.h"
#include "foundation/TextEscape.h"
#include "settings/DemoEventTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// The notes hold a double quote as backslash and quote, so the hint is escaped the same way before
// it is compared with a note's end.
const std::string escapedRemoveHint = escapeDoubleQuotes(demoEventsRemoveHintStr);

bool endsWith(const std::string& i_text, const std::string& i_end)
{
    return std::string_view(i_text).ends_with(i_end);
}

}  // namespace

// Filled on Wednesday 10 June 2026, 12:34:56 (summer time).
class SampleEventsTest : public FixedMomentTest {
protected:
    // The base gets the moment to the minute; setNow then adds 56 seconds, so the stamps expected
    // with :00 show that the seconds are dropped.
    SampleEventsTest() : FixedMomentTest(2026, 6, 10, 12, 34) { setNow(2026, 6, 10, 12, 34, 56); }
};

TEST_F(SampleEventsTest, PlacedAroundAWednesday)
{
    struct Case {
        CDate start;
        CDate end;
    };
    // Birthdays lie in their birth year; multi-day records end days - 1 after their start.
    const Case cases[numSampleEvents] = {
        {{19, 5, 1992}, {19, 5, 1992}}, {{1, 6, 2013}, {1, 6, 2013}},   {{6, 6, 1998}, {6, 6, 1998}},
        {{12, 6, 2016}, {12, 6, 2016}}, {{15, 6, 1984}, {15, 6, 1984}}, {{16, 6, 2026}, {16, 6, 2026}},
        {{17, 6, 2026}, {21, 6, 2026}}, {{20, 6, 2026}, {23, 6, 2026}}, {{27, 6, 1990}, {27, 6, 1990}},
        {{19, 6, 1958}, {19, 6, 1958}}, {{29, 6, 1961}, {29, 6, 1961}}, {{11, 7, 2005}, {11, 7, 2005}},
        {{21, 6, 2026}, {21, 6, 2026}}, {{15, 6, 2026}, {15, 6, 2026}}, {{27, 5, 2026}, {27, 5, 2026}},
        {{18, 6, 2026}, {18, 6, 2026}}, {{8, 6, 2026}, {23, 6, 2026}},  {{25, 6, 2026}, {28, 6, 2026}},
        {{27, 6, 2026}, {4, 7, 2026}},  {{6, 7, 2026}, {10, 7, 2026}},  {{3, 7, 2026}, {19, 7, 2026}},
        {{2, 7, 2026}, {2, 7, 2026}},
    };
    std::set<std::string> uids;
    for (int row = 0; row < numSampleEvents; ++row) {
        const Case& c = cases[row];
        Event ev;
        fillSampleEvents(ev, row);
        EXPECT_EQ(ev.startDate, c.start) << row;
        EXPECT_EQ(ev.serStartDate, c.start) << row;
        EXPECT_EQ(ev.endDate, c.end) << row;
        const bool isBirthday = ev.mainType == BIRTH_MTYPE;
        // A birthday is all-day although it ends on its start date, and so is row 6, which runs
        // from 17 to 21 June. Row 5, on one day from 20:00 to 22:00, is not.
        EXPECT_EQ(ev.isAllDay, isBirthday || ev.endDate != ev.startDate) << row;
        EXPECT_EQ(ev.serAppType, ev.evType == SERIAL_ETYPE ? SER_APP_DEF : NO_SER_APP) << row;

        // Created and changed at the present minute, in UTC.
        EXPECT_EQ(ev.createdDT.getDateTimeSecStr(), "10.06.2026 10:34:00") << row;
        // Summer time here is two hours ahead of UTC, so 12:34 becomes 10:34.
        EXPECT_EQ(ev.lastModDT.getDateTimeSecStr(), "10.06.2026 10:34:00") << row;

        EXPECT_TRUE(ev.isDemoEvent()) << row;
        EXPECT_EQ(ev.extUid, ev.uid + "@QorDemoEvent") << row;
        // insert reports false for an id already in the set, so two rows with the same uid fail
        // here.
        EXPECT_TRUE(uids.insert(ev.uid).second) << row;
        EXPECT_TRUE(endsWith(ev.note, escapedRemoveHint)) << row;
        // This works both ways: a birthday's note must begin with the explanation, and no other
        // row's note may. The next check ties the remark on the asterisk to the alarm in the same
        // manner.
        EXPECT_EQ(ev.note.find("Ein Geburtstag ist ein spezieller Serientermin:_~") == 0, isBirthday) << row;
        EXPECT_EQ(ev.note.find("Anmerkung:  Ein * vor dem Betreff") != std::string::npos, ev.doShowAlarm) << row;
    }

    // One record is refilled for the single rows below, so a value that a fill fails to overwrite
    // can show up in a later check.
    Event ev;
    fillSampleEvents(ev, 0);
    EXPECT_EQ(ev.text, "Holger");
    EXPECT_EQ(ev.mainType, BIRTH_MTYPE);
    EXPECT_EQ(ev.ivalUnit, DATE_UNIT_YEAR);
    EXPECT_EQ(ev.repType, WITHOUT_END);
    EXPECT_NE(ev.note.find("die Checkbox \\\"Event ist ein Geburtstag (automat. Altersberechnung)\\\" anwählen."_w1252),
              std::string::npos);

    // A two-weekly series from 20:00 to 22:00 that ends 168 days after its first occurrence.
    fillSampleEvents(ev, 5);
    EXPECT_EQ(ev.text, "Philosophiekreis");
    EXPECT_EQ(ev.location, "Platon-Straße 1, 79100 Dichter- und Denkerstadt"_w1252);
    EXPECT_TRUE(ev.hasTime);
    EXPECT_TRUE(ev.hasEnd);
    EXPECT_EQ(ev.startTime.getTimeStr(), "20:00");
    EXPECT_EQ(ev.endTime.getTimeStr(), "22:00");
    EXPECT_EQ(ev.interval, 2);
    EXPECT_EQ(ev.ivalUnit, DATE_UNIT_WEEK);
    EXPECT_EQ(ev.repType, WITH_END_UNTIL_DATE);
    // 16 June plus 168 days is 1 December. That makes twelve steps of two weeks, so the until date
    // is itself the 13th occurrence.
    EXPECT_EQ(ev.untilDate, CDate(1, 12, 2026));
    EXPECT_EQ(ev.note.find("Treffpunkt reihum alternierend_~_~Anmerkung:_~Dies ist ein Beispiel"), 0U);
    // The hint is appended after the escaping because it is escaped already; escaping the joined
    // text would put further backslashes into it.
    EXPECT_EQ(ev.note, escapeDoubleQuotes(
                           "Treffpunkt reihum alternierend_~_~Anmerkung:_~Dies ist ein Beispiel für einen Serientermin "
                           "mit Enddatum. Sie müssen die genaue Anzahl von Wiederholungen dafür nicht kennen, sondern "
                           "geben einfach das Datum des letzten Teiltermins an._~_~"_w1252) +
                           escapedRemoveHint);

    // The dentist reminds twelve hours ahead; a timed record without an end of its own.
    fillSampleEvents(ev, 13);
    EXPECT_TRUE(ev.doShowAlarm);
    EXPECT_EQ(ev.alarmPrespan, 12);
    EXPECT_EQ(ev.prespanUnit, PRESPAN_UNIT_HOUR);
    EXPECT_EQ(ev.style, 3);
    EXPECT_FALSE(ev.hasEnd);
    EXPECT_EQ(ev.endTime.getTimeStr(), "08:00");
    // Twelve hours before 08:00 on 15 June is 20:00 on the evening before.
    EXPECT_EQ(ev.getAlarmDateTime(nullDate, true).getDateTimeStr(), "14.06.2026 20:00");

    // Three occurrences.
    fillSampleEvents(ev, 21);
    EXPECT_EQ(ev.times, 3);
    EXPECT_EQ(ev.repType, WITH_END_NUM_TIMES);
    // Occurrences on 2, 9 and 16 July: the first one counts among the three.
    EXPECT_EQ(ev.getLastSubEventDate(), CDate(16, 7, 2026));
    EXPECT_NE(ev.note.find("\\\"Serientermin-Einstellungen\\\""), std::string::npos);

    fillSampleEvents(ev, 20);
    EXPECT_EQ(ev.text, "Schwiegereltern an Côte d'Azur"_w1252);
    EXPECT_EQ(ev.style, 0);
}

TEST_F(SampleEventsTest, DentistSkipsWeekendsAndHolidays)
{
    struct Case {
        int year, month, day;  // a Wednesday
        CDate dentist;
    };
    // The Monday after a Wednesday is five days on. In 2029 that is 24 December, and passing over
    // the 24th, 25th and 26th leaves Thursday the 27th.
    const Case cases[] = {
        {2028, 4, 26, {2, 5, 2028}},    // Monday 1 May
        {2029, 12, 19, {27, 12, 2029}},  // Monday 24 December, then 25 and 26
        {2033, 9, 28, {4, 10, 2033}},   // Monday 3 October
        {2026, 6, 10, {15, 6, 2026}},   // an ordinary week
    };
    Event ev;
    for (const Case& c : cases) {
        setNow(c.year, c.month, c.day, 9, 0);
        fillSampleEvents(ev, 13);
        EXPECT_EQ(ev.startDate, c.dentist) << c.year;
        // Only the dentist moves: the birthday of the same Monday, 42 years back, stays.
        CDate monday(c.day, c.month, c.year);
        monday.addDays(5);
        Event birthday;
        fillSampleEvents(birthday, 4);
        EXPECT_EQ(birthday.startDate, CDate(monday.getDay(), monday.getMonth(), c.year - 42)) << c.year;
    }

    // Whatever today is, the appointment lands in next week on a working day.
    for (const bool saturdayFree : {false, true}) {
        CfgVars::areSaSuBothWeekend = saturdayFree;
        CDate today(1, 1, 2028);
        // 1098 days from 1 January 2028 reach 2 January 2031, which takes in a leap day and three
        // turns of the year.
        for (int i = 0; i < 3 * 366; ++i, today.addDays(1)) {
            setNow(today.getYear(), today.getMonth(), today.getDay(), 9, 0);
            fillSampleEvents(ev, 13);
            const CDate& day = ev.startDate;
            const int daysAhead = today.getDayDiffToDate(day);
            ASSERT_FALSE(day.isWeekendDay()) << showDate(today);
            ASSERT_TRUE(day.getWeekday() < 6 || !saturdayFree) << showDate(today);
            ASSERT_FALSE(day.getMonth() == 12 && (day.getDay() == 24 || day.getDay() == 25 || day.getDay() == 26 ||
                                                  day.getDay() == 31))
                << showDate(today);
            ASSERT_FALSE(day.getMonth() == 5 && day.getDay() == 1) << showDate(today);
            // Weekdays count from Monday as 1, so 8 - weekday is the way to the next Monday: 5
            // days from a Wednesday, 1 from a Sunday. Four days more allow for a move up to
            // Friday.
            ASSERT_GE(daysAhead, 8 - today.getWeekday()) << showDate(today);
            ASSERT_LE(daysAhead, 8 - today.getWeekday() + 4) << showDate(today);
        }
    }
}

TEST_F(SampleEventsTest, YearSpanningSample)
{
    Event ev;
    addYearSpanSampleEvent(ev);
    EXPECT_EQ(ev.startDate, CDate(15, 12, 2026));
    EXPECT_EQ(ev.endDate, CDate(15, 1, 2027));
    EXPECT_TRUE(ev.hasEnd);
    EXPECT_FALSE(ev.hasTime);
    EXPECT_FALSE(ev.isAllDay);
    EXPECT_EQ(ev.evType, NORMAL_ETYPE);
    EXPECT_EQ(ev.mainType, APP_MTYPE);
    EXPECT_EQ(ev.text, "Jahresübergreifendes Event"_w1252);
    EXPECT_EQ(ev.note.find("Dies ist ein langes, jahresübergreifendes Event."_w1252), 0U);
    EXPECT_TRUE(endsWith(ev.note, escapedRemoveHint));
    EXPECT_TRUE(ev.isDemoEvent());
    EXPECT_EQ(ev.createdDT.getDateTimeSecStr(), "10.06.2026 10:34:00");

    // A demo record is one whose extUid ends with the marker, also where the marker occurs before:
    // an id that only holds it elsewhere, or in other letters, is no demo record.
    struct Case {
        const char* extUid;
        bool isDemo;
    };
    Event other;
    // In the id with two markers the first begins at position 1 and the last at 14 of 27
    // characters, so a test of the first hit alone would wrongly reject it.
    for (const Case& c : {Case{"@QorDemoEvent-import", false}, Case{"a@QorDemoEvent@QorDemoEvent", true},
                          Case{"@QorDemoEvent", true}, Case{"a1b2@QorDemoEvent", true}, Case{"x@QorDemoEven", false}, Case{"", false},
                          Case{"@QorDemoEvent-import@QorDemoEvent", true},
                          Case{"a@qordemoevent", false}}) {
        other.extUid = c.extUid;
        EXPECT_EQ(other.isDemoEvent(), c.isDemo) << c.extUid;
    }
}
