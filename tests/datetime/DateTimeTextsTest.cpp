/*
 * Checks the texts that moments are written to and read from: German display text, iCalendar text
 * and ISO text. In the round trip a moment is written, the text passes its form check, and a
 * reader fills a blank value that is compared with the source through one plain string. Form
 * checks are strict while readers go by position, so separate tables feed each with texts the
 * other would treat differently. The fixture tests ask for stamps of the current time under a fake
 * clock and a fixed time zone, both in place before the stamp is taken.
 */
#include "datetime/DateTimeTexts.h"
#include "datetime/NowStamps.h"
#include "datetime/QorDateTime.h"

#include "common/FakeClock.h"
#include "common/ScopedTimeZone.h"
#include "foundation/Cp1252.h"
#include "foundation/UsrError.h"
#include "settings/CfgVars.h"

#include <gtest/gtest.h>

namespace {

// Puts date, hour, minute, second and the has-time flag into one string without using the writers
// under test, so one comparison covers the whole value. moment(5, 3, 2024, 9, 7, 4) gives
// "5.3.2024 9:7:4".
std::string shownText(const QorDateTime& i_value)
{
    const CDate d = i_value.getDate();
    return std::to_string(d.getDay()) + "." + std::to_string(d.getMonth()) + "." + std::to_string(d.getYear()) +
           " " + std::to_string(i_value.getHour()) + ":" + std::to_string(i_value.getMin()) + ":" +
           std::to_string(i_value.getSeconds()) + (i_value.getHasTime() ? "" : " (no time)");
}

QorDateTime moment(int i_day, int i_month, int i_year, int i_hour, int i_minute, int i_second)
{
    // The third argument must be an int to mean seconds. A bool in that place, as in Writers, sets
    // the has-time flag instead.
    return {CDate(i_day, i_month, i_year), QorTime(i_hour, i_minute), i_second};
}

// An all-day value that a reader must overwrite completely.
QorDateTime blank()
{
    return QorDateTime(CDate(1, 1, 2000));
}

}  // namespace

TEST(DateTimeTexts, Writers)
{
    const QorDateTime value = moment(5, 3, 2024, 9, 7, 4);
    EXPECT_EQ(value.getDateTimeStr(), "05.03.2024 09:07");
    EXPECT_EQ(value.getDateTimeSecStr(), "05.03.2024 09:07:04");
    EXPECT_EQ(value.getIcalDateTimeNoSecStr(), "20240305T0907");
    EXPECT_EQ(value.getIcalDateTimeStr(), "20240305T090704");
    EXPECT_EQ(value.getIsoDateTimeStr(0), "2024-03-05T09:07");
    EXPECT_EQ(value.getIsoDateTimeStr(1), "2024-03-05T09:07:04");
    EXPECT_EQ(value.getDisplayStr(), "05.03.2024 09:07:04");

    // The display text drops what carries nothing: zero seconds here, and the whole time for the
    // all-day value below.
    EXPECT_EQ(moment(5, 3, 2024, 9, 7, 0).getDisplayStr(), "05.03.2024 09:07");
    const QorDateTime allDay(CDate(5, 3, 2024), QorTime(9, 7), false);
    EXPECT_EQ(allDay.getDisplayStr(), "05.03.2024");
    // The time is written whether the value has one or not.
    EXPECT_EQ(allDay.getDateTimeStr(), "05.03.2024 09:07");
    EXPECT_EQ(allDay.getIcalDateTimeNoSecStr(), "20240305T0907");
}

TEST(DateTimeTexts, EveryFormReadsBackWhatWasWritten)
{
    // Covers padded single digits, both ends of the year range, a leap day, and a moment whose
    // seconds are zero already.
    const QorDateTime values[] = {
        moment(5, 3, 2024, 9, 7, 4),      moment(1, 1, 1601, 0, 0, 0),   moment(31, 12, 9999, 23, 59, 59),
        moment(29, 2, 2024, 12, 34, 56), moment(24, 12, 2024, 18, 30, 0),
    };
    for (const QorDateTime& value : values) {
        const QorDateTime noSeconds(value.getDate(), value.getTime(), 0);
        // Starts at neither 0 nor 1, so the first check has to write the flag itself.
        int isLocal = -1;

        const std::string text = value.getDateTimeStr();
        EXPECT_TRUE(isDateTimeStr(text)) << text;
        QorDateTime read = blank();
        read.setFromDateTimeStr(text);
        EXPECT_EQ(shownText(read), shownText(noSeconds)) << text;

        const std::string secText = value.getDateTimeSecStr();
        EXPECT_TRUE(isDateTimeStr(secText)) << secText;
        read = blank();
        read.setFromDateTimeSecStr(secText);
        EXPECT_EQ(shownText(read), shownText(value)) << secText;
        // The reader without seconds takes the longer form too and leaves the seconds out.
        read = blank();
        read.setFromDateTimeStr(secText);
        EXPECT_EQ(shownText(read), shownText(noSeconds)) << secText;

        const std::string ical = value.getIcalDateTimeNoSecStr();
        EXPECT_TRUE(isIcalDateTimeStr(ical, isLocal)) << ical;
        EXPECT_EQ(isLocal, 1) << ical;
        read = blank();
        read.setFromIcalStr(ical);
        EXPECT_EQ(shownText(read), shownText(noSeconds)) << ical;

        const std::string icalSec = value.getIcalDateTimeStr();
        EXPECT_TRUE(isIcalDateTimeStr(icalSec, isLocal)) << icalSec;
        EXPECT_EQ(isLocal, 1) << icalSec;
        read = blank();
        read.setFromIcalStr(icalSec);
        EXPECT_EQ(shownText(read), shownText(value)) << icalSec;

        // The "Z" changes the flag and not the fields: 09:07:04Z reads back as 9:07:04, so
        // converting to local time is left to the caller.
        const std::string icalUtc = icalSec + "Z";
        EXPECT_TRUE(isIcalDateTimeStr(icalUtc, isLocal)) << icalUtc;
        EXPECT_EQ(isLocal, 0) << icalUtc;
        read = blank();
        read.setFromIcalStr(icalUtc);
        EXPECT_EQ(shownText(read), shownText(value)) << icalUtc;

        EXPECT_TRUE(isCompactDateStr(value.getDate().getCompactDateStr()));
    }
}

TEST(DateTimeTexts, ReadersTakeValuesAsTheyStand)
{
    QorDateTime read = blank();
    read.setFromDateTimeStr("13.13.2024 25:61");
    EXPECT_EQ(read.getDate(), CDate(13, 13, 2024));
    // The minutes of the day are not clamped: 25 * 60 + 61 = 1561. The date above is compared with
    // one built from the same month 13, so neither side corrects the input.
    EXPECT_EQ(read.getMinutes(), 25 * 60 + 61);
    EXPECT_TRUE(read.getHasTime());

    read.setFromIcalStr("20240305T0907Z");
    EXPECT_EQ(shownText(read), shownText(moment(5, 3, 2024, 9, 7, 0)));
}

TEST(DateTimeTexts, ChecksOfTheForms)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // A valid text has 16 characters, or 19 with seconds, and the right separator in each place.
    // "05.03.2024 09:07 04" has the right length and still fails on its last separator.
    const Case displayCases[] = {
        {"05.03.2024 09:07", true},      {"05.03.2024 09:07:04", true},   {"5.3.2024 09:07", false},
        {"05.03.2024 09:07:4", false},   {"05-03-2024 09:07", false},     {"05.03.2024T09:07", false},
        {"05.03.2024 09:07:04Z", false}, {"05.03.2024 0a:07", false},     {"", false},
        {"05.03.2024 09.07", false},     {"05.03.2024 09:07 04", false},
    };
    for (const Case& c : displayCases)
        EXPECT_EQ(isDateTimeStr(c.text), c.valid) << c.text;

    struct IcalCase {
        const char* text;
        bool valid;
        // The flag is set for rejected texts too, from the last character alone: "Z" gives 0, a
        // small "z" or an empty text gives 1. Without the "Z" a valid text has 13 or 15
        // characters.
        int isLocal;
    };
    const IcalCase icalCases[] = {
        {"20240305T0907", true, 1},    {"20240305T090704", true, 1}, {"20240305T0907Z", true, 0},
        {"20240305T090704Z", true, 0}, {"20240305 0907", false, 1},  {"20240305T09:07", false, 1},
        // Fourteen characters without a "Z" are neither form, and not UTC.
        {"20240305T09070", false, 1},  {"20240305T090Z", false, 0},  {"20240305T0907ZZ", false, 0},
        {"2024O305T0907", false, 1},   {"", false, 1},               {"Z", false, 0},
        {"20240305T0907z", false, 1},  {"20240305T09070400", false, 1},
    };
    for (const IcalCase& c : icalCases) {
        int isLocal = -1;
        EXPECT_EQ(isIcalDateTimeStr(c.text, isLocal), c.valid) << c.text;
        EXPECT_EQ(isLocal, c.isLocal) << c.text;
    }

    // The check wants eight digits and does not ask whether they form a real date.
    for (const char* text : {"20240305", "00000000"})
        EXPECT_TRUE(isCompactDateStr(text)) << text;
    for (const char* text : {"2024035", "2024030a", "202403051", "", "2024-3-5"})
        EXPECT_FALSE(isCompactDateStr(text)) << text;
}

// The readers take their fields by position: separators are not looked at, a field cut short by
// the end of the text is read as far as it goes.
TEST(DateTimeTexts, ReadersTakeFieldsByPosition)
{
    struct Case {
        std::string text;
        void (QorDateTime::*reader)(const std::string&);
        QorDateTime expected;
    };
    // A display text has its minutes at positions 14 and 15 and its seconds at 17 and 18, counted
    // from 0. "24.12.2024 18:3" therefore has minute 3, not 30, and thirty ones read as 11.11.1111
    // 11:11:11.
    const Case cases[] = {
        {"24-12-2024T18-30", &QorDateTime::setFromDateTimeStr, moment(24, 12, 2024, 18, 30, 0)},
        {"24.12.2024 18:3", &QorDateTime::setFromDateTimeStr, moment(24, 12, 2024, 18, 3, 0)},
        {"24.12.2024 18:30:15 extra", &QorDateTime::setFromDateTimeSecStr, moment(24, 12, 2024, 18, 30, 15)},
        {"24.12.2024 18:30:1", &QorDateTime::setFromDateTimeSecStr, moment(24, 12, 2024, 18, 30, 1)},
        {std::string(30, '1'), &QorDateTime::setFromDateTimeSecStr, moment(11, 11, 1111, 11, 11, 11)},
        {"20240305 0907", &QorDateTime::setFromIcalStr, moment(5, 3, 2024, 9, 7, 0)},
        {"20240305T09070", &QorDateTime::setFromIcalStr, moment(5, 3, 2024, 9, 7, 0)},
        {"20240305T093", &QorDateTime::setFromIcalStr, moment(5, 3, 2024, 9, 3, 0)},
    };
    for (const Case& c : cases) {
        QorDateTime read = blank();
        (read.*c.reader)(c.text);
        EXPECT_EQ(shownText(read), shownText(c.expected)) << c.text;
    }
}

TEST(DateTimeTexts, ShortOrNonNumericTextsRaiseUsrErrorAndChangeNothing)
{
    struct Case {
        std::string text;
        void (QorDateTime::*reader)(const std::string&);
        std::string_view message;
    };
    const std::string_view badDigit = "ERROR: Unzulässiges Zeichen im Argument von decStringToUint()"_w1252;
    // A text is too short when the last field the reader needs has no character at all:
    // "24.12.2024 18:" ends at position 13, just before the minutes. Longer texts get as far as
    // the digit conversion, which raises its own message. Those with the bad character in the last
    // field show that nothing may be stored until every field has been converted.
    const Case cases[] = {
        {"", &QorDateTime::setFromDateTimeStr, "Ungültiger Zeitpunkt \"\" (erwartet TT.MM.JJJJ HH:MM)."_w1252},
        {"24.12.2024 18:", &QorDateTime::setFromDateTimeStr,
         "Ungültiger Zeitpunkt \"24.12.2024 18:\" (erwartet TT.MM.JJJJ HH:MM)."_w1252},
        {"24.12.2024 18:30", &QorDateTime::setFromDateTimeSecStr,
         "Ungültiger Zeitpunkt \"24.12.2024 18:30\" (erwartet TT.MM.JJJJ HH:MM:SS)."_w1252},
        {"20240315T0", &QorDateTime::setFromIcalStr,
         "Ungültiger iCalendar-Zeitpunkt \"20240315T0\" (erwartet JJJJMMTTTHHMM oder JJJJMMTTTHHMMSS, "
         "für UTC mit Z)."_w1252},
        {"ab.cd.efgh ij:kl", &QorDateTime::setFromDateTimeStr, badDigit},
        {"24.12.2024 18:3x", &QorDateTime::setFromDateTimeStr, badDigit},
        {"24.12.2024 18:30:x5", &QorDateTime::setFromDateTimeSecStr, badDigit},
        {"2024O305T0907", &QorDateTime::setFromIcalStr, badDigit},
        {"20240305T0907x4", &QorDateTime::setFromIcalStr, badDigit},
    };
    // Day, month, year and hour differ from those in the texts below, so a partly stored result
    // would show up.
    const QorDateTime before = moment(2, 2, 2022, 2, 2, 2);
    for (const Case& c : cases) {
        QorDateTime value = before;
        try {
            (value.*c.reader)(c.text);
            ADD_FAILURE() << c.text;
        } catch (const UsrError& error) {
            EXPECT_EQ(error.getMessage(), c.message) << c.text;
        }
        EXPECT_EQ(shownText(value), shownText(before)) << c.text;
    }
}

// savedRegion is initialised before the constructor body changes the setting, so the destructor
// can put the old value back. The clock is declared before the object that installs it; members
// are destroyed in reverse order, so the clock outlives its installation.
class NowStamps : public ::testing::Test {
protected:
    NowStamps()
    {
        CfgVars::summerTimeRegionType = 1;
        clock.advanceMs(123);
    }
    ~NowStamps() override { CfgVars::summerTimeRegionType = savedRegion; }

    int savedRegion = CfgVars::summerTimeRegionType;
    ScopedTimeZone berlin{"Europe/Berlin"};
    FakeClock clock{2024, 3, 5, 9, 7, 4};
    platform::ScopedClock installed{clock};
};

TEST_F(NowStamps, LocalStampsRefreshToday)
{
    // Leaves the cached day at 4 March. When the clock then moves on, the stamp call has to bring
    // the cache to 5 March.
    clock.setLocal(2024, 3, 4, 23, 59, 59);
    refreshCachedToday();
    clock.setLocal(2024, 3, 5, 9, 7, 4);
    clock.advanceMs(123);

    EXPECT_EQ(getNowDateTimeSecStr(), "05.03.2024 09:07:04");
    EXPECT_EQ(getCachedToday(), CDate(5, 3, 2024));

    clock.setLocal(2024, 3, 6, 9, 7, 4);
    // setLocal starts again at zero milliseconds, so each new time needs its own advance.
    // Otherwise the four advances would add up to 492, not the 123 expected below.
    clock.advanceMs(123);
    EXPECT_EQ(getNowFileStampStr(), "2024-03-06-09-07-04");
    EXPECT_EQ(getCachedToday(), CDate(6, 3, 2024));

    clock.setLocal(2024, 3, 7, 9, 7, 4);
    clock.advanceMs(123);
    // Both file stamps use hyphens in the time, since Windows allows no colon in a file name.
    EXPECT_EQ(getNowFileStampMillisStr(), "07-03-2024 09-07-04-123");
    EXPECT_EQ(getCachedToday(), CDate(7, 3, 2024));
}

TEST_F(NowStamps, IsoStamps)
{
    EXPECT_EQ(getNowIsoStampStr(0, true), "2024-03-05T09:07");
    EXPECT_EQ(getNowIsoStampStr(1, true), "2024-03-05T09:07:04");
    EXPECT_EQ(getNowIsoStampStr(2, true), "2024-03-05T09:07:04.123");
    // With false the stamp is in UTC and ends in "Z": 09:07 in Berlin is 08:07 in March.
    EXPECT_EQ(getNowIsoStampStr(0, false), "2024-03-05T08:07Z");
    EXPECT_EQ(getNowIsoStampStr(2, false), "2024-03-05T08:07:04.123Z");
}

TEST_F(NowStamps, UtcIcalStampByTheRegionRule)
{
    EXPECT_EQ(getNowUtcIcalStampStr(), "20240305T080704Z");
    clock.setLocal(2024, 7, 15, 14, 0, 9);  // summer time: two hours ahead of UTC
    EXPECT_EQ(getNowUtcIcalStampStr(), "20240715T120009Z");
    // One hour back from 00:30:15 crosses midnight, the month and the year, so the whole date has
    // to be carried.
    clock.setLocal(2024, 1, 1, 0, 30, 15);
    EXPECT_EQ(getNowUtcIcalStampStr(), "20231231T233015Z");
}

TEST(DateTimeTexts, DumpOfASystemTime)
{
    SysTime time;
    // Every field gets a different number, so a value printed under the wrong label is noticed.
    time.wYear = 2024;
    time.wMonth = 3;
    time.wDayOfWeek = 2;
    time.wDay = 5;
    time.wHour = 9;
    time.wMinute = 7;
    time.wSecond = 4;
    time.wMilliseconds = 123;

    testing::internal::CaptureStdout();
    dumpSystemTime("st", time);
    dumpSystemTime("", time);
    const std::string lines = "wDayOfWeek = 2\nwDay = 5\nwMonth = 3\nwYear = 2024\nwHour = 9\nwMinute = 7\n"
                              "wSecond = 4\nwMilliseconds = 123\n";
    std::string prefixed;
    // Builds the expected dump with a name by putting "st." before each line. The text must end in
    // a newline: otherwise find returns npos, adding 1 wraps to 0, and the loop starts over
    // without end.
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = lines.find('\n', start) + 1;
        prefixed += "st." + lines.substr(start, end - start);
        start = end;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), prefixed + lines);
}
