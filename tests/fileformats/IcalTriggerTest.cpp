/*
 * Checks how an iCalendar TRIGGER value becomes an event's alarm lead time, and which German
 * notice the import records when the value had to be converted, rounded or limited. Each trigger
 * test builds an event, passes the text to parseIcalTrigger, then looks at the resulting number
 * and unit, the notice list or the thrown UsrError. The notices and the default lead time are
 * global state, so the fixture empties the former around every test and guards the latter. The
 * last test calls the duration helpers directly on strings and needs none of that state.
 */
#include "common/RestoreOnExit.h"
#include "event/Event.h"
#include "fileformats/IcalDuration.h"
#include "fileformats/ImportNotices.h"
#include "foundation/UsrError.h"
#include "foundation/Utf8Conv.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Must match the date and subject that eventOn5March sets by default, since every expected notice
// in the table starts with it.
constexpr std::string_view head = "Am 05.03.2025: Zahnarzt:\n";

struct TriggerCase {
    std::string value;
    int lead;
    PRESPAN_UNIT unit;
    std::string message;  // after the head; empty: no notice
    // Compared with the absolute notice count, which equals the change only because the list is
    // emptied before each row. One value can raise two notices: "-P20M400D" has both its months
    // and its days limited.
    int countChange;
};

class IcalTrigger : public ::testing::Test {
protected:
    IcalTrigger() { clearImportNotices(); }
    ~IcalTrigger() override { clearImportNotices(); }

    // Leaves the lead time and its unit untouched, so rows such as "-PTM", which expect 0 minutes,
    // also rely on what a new Event starts with.
    static Event eventOn5March(const std::string& i_subject = "Zahnarzt")
    {
        Event event;
        event.startDate = CDate(5, 3, 2025);
        event.text = i_subject;
        return event;
    }

    // A member rather than a local, so it lives exactly as long as one test: googletest builds a
    // new fixture object for each.
    RestoreOnExit<int, int> settings{CfgVars::alarmPreSpanDefault, CfgVars::preSpanUnitDefault};
};

TEST_F(IcalTrigger, LeadTimesAndTheirNotices)
{
    // Differs from the 0 of a new event, so the "Unknown" row can tell a default that was applied
    // from a lead time left alone.
    CfgVars::alarmPreSpanDefault = 15;
    CfgVars::preSpanUnitDefault = PRESPAN_UNIT_MIN;
    const std::string limited = "wurden begrenzt auf ";
    // Two adjacent units merge into the smaller one, or into the larger if the sum fits it evenly:
    // "-P1W3D" gives 7 + 3 = 10 days, "-P2W7D" gives 3 weeks. Larger sums may be rounded into the
    // larger unit: 23 h + 90 min = 24.5 h becomes 25. Halves round up, 2000 h = 83.3 days rounds
    // down to 83, but months plus weeks go up to the next month. The limits all describe one year:
    // 12 months, 52 weeks, 365 days, 8760 hours or 525600 minutes.
    const TriggerCase cases[] = {
        {"-PT15M", 15, PRESPAN_UNIT_MIN, "", 0},
        {"-PT25H", 25, PRESPAN_UNIT_HOUR, "", 0},
        {"-PT90S", 2, PRESPAN_UNIT_MIN, "90 Sekunden wurden umgerechnet und gerundet zu 2 Minuten.", 1},
        {"-PT1S", 0, PRESPAN_UNIT_MIN, "1 Sekunde wurde umgerechnet und gerundet zu 0 Minuten.", 1},
        {"-PT60S", 1, PRESPAN_UNIT_MIN, "60 Sekunden wurden umgerechnet zu 1 Minuten.", 1},
        {"-P1W3D", 10, PRESPAN_UNIT_DAY, "1 Woche + 3 Tage wurden umgerechnet zu 10 Tagen.", 1},
        {"-P2W7D", 3, PRESPAN_UNIT_WEEK, "2 Wochen + 7 Tage wurden umgerechnet zu 3 Wochen.", 1},
        {"-P1DT2H", 26, PRESPAN_UNIT_HOUR, "1 Tag + 2 Stunden wurden umgerechnet zu 26 Stunden.", 1},
        {"-P1DT24H", 2, PRESPAN_UNIT_DAY, "1 Tag + 24 Stunden wurden umgerechnet zu 2 Tagen.", 1},
        {"-P31DT13H", 32, PRESPAN_UNIT_DAY, "31 Tage + 13 Stunden wurden umgerechnet und gerundet zu 32 Tagen.", 1},
        {"-PT1H30M", 90, PRESPAN_UNIT_MIN, "1 Stunde + 30 Minuten wurden umgerechnet zu 90 Minuten.", 1},
        {"-PT1H60M", 2, PRESPAN_UNIT_HOUR, "1 Stunde + 60 Minuten wurden umgerechnet zu 2 Stunden.", 1},
        {"-PT23H90M", 25, PRESPAN_UNIT_HOUR, "23 Stunden + 90 Minuten wurden umgerechnet und gerundet zu 25 Stunden.", 1},
        {"-PT10M30S", 11, PRESPAN_UNIT_MIN, "10 Minuten + 30 Sekunden wurden gerundet zu 11 Minuten.", 1},
        {"-PT1M120S", 3, PRESPAN_UNIT_MIN, "1 Minute + 120 Sekunden wurden umgerechnet zu 3 Minuten.", 1},
        {"-P400D", 365, PRESPAN_UNIT_DAY, "400 Tage " + limited + "365 Tage Alarmvorlaufzeit!", 1},
        {"PT0M", 0, PRESPAN_UNIT_MIN, "", 0},
        {"PT0S", 0, PRESPAN_UNIT_MIN, "", 0},
        {"PT0H", 0, PRESPAN_UNIT_HOUR, "", 0},
        {"P0D", 0, PRESPAN_UNIT_DAY, "", 0},
        {"P0W", 0, PRESPAN_UNIT_WEEK, "", 0},
        {"P0Y", 0, PRESPAN_UNIT_MONTH, "", 0},
        // A zero however written reminds at the start, in the unit it names first.
        {"PT00M", 0, PRESPAN_UNIT_MIN, "", 0},
        {"+PT0M", 0, PRESPAN_UNIT_MIN, "", 0},
        {"P00W", 0, PRESPAN_UNIT_WEEK, "", 0},
        {"P0DT0H0M0S", 0, PRESPAN_UNIT_DAY, "", 0},
        {"PT0H00M", 0, PRESPAN_UNIT_HOUR, "", 0},
        {"PT15M", 0, PRESPAN_UNIT_MIN, "Erinnerung NACH Beginn des Events nicht unterstützt => direkt auf den Beginn gesetzt", 1},
        {"+PT15M", 0, PRESPAN_UNIT_MIN, "Erinnerung NACH Beginn des Events nicht unterstützt => direkt auf den Beginn gesetzt", 1},
        {"-P1Y", 12, PRESPAN_UNIT_MONTH, "1 Jahr wurde umgerechnet in 12 Monate Alarmvorlaufzeit!", 1},
        {"-P3Y", 12, PRESPAN_UNIT_MONTH, "3 Jahre " + limited + "1 Jahr Alarmvorlaufzeit!", 1},
        {"-P2M5D", 2, PRESPAN_UNIT_MONTH,
         "Kleinere Zeiteinheiten unterhalb der höchsten angegebenen und der direkt darunter wurden ignoriert.", 1},
        {"-P1Y2M", 12, PRESPAN_UNIT_MONTH,
         "1 Jahr + 2 Monate " + limited + "1 Jahr und umgerechnet in 12 Monate Alarmvorlaufzeit!", 1},
        {"-P1YT5M", 12, PRESPAN_UNIT_MONTH,
         "1 Jahr + weitere kleinere Zeiteinheiten wurden umgerechnet und begrenzt auf 12 Monate Alarmvorlaufzeit!", 1},
        {"-P2M3W", 3, PRESPAN_UNIT_MONTH, "2 Monate + 3 Wochen wurden aufgerundet zu 3 Monaten.", 1},
        {"-P52W", 52, PRESPAN_UNIT_WEEK, "", 0},
        {"-P54W", 52, PRESPAN_UNIT_WEEK, "54 Wochen " + limited + "52 Wochen Alarmvorlaufzeit!", 1},
        {"-PT1000000H", 8760, PRESPAN_UNIT_HOUR, "1000000 Stunden " + limited + "8760 Stunden Alarmvorlaufzeit!", 1},
        {"-P20M400D", 365, PRESPAN_UNIT_DAY,
         "20 Monate " + limited + "12 Monate Alarmvorlaufzeit!400 Tage " + limited + "365 Tage Alarmvorlaufzeit!", 2},
        {"-P0DT0H10M0S", 10, PRESPAN_UNIT_MIN, "", 0},
        {"-PT0S", 0, PRESPAN_UNIT_MIN, "0 Sekunden wurden umgerechnet zu 0 Minuten.", 1},
        // A single count of 53 weeks or 366 days, a single time unit of a short form and the sum of
        // two units are taken as they are.
        {"-P53W", 53, PRESPAN_UNIT_WEEK, "", 0},
        {"-P366D", 366, PRESPAN_UNIT_DAY, "", 0},
        {"-P367D", 365, PRESPAN_UNIT_DAY, "367 Tage " + limited + "365 Tage Alarmvorlaufzeit!", 1},
        {"-PT9000H", 9000, PRESPAN_UNIT_HOUR, "", 0},
        {"-PT999999M", 999999, PRESPAN_UNIT_MIN, "", 0},
        {"-PT1000000M", 525600, PRESPAN_UNIT_MIN, "1000000 Minuten " + limited + "525600 Minuten Alarmvorlaufzeit!", 1},
        {"-PT600000S", 10000, PRESPAN_UNIT_MIN, "600000 Sekunden wurden umgerechnet zu 10000 Minuten.", 1},
        {"-P300DT2000H", 383, PRESPAN_UNIT_DAY, "300 Tage + 2000 Stunden wurden umgerechnet und gerundet zu 383 Tagen.", 1},
        {"-P100W3D", 703, PRESPAN_UNIT_DAY, "100 Wochen + 3 Tage wurden umgerechnet zu 703 Tagen.", 1},
        {"-P2Y3M", 12, PRESPAN_UNIT_MONTH,
         "2 Jahre + weitere kleinere Zeiteinheiten wurden begrenzt auf 1 Jahr und umgerechnet in 12 Monate "
         "Alarmvorlaufzeit!",
         1},
        // A "-P" value that fits no form leaves the lead time as it was; a value without "-P" gets
        // the default lead time.
        {"-PTM", 0, PRESPAN_UNIT_MIN, "", 0},
        {"-PT15X", 0, PRESPAN_UNIT_MIN, "", 0},
        {"-P", 0, PRESPAN_UNIT_MIN, "", 0},
        {"-P1H", 0, PRESPAN_UNIT_MIN, "", 0},
        {"Unknown", 15, PRESPAN_UNIT_MIN,
         "Erinnerungs-Vorlaufzeit \"Unknown\" nicht lesbar => auf Default-Vorlaufzeit von 15 Minute(n) gesetzt", 1},
    };
    for (const TriggerCase& c : cases) {
        // Names the trigger text in a failure message, as a failed EXPECT does not end the loop.
        SCOPED_TRACE(c.value);
        // Count and text accumulate across calls, so without this a row would also see the notices
        // of the rows before it.
        clearImportNotices();
        Event event = eventOn5March();
        event.parseIcalTrigger(c.value);
        EXPECT_EQ(event.alarmPrespan, c.lead);
        EXPECT_EQ(event.prespanUnit, c.unit);
        const ImportNoticeList& notices = getImportNotices(ImportNoticeKind::leadTimeConverted);
        EXPECT_EQ(notices.count, c.countChange);
        // The table is written in UTF-8 while the protocol text is compared as CP1252, so "ü"
        // shrinks from two bytes to one. The head is plain ASCII and needs no conversion.
        const std::string expected = c.message.empty() ? "" : std::string(head) + utf8ToCp1252(c.message) + "\n\n";
        EXPECT_EQ(notices.protocolText, expected);
    }
}

// A number that is no decimal number stops the import; one too large to read never comes here, as
// the reader drops its TRIGGER, and would stop it too.
TEST_F(IcalTrigger, UnreadableNumbersStopTheImport)
{
    // The first two contain characters that are not digits; the last two exceed 2147483647, the
    // largest 32-bit int. Compare "-PTM", where the digits are missing altogether: it does not
    // throw.
    for (const char* value : {"-PT1.5H", "-PTxxM", "-PT99999999999M", "-P12345678901D"}) {
        Event event = eventOn5March();
        EXPECT_THROW(event.parseIcalTrigger(value), UsrError) << value;
    }
}

TEST_F(IcalTrigger, ALongSubjectIsCutInTheNoticeHead)
{
    // The head line is cut to 100 characters: 15 for "Am 05.03.2025: ", 82 of the subject and 3
    // dots, which also replace the closing colon.
    Event event = eventOn5March(std::string(120, 'x'));
    event.parseIcalTrigger("-PT90S");
    const std::string& text = getImportNotices(ImportNoticeKind::leadTimeConverted).protocolText;
    EXPECT_EQ(text, "Am 05.03.2025: " + std::string(82, 'x') + "...\n90 Sekunden wurden umgerechnet und gerundet zu 2 Minuten.\n\n");
}

// Uses plain TEST under its own suite name, because googletest does not allow TEST and TEST_F to
// share one.
TEST(IcalDuration, PartsAndUnitCounts)
{
    EXPECT_EQ(getDurationPartValue("-P12D", 'D'), 12);
    // A unit letter without digits yields 0, whereas an absent unit yields -1, so callers must not
    // treat the two alike.
    EXPECT_EQ(getDurationPartValue("-PD", 'D'), 0);
    EXPECT_EQ(getDurationPartValue("-P12D", 'W'), -1);
    // "M" occurs twice and is told apart by its side of the "T": months before it, minutes after.
    // That gives four date units and three time units.
    EXPECT_EQ(countDurationDateUnits("-P1Y2M3W4DT5H6M7S"), 4);
    EXPECT_EQ(countDurationTimeUnits("-P1Y2M3W4DT5H6M7S"), 3);
    EXPECT_EQ(countDurationTimeUnits("-P2M"), 0);
    EXPECT_EQ(countDurationUnits("-P2MT30M"), 2);
    EXPECT_TRUE(isReadableIcalDuration("-P0DT0H10M0S"));
    // Hours are valid only after a "T", and a "T" must be followed by at least one time unit, even
    // when a complete day part precedes it.
    EXPECT_FALSE(isReadableIcalDuration("-P1H"));
    EXPECT_FALSE(isReadableIcalDuration("-PT"));
    EXPECT_FALSE(isReadableIcalDuration("-P1DT"));
}

}  // namespace
