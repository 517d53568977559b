/*
 * Checks the German wording of an alarm: the reminder itself, the line on its lead time, the
 * notice for an event the view does not show, and the captions of the dialog. The text builders
 * take the event, and where it matters the current moment, as arguments, so most cases state both
 * and compare the whole result. Expected texts with umlauts are converted from UTF-8 to code page
 * 1252 first, because the builders return that encoding. The notice depends on global view
 * switches instead, which its test sets before each call and the fixture puts back.
 */
#include "event/AlarmTexts.h"

#include "CentralEuropeZoneTest.h"
#include "ReminderTestSupport.h"
#include "common/RestoreOnExit.h"
#include "foundation/Cp1252.h"
#include "foundation/Utf8Conv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wednesday, 10 June 2026, 12:00.
class AlarmTextsTest : public FixedMomentTest {
protected:
    // Noon leaves room on both sides of the day, so one moment serves for events that are ahead,
    // running or past.
    QorDateTime now() const { return at(2026, 6, 10, 12, 0); }

    // These switches are global, and the notice test overwrites them. Holding them here puts the
    // old values back when the fixture is destroyed, also after a failed check.
    RestoreOnExit<bool, bool, bool, bool, bool, bool, bool> shown{
        CfgVars::doShowHiddenAlso, CfgVars::doShowHiddenOnly, CfgVars::isFilterActive, CfgVars::doShowNormalApp,
        CfgVars::doShowSerApp,     CfgVars::doShowBirth,      CfgVars::doShowGreyedOutEvts};
};

// A yearly series without end and, through the -1, without a time of day. The text holds the bare
// name, since the builder appends the part about the birthday itself, as in "Anna: 36.
// Geburtstag".
Event birthdaySeries(const CDate& i_born)
{
    Event birthday = makeAppointment(i_born, -1);
    birthday.evType = SERIAL_ETYPE;
    birthday.mainType = BIRTH_MTYPE;
    birthday.ivalUnit = DATE_UNIT_YEAR;
    birthday.repType = WITHOUT_END;
    birthday.text = "Anna";
    return birthday;
}

// The text is built from the relative day, the date line and then the event's own text, location
// and note, parted by blank lines. A single changed line break fails the comparison.
TEST_F(AlarmTextsTest, TheReminderTextSaysWhenAndWhatInTheDialogsWords)
{
    struct Case {
        const char* name;
        Event event;
        const char* expected;
    };
    // The second argument counts minutes from midnight: 13 * 60 + 30 is 13:30, 90 minutes after
    // now, which the text splits into one hour and 30 minutes.
    Event in90 = makeAppointment({10, 6, 2026}, 13 * 60 + 30);
    in90.text = "Arzt";
    Event ago5 = makeAppointment({10, 6, 2026}, 11 * 60 + 55);
    ago5.text = "Arzt";
    Event rightNow = makeAppointment({10, 6, 2026}, 12 * 60);
    rightNow.text = "Jetzt";
    // Only 20 hours ahead, but on the next calendar day: the wording then names the day and gives
    // no hours.
    Event tomorrowFar = makeAppointment({11, 6, 2026}, 8 * 60);
    tomorrowFar.text = "Früh"_w1252;
    // Without a time the date line ends after the date, with no "um ... Uhr".
    Event inFiveDays = makeAppointment({15, 6, 2026}, -1);
    inFiveDays.text = "Reise";
    // Born on the very day of the reminder: zero years give "Tag der Geburt" instead of an
    // ordinal.
    Event born = birthdaySeries({10, 6, 2026});
    // An occurrence of a birthday series that began in 1990.
    Event grown = birthdaySeries({10, 6, 1990});
    // Just the dates of the occurrence move to 2026. The birth year given to birthdaySeries still
    // counts, so the ordinal is 2026 - 1990 = 36.
    grown.startDate = grown.endDate = CDate(10, 6, 2026);
    grown.serAppType = SER_APP_ELEM;
    // Stored texts carry a backslash before each quote and "_~" for a line break. The reminder
    // must show the plain quote and a carriage return with line feed.
    Event quoted = makeAppointment({12, 6, 2026}, -1);
    quoted.text = "Sag \\\"Hallo\\\"";
    quoted.location = "Raum_~2";
    quoted.note = "Bitte \\\"pünktlich\\\"_~sein"_w1252;
    // With no location, the note follows the text after the same three line feeds that otherwise
    // stand before the location.
    Event noteOnly = makeAppointment({12, 6, 2026}, -1);
    noteOnly.text = "Notiz";
    noteOnly.note = "Text";
    // The mark bit alone puts the sentence about imported events in front; the rest of the text
    // stays as for other events.
    Event imported = makeAppointment({12, 6, 2026}, -1);
    imported.text = "Import";
    imported.markFlags = importedMarkBit;

    // The five blanks behind the birthday texts belong to the result and have to stay in the
    // expected strings.
    const Case cases[] = {
        {"in 90 minutes", in90, "HEUTE, in 1 Stunde und 30 Minuten,\n\nam Mi, 10.06.2026 um 13:30 Uhr:\n\nArzt"},
        {"5 minutes ago", ago5, "HEUTE, vor 5 Minuten,\n\nam Mi, 10.06.2026 um 11:55 Uhr:\n\nArzt"},
        {"now", rightNow, "HEUTE und JETZT,\n\nam Mi, 10.06.2026 um 12:00 Uhr:\n\nJetzt"},
        {"tomorrow, 20 hours ahead", tomorrowFar, "MORGEN,\n\nam Do, 11.06.2026 um 08:00 Uhr:\n\nFrüh"},
        {"in 5 days", inFiveDays, "In 5 Tagen,\n\nam Mo, 15.06.2026:\n\nReise"},
        {"first birthday", born, "HEUTE,\n\nam Mi, 10.06.2026:\n\nAnna: Tag der Geburt     "},
        {"36th birthday", grown, "HEUTE,\n\nam Mi, 10.06.2026:\n\nAnna: 36. Geburtstag     "},
        {"quotes and line breaks", quoted,
         "ÜBERMORGEN,\n\nam Fr, 12.06.2026:\n\nSag \"Hallo\"\n\n\nRaum\r\n2\n\nBitte \"pünktlich\"\r\nsein"},
        {"a note without a location", noteOnly, "ÜBERMORGEN,\n\nam Fr, 12.06.2026:\n\nNotiz\n\n\nText"},
        {"imported", imported,
         "Diese Erinnerung stammt von einem der zuletzt IMPORTIERTEN EVENTS:\n\nÜBERMORGEN,\n\nam Fr, "
         "12.06.2026:\n\nImport"},
    };
    // The conversion turns each umlaut into the single byte the builder returns; without it "Früh"
    // would differ by its two-byte UTF-8 form.
    for (const Case& c : cases)
        EXPECT_EQ(buildReminderText(&c.event, now()), std::string(utf8ToCp1252Plain(c.expected))) << c.name;

    // No event at all and the shared empty event both give an empty text, not a heading without
    // content.
    EXPECT_EQ(buildReminderText(nullptr, now()), "");
    EXPECT_EQ(buildReminderText(&emptyEvent, now()), "");
}

// The occurrence keeps 29 February as its stored date even in 2027, which has no such day. Both
// the printed date and the distance must use 28 February instead.
TEST_F(AlarmTextsTest, AFebruary29BirthdayOfACommonYearIsNamedAndCountedOnFebruary28)
{
    struct Case {
        CDate occurrence;
        CDate today;
        const char* expected;
    };
    // From 22 February it is 28 - 22 = 6 days, not 7. On 1 March the birthday was yesterday. In
    // the leap year 2028 the 29th exists, so on the 28th the birthday is still tomorrow.
    const Case cases[] = {
        {{29, 2, 2027}, {22, 2, 2027}, "In 6 Tagen,\n\nam So, 28.02.2027:\n\nAnna: 27. Geburtstag     "},
        {{29, 2, 2027}, {27, 2, 2027}, "MORGEN,\n\nam So, 28.02.2027:\n\nAnna: 27. Geburtstag     "},
        {{29, 2, 2027}, {28, 2, 2027}, "HEUTE,\n\nam So, 28.02.2027:\n\nAnna: 27. Geburtstag     "},
        {{29, 2, 2027}, {1, 3, 2027}, "GESTERN,\n\nam So, 28.02.2027:\n\nAnna: 27. Geburtstag     "},
        {{29, 2, 2028}, {28, 2, 2028}, "MORGEN,\n\nam Di, 29.02.2028:\n\nAnna: 28. Geburtstag     "},
    };
    for (const Case& c : cases) {
        Event birthday = birthdaySeries({29, 2, 2000});
        birthday.startDate = birthday.endDate = c.occurrence;
        birthday.serAppType = SER_APP_ELEM;
        // The expected texts are plain ASCII here and need no conversion.
        EXPECT_EQ(buildReminderText(&birthday, QorDateTime(c.today, QorTime(12 * 60), true)), c.expected)
            << c.today.getDateStr(4);
    }
}

// Central Europe on the night of 28 March 2027, when the clock jumps from 2:00 to 3:00: the
// distance is the time that passes, and 2:30 is the moment the clock shows as 3:30.
class AlarmTextsOnTheSpringNight : public CentralEuropeZoneTest {};

TEST_F(AlarmTextsOnTheSpringNight, TheDistanceToTheStartIsTheTimeThatPasses)
{
    struct Case {
        int startMinutes;
        int nowMinutes;
        const char* relative;
    };
    // From 1:30 to 3:00 the clock shows 90 minutes, but the hour from 2:00 is skipped and 30
    // minutes pass. Likewise 1:00 to 4:00 is two hours, in both directions.
    const Case cases[] = {
        {2 * 60 + 30, 3 * 60, "HEUTE, in 30 Minuten"},      {1 * 60 + 30, 3 * 60, "HEUTE, vor 30 Minuten"},
        {2 * 60 + 30, 3 * 60 + 30, "HEUTE und JETZT"},       {3 * 60 + 30, 1 * 60 + 30, "HEUTE, in 1 Stunde"},
        {4 * 60, 1 * 60, "HEUTE, in 2 Stunden"},              {1 * 60, 4 * 60, "HEUTE, vor 2 Stunden"},
    };
    for (const Case& c : cases) {
        Event event = makeAppointment({28, 3, 2027}, c.startMinutes);
        event.text = "Arzt";
        const std::string text = buildReminderText(&event, QorDateTime(CDate(28, 3, 2027), QorTime(c.nowMinutes), true));
        // Keeps what stands before the date line. The search needs the comma together with both
        // line feeds, as "HEUTE, in 30 Minuten" has a comma of its own.
        EXPECT_EQ(text.substr(0, text.find(",\n\n")), c.relative) << c.startMinutes << " at " << c.nowMinutes;
    }
}

// The line names the moment at which the distance was computed, not the start of the event. The
// start is passed separately from the event.
TEST_F(AlarmTextsTest, TheLeadTimeLineSaysBackOnlyOnceTheEventHasBegun)
{
    const Event timed = makeAppointment({10, 6, 2026}, 13 * 60 + 30);
    const std::string ahead = buildLeadTimeInfo(timed, at(2026, 6, 10, 13, 30), now());
    EXPECT_EQ(ahead, "Der zeitliche Abstand zum Beginn des Termins wurde berechnet am:\nMi, 10.06.2026\num 12:00 Uhr");

    // Five minutes past the start, the sentence speaks of the distance back to it.
    const Event begun = makeAppointment({10, 6, 2026}, 11 * 60 + 55);
    const std::string behind = buildLeadTimeInfo(begun, at(2026, 6, 10, 11, 55), now());
    EXPECT_NE(behind.find("Abstand zurück zum Beginn"_w1252), std::string::npos) << behind;

    // An untimed event on the current day has no distance to tell, so the line is left out.
    const Event untimedToday = makeAppointment({10, 6, 2026}, -1);
    EXPECT_EQ(buildLeadTimeInfo(untimedToday, at(2026, 6, 10, 0, 0), now()), "");
    // For an untimed event of a later day the moment of computing is given as a date alone,
    // without 12:00.
    const Event untimedLater = makeAppointment({12, 6, 2026}, -1);
    EXPECT_EQ(buildLeadTimeInfo(untimedLater, at(2026, 6, 12, 0, 0), now()),
              "Der zeitliche Abstand zum Beginn des Termins wurde berechnet am:\nMi, 10.06.2026");

    // A 29 February birthday of a common year is due on 28 February: no distance on that day.
    Event leapBirthday = birthdaySeries({29, 2, 2000});
    leapBirthday.startDate = leapBirthday.endDate = CDate(29, 2, 2027);
    const QorDateTime leapStart(CDate(29, 2, 2027), QorTime(0), true);
    const QorDateTime onTheDay(CDate(28, 2, 2027), QorTime(12 * 60), true);
    // One day earlier there is a distance again, and the date in the text is this day, 27
    // February, not the birthday.
    const QorDateTime dayBefore(CDate(27, 2, 2027), QorTime(12 * 60), true);
    EXPECT_EQ(buildLeadTimeInfo(leapBirthday, leapStart, onTheDay), "");
    EXPECT_EQ(buildLeadTimeInfo(leapBirthday, leapStart, dayBefore),
              "Der zeitliche Abstand zum Beginn des Termins wurde berechnet am:\nSa, 27.02.2027");
}

// An alarm can go off for an event the current view leaves out. The notice then names the menu
// entry responsible, and it is empty when the event is visible.
TEST_F(AlarmTextsTest, TheHiddenEventNoticeNamesTheMenuEntryThatShowsTheEvent)
{
    struct Case {
        const char* name;
        bool hidden;
        bool showHiddenAlso, showHiddenOnly, filterActive, showNormal;
        const char* expectedEnd;  // empty: no notice
    };
    // Each case with a notice has one reason for the event being out of view, so the expected
    // ending shows which switch the builder blamed.
    const Case cases[] = {
        {"hidden, hidden ones not shown", true, false, false, false, true,
         "verborgenen Event ausgelöst! Um es sichtbar zu machen, aktivieren Sie bitte im Menü \"Ansicht\" unter "
         "\"Verborgene / Hervorgehobene Events\" den Eintrag \"Auch verborgene Events anzeigen\"."},
        {"not hidden, only hidden ones shown", false, true, true, false, true,
         "nicht sichtbaren Event ausgelöst! Um es sichtbar zu machen, deaktivieren Sie bitte im Menü \"Ansicht\" "
         "unter \"Verborgene / Hervorgehobene Events\" den Eintrag \"Nur verborgene Events anzeigen\"."},
        {"not hidden, hidden ones not shown", false, false, false, false, true, ""},
        {"filtered out", false, true, false, true, true,
         "deaktivieren Sie bitte im Menü \"Ansicht\" den Eintrag \"Filter aktivieren\" und prüfen Sie, ob das "
         "Event durch den Filter ausgeblendet wurde!"},
        {"its kind switched off", false, true, false, false, false,
         "aktivieren Sie bitte im Menü \"Ansicht\" den Eintrag \"Normale Termine anzeigen\"."},
        {"shown", false, true, false, false, true, ""},
    };
    // The switches for the other kinds stay on throughout, which leaves doShowNormalApp as the one
    // kind switch that varies.
    CfgVars::doShowSerApp = CfgVars::doShowBirth = CfgVars::doShowGreyedOutEvts = true;
    // The term does not occur in the event's text "Arzt", so an active filter drops the event. The
    // cases with the filter off show that the term then has no effect.
    CfgVars::filterTerm = "nirgends";
    for (const Case& c : cases) {
        Event event = makeAppointment({12, 6, 2026}, -1);
        event.text = "Arzt";
        event.isHidden = c.hidden;
        CfgVars::doShowHiddenAlso = c.showHiddenAlso;
        CfgVars::doShowHiddenOnly = c.showHiddenOnly;
        CfgVars::isFilterActive = c.filterActive;
        CfgVars::doShowNormalApp = c.showNormal;
        const std::string notice = buildHiddenEventNotice(event);
        const std::string expectedEnd = utf8ToCp1252Plain(c.expectedEnd);
        // Handled apart, because every string ends with an empty one: ends_with alone would accept
        // any notice here.
        if (expectedEnd.empty()) {
            EXPECT_EQ(notice, "") << c.name;
            continue;
        }
        // A search backwards from position 0 can match nowhere but at the start, so this checks
        // the beginning of the notice and the next line its end.
        EXPECT_EQ(notice.rfind("HINWEIS: Dieser Alarm wurde von einem ", 0), 0u) << c.name << ": " << notice;
        EXPECT_TRUE(notice.ends_with(expectedEnd)) << c.name << ": " << notice;
    }
}

TEST(AlarmDialogTexts, TitleTypeAndAnswerTexts)
{
    // A count of 0 drops the part in brackets. The outer blanks are part of the titles.
    EXPECT_EQ(buildAlarmTitle(0), " Erinnerung");
    EXPECT_EQ(buildAlarmTitle(2), " Erinnerung  (noch 2 weitere anstehend) ");
    EXPECT_EQ(buildReminderTypeText(1), "Diese Erinnerung war vom Typ: \"zeitbasiert\"");
    EXPECT_EQ(buildReminderTypeText(2), "Diese Erinnerung war vom Typ: \"nextStart\"");
    // A type without a name, such as 0, leaves the quotes empty.
    EXPECT_EQ(buildReminderTypeText(0), "Diese Erinnerung war vom Typ: \"\"");

    // From 108 to 109 the words stay the same, but each caption gains one blank on either side.
    const AlarmAnswerTexts at108 = getAlarmAnswerTexts(108);
    EXPECT_EQ(at108.again, " JA, nochmal ");
    EXPECT_EQ(at108.no, "NEIN, nicht mehr");
    const AlarmAnswerTexts at109 = getAlarmAnswerTexts(109);
    EXPECT_EQ(at109.again, "  JA, nochmal  ");
    EXPECT_EQ(at109.no, " NEIN, nicht mehr ");
}

}  // namespace
