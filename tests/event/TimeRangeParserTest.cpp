/*
 * Tests parseTimeRangeFromText, which takes a time or range and a reminder token off the front of
 * a text and returns the rest. The table tests send each text through expectCases, which compares
 * the one-line form built by describe and then runs expectConsistent on the same result. The
 * random test has no expected values, so it relies on expectConsistent alone. Other tests cover
 * ParsedReminder by itself and the handover of parsed times to an Event.
 */
#include "event/TimeRangeParser.h"

#include "event/Event.h"
#include "event/EventTypes.h"
#include "foundation/Cp1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The result in one line: the time part ("-" when no form was recognised, "bad" for a form
// whose values were refused), the reminder ("*30m", "*bad") and the rest after " | ".
std::string describe(const ParsedTimeRange& i_result)
{
    std::string text;
    // This has to be asked first: an unrecognised text has no start either, and would otherwise be
    // shown as "bad".
    if (!i_result.isTimeRecognized)
        text = "-";
    else if (!i_result.times.hasStart)
        text = "bad";
    else
        text = i_result.times.start.getTimeStr();
    // A range whose end equals its start has no end, so "9-09h Training" prints "09:00 range"
    // without a second time.
    if (i_result.times.hasEnd)
        text += "-" + i_result.times.end.getTimeStr();
    if (i_result.isRangeRecognized)
        text += " range";
    // Appears only behind "bad range", since a reversed range is refused and sets no times: "9-08h
    // Training" gives "bad range endBeforeStart".
    if (i_result.times.isEndBeforeStart())
        text += " endBeforeStart";
    const ParsedReminder& reminder = i_result.reminder;
    if (reminder.isInvalid)
        text += " *bad";
    if (reminder.hasReminder)
        text += " *" + std::to_string(reminder.leadTime) + countUnitLetters[reminder.leadUnit];
    return text + " | " + i_result.restText;
}

// What holds for every text, recognised or not.
void expectConsistent(const std::string& i_text, const ParsedTimeRange& i_result)
{
    // Adds the input to each failure message below; the checks themselves would print only the
    // compared values.
    SCOPED_TRACE("text \"" + i_text + "\"");
    const TimeOfDayRange& times = i_result.times;
    // Must be fatal: if the rest were longer than the text, the unsigned subtraction in the next
    // check would wrap and substr would throw.
    ASSERT_LE(i_result.restText.size(), i_text.size());
    EXPECT_EQ(i_text.substr(i_text.size() - i_result.restText.size()), i_result.restText);
    // Without a time, only a text of three or more characters starting with '*' may lose its front
    // or set reminder fields. The size is tested first, so the empty text is never indexed.
    if (!i_result.isTimeRecognized && (i_text.size() < 3 || i_text[0] != '*')) {
        EXPECT_EQ(i_result.restText, i_text);
        EXPECT_EQ(i_result.reminder, ParsedReminder());
    }
    if (!i_result.isTimeRecognized) {
        EXPECT_FALSE(i_result.isRangeRecognized);
        EXPECT_FALSE(times.hasStart);
    }
    // With start not after end and end below 1440, both lie within one day. A single time stores
    // its end equal to its start, so "9h Arzt" has 540 in both and no end.
    if (times.hasStart) {
        EXPECT_LE(times.start.getMinutes(), times.end.getMinutes());
        EXPECT_LT(times.end.getMinutes(), 1440);
        EXPECT_EQ(times.hasEnd, times.end != times.start);
        EXPECT_FALSE(times.isEndBeforeStart());
    } else {
        // A refused form leaves both times at 0. The end-before-start flag therefore cannot be
        // worked out from them and has to be kept separately.
        EXPECT_FALSE(times.hasEnd);
        EXPECT_EQ(times.start.getMinutes(), 0);
        EXPECT_EQ(times.end.getMinutes(), 0);
    }
    if (times.isEndBeforeStart()) {
        EXPECT_TRUE(i_result.isRangeRecognized);
    }
    const ParsedReminder& reminder = i_result.reminder;
    // A valid reminder and the invalid mark exclude each other. Without a reminder the lead time
    // and unit must be zero, so no half-read number such as the 30 of "*30x" is left behind.
    if (reminder.hasReminder) {
        EXPECT_FALSE(reminder.isInvalid);
        EXPECT_LE(reminder.leadTime, 9999u);
        EXPECT_GE(reminder.leadUnit, PRESPAN_UNIT_MIN);
        EXPECT_LE(reminder.leadUnit, PRESPAN_UNIT_MONTH);
    } else {
        EXPECT_EQ(reminder.leadTime, 0u);
        EXPECT_EQ(reminder.leadUnit, 0);
    }
}

// One table row: the input and the exact line describe must return for it.
struct Case {
    std::string text;
    std::string expected;
};

void expectCases(const std::vector<Case>& i_cases)
{
    // The checks are non-fatal, so one wrong row does not hide the rows after it.
    for (const Case& c : i_cases) {
        const ParsedTimeRange result = parseTimeRangeFromText(c.text);
        EXPECT_EQ(describe(result), c.expected) << "text \"" << c.text << "\"";
        expectConsistent(c.text, result);
    }
}

}  // namespace

// Rows with the same number share a shape; for example 3 covers both "9:30" and "9h30". The
// terminator may be a blank or a comma, and exactly one is removed.
TEST(TimeRangeParser, EachTimeForm)
{
    expectCases({
        {"9h Arzt", "09:00 | Arzt"},                              // 1
        {"0h Arzt", "00:00 | Arzt"},                              // 1
        {"10h Arzt", "10:00 | Arzt"},                             // 2
        {"9:30 Arzt", "09:30 | Arzt"},                            // 3
        {"9h30 Arzt", "09:30 | Arzt"},                            // 3
        {"8-9h Training", "08:00-09:00 range | Training"},        // 4
        {"14:30,Sitzung", "14:30 | Sitzung"},                     // 5
        {"23h59 Arzt", "23:59 | Arzt"},                           // 5
        {"9-11h Training", "09:00-11:00 range | Training"},       // 6
        {"8h-9h Training", "08:00-09:00 range | Training"},       // 7
        {"10-12h Training", "10:00-12:00 range | Training"},      // 8
        {"8-9:15 Training", "08:00-09:15 range | Training"},      // 9
        {"8-9h15 Training", "08:00-09:15 range | Training"},      // 9
        {"8h-10h Training", "08:00-10:00 range | Training"},      // 10
        {"8-10:30 Training", "08:00-10:30 range | Training"},     // 11
        {"8h-9:30 Training", "08:00-09:30 range | Training"},     // 12
        {"8:30-9: Training", "08:30-09:00 range | Training"},     // 13
        {"8:30-9h Training", "08:30-09:00 range | Training"},     // 13
        {"14h-18h Sitzung", "14:00-18:00 range | Sitzung"},       // 14
        {"10-11:30 Sitzung", "10:00-11:30 range | Sitzung"},      // 15
        {"9:30-10h Training", "09:30-10:00 range | Training"},    // 16
        {"9h-10:15 Training", "09:00-10:15 range | Training"},    // 17
        {"8:15-9:45 Training", "08:15-09:45 range | Training"},   // 18
        {"14:00-16h Sitzung", "14:00-16:00 range | Sitzung"},     // 19
        {"10h-11:30 Sitzung", "10:00-11:30 range | Sitzung"},     // 20
        {"9:30-10:45 Sitzung", "09:30-10:45 range | Sitzung"},    // 21
        {"10:30-11:45 Sitzung", "10:30-11:45 range | Sitzung"},   // 22
        {"10:30-11:45,Sitzung", "10:30-11:45 range | Sitzung"},   // 22
        // Only the terminator is cut: further blanks and any text stay.
        {"9h  Arzt", "09:00 |  Arzt"},
        {"9h ,", "09:00 | ,"},
        {std::string("9h Ärzte"_w1252), std::string("09:00 | Ärzte"_w1252)},
    });
}

// Shape and values are judged separately, so "25h " is cut although the hour is out of range. In
// "20-19:75" the end would be minute 1215, later than 1200, yet the row expects endBeforeStart:
// the order cannot rest on total minutes.
TEST(TimeRangeParser, RecognisedFormsWithRefusedValues)
{
    // The form is cut from the subject, but no time is set.
    expectCases({
        {"25h Arzt", "bad | Arzt"},
        {"24h Arzt", "bad | Arzt"},
        {"9:75 Arzt", "bad | Arzt"},
        {"9:61 Arzt", "bad | Arzt"},
        {"9h60 Arzt", "bad | Arzt"},
        {"25-26h Arzt", "bad range | Arzt"},
        {"9-08h Training", "bad range endBeforeStart | Training"},
        {"10:30-10:15 Sitzung", "bad range endBeforeStart | Sitzung"},
        {"20-19:75 Sitzung", "bad range endBeforeStart | Sitzung"},
        {"9:30-9h Training", "bad range endBeforeStart | Training"},
        // An end equal to the start is a single time.
        {"9-09h Training", "09:00 range | Training"},
        {"9:30-9:30 Training", "09:30 range | Training"},
    });
}

// Here nothing may be cut. A form must begin at the first character, match completely and be
// followed by a terminator and at least one more character.
TEST(TimeRangeParser, TextsWithoutTime)
{
    const std::vector<std::string> texts{
        "",
        "9",
        "9h",
        "9h ",  // the terminator must not end the text
        "9h30",
        "10:30-11:45 ",
        "*",
        "* ",
        "*a",
        "Arzt",
        "Arzt um 9h dann",
        " 9h Arzt",
        "123 Arzt",
        "2025 Jahresabschluss",
        "9 Uhr Arzt",
        "9.30 Arzt",
        "9:3x Arzt",
        "9:3 Arzt",
        "9:30Arzt",
        "9h-Arzt",
        "9-8h Training",  // a one-digit range must rise before it is even read
        "9-9h Training",
        "9-11 Uhr",
        "9.-11h Training",
        "9 - 11h Training",
        "9bis11h Training",
        "100h Arzt",
        "9:300 Arzt",
        "9h\tArzt",
        "9H Arzt",
        "\xB2h Arzt",  // superscript two is no digit
        "\xB2\xB3h Arzt",
        "9\xB2h Arzt",
        "*30m",
        "10:30-9h Training",  // an end hour needs as many digits as the start hour
        "10-9:30 Training",
        "10h-9h Training",
    };
    for (const std::string& text : texts) {
        const ParsedTimeRange result = parseTimeRangeFromText(text);
        // The expected line is built from the input itself, so it also proves that the whole text
        // comes back.
        EXPECT_EQ(describe(result), "- | " + text) << "text \"" << text << "\"";
        expectConsistent(text, result);
    }
}

// The token must directly follow the time: in "9h *30m Arzt" it stays in the rest. A bare "*"
// means a lead of 0 minutes, numbers may have up to four digits, and "m" and "M" are different
// units. A malformed token behind a time is marked bad. Standing alone, it is marked bad only if
// no digit follows the '*': "*5x Abgabe" loses its token without a mark, "*h5 Abgabe" gets one.
// After a leading token no time is read, so "*30m 9h Arzt" keeps "9h Arzt".
TEST(TimeRangeParser, ReminderTokens)
{
    expectCases({
        // behind a time
        {"9h*30m Arzt", "09:00 *30m | Arzt"},
        {"9h*30m,Arzt", "09:00 *30m | Arzt"},
        {"15h* Sitzung", "15:00 *0m | Sitzung"},
        {"14h30*90m Sitzung", "14:30 *90m | Sitzung"},
        {"14h-18h*2d Sitzung", "14:00-18:00 range *2d | Sitzung"},
        {"9h*1w Arzt", "09:00 *1w | Arzt"},
        {"9h*12h Arzt", "09:00 *12h | Arzt"},
        {"9h*9999M Arzt", "09:00 *9999M | Arzt"},
        {"9h*0m Arzt", "09:00 *0m | Arzt"},
        {"9h*30m", "09:00 *bad | 9h*30m"},  // no end: the time stays, the text too
        {"9h*30x Arzt", "09:00 *bad | Arzt"},
        {"9h*12345m Arzt", "09:00 *bad | Arzt"},
        {"9h**30m Arzt", "09:00 *bad | Arzt"},
        {"9h*3x0m Arzt", "09:00 *bad | Arzt"},
        {"9h*Abgabe heute", "09:00 *bad | heute"},
        {"25h*30m Arzt", "bad *30m | Arzt"},
        {"9h *30m Arzt", "09:00 | *30m Arzt"},
        // alone
        {"*2d Abgabe", "- *2d | Abgabe"},
        {"*1M Abgabe", "- *1M | Abgabe"},
        {"*1m Abgabe", "- *1m | Abgabe"},
        {"* Abgabe", "- *0m | Abgabe"},
        {"*,Abgabe", "- *0m | Abgabe"},
        {"*5m, Abgabe", "- *5m |  Abgabe"},
        {"*30 Abgabe", "- | Abgabe"},
        {"*12345m Abgabe", "- | Abgabe"},
        {"*5x Abgabe", "- | Abgabe"},
        {"*Abgabe heute", "- *bad | heute"},
        {"*h5 Abgabe", "- *bad | Abgabe"},
        {"*Abgabe", "- *bad | *Abgabe"},
        {"*30m 9h Arzt", "- *30m | 9h Arzt"},
    });
}

TEST(TimeRangeParser, ReminderRecord)
{
    ParsedReminder reminder(true, 30, PRESPAN_UNIT_HOUR, false);
    EXPECT_EQ(reminder, ParsedReminder(true, 30, PRESPAN_UNIT_HOUR, false));
    EXPECT_FALSE(reminder == ParsedReminder(true, 30, PRESPAN_UNIT_MIN, false));
    EXPECT_FALSE(reminder == ParsedReminder(true, 30, PRESPAN_UNIT_HOUR, true));

    // Only a text that starts with the token is read.
    for (const char* text : {"", "x*5m ", " *5m "}) {
        // The same object is reused on purpose: parseFrom must leave earlier values untouched when
        // the text does not start with '*', even if a token follows later as in "x*5m ".
        reminder.parseFrom(text);
        EXPECT_EQ(reminder, ParsedReminder(true, 30, PRESPAN_UNIT_HOUR, false)) << text;
    }
    reminder.clear();
    EXPECT_EQ(reminder, ParsedReminder());
}

TEST(TimeRangeParser, ResultCarriesTheRefusalAndFeedsTheEvent)
{
    const ParsedTimeRange refused = parseTimeRangeFromText("9-08h Training");
    // Both times are 0 after a refusal, so the copy can only know the reason if the flag itself is
    // copied.
    const ParsedTimeRange copy = refused;
    EXPECT_TRUE(copy.times.isEndBeforeStart());
    EXPECT_TRUE(copy.isRangeRecognized);

    Event ev;
    // 9:30 is 9 * 60 + 30 = 570 minutes and 11h is 11 * 60 = 660.
    ev.setTimesFromParsed(parseTimeRangeFromText("9:30-11h Training").times);
    EXPECT_TRUE(ev.hasTime);
    EXPECT_TRUE(ev.hasEnd);
    EXPECT_EQ(ev.startTime.getMinutes(), 570);
    EXPECT_EQ(ev.endTime.getMinutes(), 660);
}

TEST(TimeRangeParser, RandomShortTextsKeepTheRules)
{
    // Characters the forms and the token are made of, and a few that must break them.
    const std::string alphabet = "0123456789hh::--**  ,,mdwMx.\t\xB2\xE4";
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 random(20240611);
    // Both bounds are inclusive, so empty texts occur too. The longest shape, as in "10:30-11:45
    // ", takes 12 characters, which leaves room for a rest.
    std::uniform_int_distribution<std::size_t> lengthDist(0, 14);
    // The upper bound is inclusive, hence the - 1. Characters repeated in the alphabet, such as
    // 'h', ':' and '-', are drawn more often, which makes complete forms likelier.
    std::uniform_int_distribution<std::size_t> charDist(0, alphabet.size() - 1);
    int recognised = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text(lengthDist(random), ' ');
        for (char& c : text)
            c = alphabet[charDist(random)];
        const ParsedTimeRange result = parseTimeRangeFromText(text);
        expectConsistent(text, result);
        // Counts only accepted times, not refused forms. If it stayed 0, the checks on valid times
        // would never have run and the test would prove little.
        if (result.times.hasStart)
            ++recognised;
        // A fatal check leaves only expectConsistent, not this loop, so the loop stops itself
        // after the first failing text instead of reporting thousands.
        if (HasFailure())
            break;
    }
    // The alphabet is rich enough to hit valid times now and then.
    EXPECT_GT(recognised, 0);
}
