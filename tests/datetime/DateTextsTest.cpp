/*
 * Checks how dates become text and text becomes dates, together with the messages for bad input
 * and the wording of time spans. The parser fills in what the user leaves out from today's date,
 * so its tests run under a fixed clock. It turns down bad days and months itself but passes on a
 * year outside the range, which the check with the message then refuses. Some tests also change
 * global state, namely the cached today and the language, and later calls depend on it.
 */
#include "datetime/DateNames.h"
#include "datetime/DateSpans.h"
#include "datetime/DateTexts.h"

#include "common/DatePrinting.h"
#include "common/FakeClock.h"
#include "common/ScriptedMsgBoxPresenter.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "foundation/textstore/TextStoreData.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The clock stands at 15 June 2024, so two-digit years up to 43 belong to this century.
class DateTexts : public ::testing::Test {
protected:
    // The members are built before this body runs, so the fake clock is already installed when the
    // tables are set up.
    DateTexts() { initDateNameTables(); }

    FakeClock clock{2024, 6, 15, 10, 0, 0};
    // Declared after the clock it refers to, and so taken down before it.
    platform::ScopedClock installed{clock};
    const CDate today{15, 6, 2024};
};

}  // namespace

TEST(DateNames, NamesAndWords)
{
    EXPECT_EQ(getMonthNameStr(1), "Januar");
    EXPECT_EQ(getMonthNameStr(3), "März"_w1252);
    EXPECT_EQ(getMonthNameStr(12), "Dezember");
    EXPECT_EQ(getMonthShortNameStr(3), "Mrz");
    EXPECT_EQ(getMonthShortNameStr(10), "Okt");
    // A month outside 1 to 12 gives an empty name instead of a read past the table.
    for (const int outside : {0, 13, -1}) {
        EXPECT_TRUE(getMonthNameStr(outside).empty()) << outside;
        EXPECT_TRUE(getMonthShortNameStr(outside).empty()) << outside;
    }

    const CDate monday(1, 1, 2024);
    const CDate sunday(7, 1, 2024);
    EXPECT_EQ(monday.getWeekdayShortStr(0), "Mo");
    EXPECT_EQ(monday.getWeekdayShortStr(1), "Mo");
    // The argument picks the language: 0 is German, 1 English, 2 French, so Monday is "Mo", "Mo"
    // and "Lu". Left out, it gives the German form here.
    EXPECT_EQ(monday.getWeekdayShortStr(2), "Lu");
    EXPECT_EQ(sunday.getWeekdayShortStr(), "So");
    EXPECT_EQ(getWeekdayShortStrOfDate(sunday, 1), "Su");
    EXPECT_EQ(getWeekdayShortStrOf(7, 2), "Di");
    EXPECT_EQ(getWeekdayShortStrOf(3, 1), "We");
    // Two blanks instead of an empty text: the answer to a bad weekday or language is as wide as a
    // real short name.
    for (const int weekday : {0, 8, -3})
        EXPECT_EQ(getWeekdayShortStrOf(weekday, 0), "  ") << weekday;
    EXPECT_EQ(getWeekdayShortStrOf(3, 5), "  ");

    const std::string relWords[] = {"VORGESTERN", "GESTERN", "HEUTE", "MORGEN", std::string("ÜBERMORGEN"_w1252)};
    for (int offset = -2; offset <= 2; ++offset)
        EXPECT_EQ(getRelDayWordStr(offset), relWords[offset + 2]) << offset;
    // Only the five days from -2 to 2 have a word of their own; an empty text tells the caller to
    // word the distance in another way.
    EXPECT_EQ(getRelDayWordStr(3), "");
    EXPECT_EQ(getRelDayWordStr(-3), "");

    EXPECT_EQ(getDirectionWordStr(0), "vorwärts"_w1252);
    EXPECT_EQ(getDirectionWordStr(1), "rückwärts"_w1252);
    EXPECT_EQ(getDirectionWordStr(2), "???");
}

TEST(DateWriters, DayMonthYearForms)
{
    const CDate date(5, 3, 2024);
    // The number is the count of year digits; 0 leaves the year out but keeps the dot after the
    // month.
    EXPECT_EQ(date.getDateStr(4), "05.03.2024");
    EXPECT_EQ(date.getDateStr(2), "05.03.24");
    EXPECT_EQ(date.getDateStr(0), "05.03.");
    EXPECT_EQ(CDate(5, 3, 999).getDateStr(4), "05.03.0999");
    EXPECT_EQ(CDate(5, 3, 2000).getDateStr(2), "05.03.00");
    EXPECT_EQ(date.getDateCStr(4), "05.03.2024");
    EXPECT_EQ(date.getDateCStr(2), "05.03.24");
    // The one difference between the two writers: 0 gives the full year here, while getDateStr
    // leaves it out. For the short form there is getDayMonthCStr.
    EXPECT_EQ(date.getDateCStr(0), "05.03.2024");
    EXPECT_EQ(date.getDayMonthCStr(), "05.03.");
    EXPECT_EQ(date.getIsoDateStr(), "2024-03-05");
    // The year is not padded here, whereas the compact form below fills it up to four digits,
    // which its fixed columns need.
    EXPECT_EQ(CDate(5, 3, 999).getIsoDateStr(), "999-03-05");
    EXPECT_EQ(date.getCompactDateStr(), "20240305");
    EXPECT_EQ(CDate(5, 3, 999).getCompactDateStr(), "09990305");
}

TEST(DateWriters, SplitCompactDate)
{
    struct Case {
        const char* text;
        int year;
        int month;
        int day;
    };
    // The text is cut at fixed places, 4 + 2 + 2. A part that is missing or no number gives 0
    // without harming the others: "2024AB05" still has day 5. What follows the eighth character is
    // ignored.
    const Case cases[] = {
        {"20240305", 2024, 3, 5}, {"2024AB05", 2024, 0, 5}, {"2024", 2024, 0, 0},
        {"", 0, 0, 0},            {"202403051234", 2024, 3, 5},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that all three values are written, even for an empty text.
        int year = -1;
        int month = -1;
        int day = -1;
        splitCompactDateStr(c.text, year, month, day);
        EXPECT_EQ(year, c.year) << c.text;
        EXPECT_EQ(month, c.month) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
    }
}

TEST_F(DateTexts, ParserReadsWhatUsersType)
{
    struct Case {
        std::string text;
        bool allowPartial;
        CDate expected;
    };
    const Case cases[] = {
        {"24.12.2024", false, {24, 12, 2024}},
        {"24.12.", false, {24, 12, 2024}},
        {"24.12", false, {24, 12, 2024}},
        {"3", false, {3, 6, 2024}},
        {"24/12/24", false, {24, 12, 2024}},
        {"24,12,2024", false, {24, 12, 2024}},
        {"24 12 2024", false, {24, 12, 2024}},
        {"1.2.3.4", false, {1, 2, 2003}},
        // Two-digit years: up to 20 years ahead in this century, else the last.
        {"1.1.0", false, {1, 1, 2000}},
        {"1.1.43", false, {1, 1, 2043}},
        {"1.1.44", false, {1, 1, 1944}},
        {"1.1.99", false, {1, 1, 1999}},
        {"29.2.24", false, {29, 2, 2024}},
        {"29.2.23", false, nullDate},
        {"1.1.150", false, {1, 1, 150}},
        // Out of range: the null date, or the values as typed when partial dates are allowed.
        {"31.02.2024", false, nullDate},
        {"31.02.2024", true, {31, 2, 2024}},
        {"13.13.2024", false, nullDate},
        {"13.13.2024", true, {13, 13, 2024}},
        {"32.1.2024", true, {32, 1, 2024}},
        {"24..2024", false, nullDate},
        {"24..2024", true, {24, 0, 2024}},
        {"", false, nullDate},
        {"", true, {0, 6, 2024}},
        {"0.5", false, nullDate},
        {"0.5", true, {0, 5, 2024}},
        {"0.0.0", true, nullDate},
        // Parts that are no number give today.
        {"1 2.2020", false, {15, 6, 2024}},
        {"1,2.2020", false, {15, 6, 2024}},
        {" 24.12.", false, {15, 6, 2024}},
        {"12345678901.1.2024", false, {15, 6, 2024}},
        // Numbers beyond int are read as too large: the range checks refuse them.
        {"1.1.3000000000", false, {1, 1, INT_MAX}},
        {"2147483648.1.2024", true, {INT_MAX, 1, 2024}},
        {"2147483648.1.2024", false, nullDate},
        {"1.4294967295.2024", false, nullDate},
        // Any other character gives the null date.
        {"hh", false, nullDate},
        {"hh", true, nullDate},
        {"heute ", false, nullDate},
        {"24.12.2024x", false, nullDate},
        {"-1.1.2024", false, nullDate},
        {std::string("ÄÖÜ"_w1252), false, nullDate},
        {std::string("24.12.2024") + std::string(1000, ' '), false, {24, 12, 2024}},
        {std::string(1000, '.'), false, nullDate},
        {std::string(1000, '7'), true, {15, 6, 2024}},
    };
    for (const Case& c : cases) {
        // A start value that no case expects, so a date left untouched would be noticed.
        CDate date(1, 1, 2000);
        const CDate result = date.setFromDateStr(c.text, c.allowPartial);
        EXPECT_EQ(showDate(result), showDate(c.expected)) << "\"" << c.text << "\" partial " << c.allowPartial;
        // The result is both returned and stored in the object, and the two must not differ.
        EXPECT_EQ(date, result) << c.text;
    }
}

// A part of up to ten digits is a number however large: beyond int it stands at INT_MAX, and the
// range checks refuse it. A day or month so large gives the null date; the year range is left to
// the date's check with its message, as for 10000.
TEST_F(DateTexts, NumbersTooLargeAreRefusedByTheRangeChecks)
{
    const std::string dayMsg = std::string("Nur Tage von 1...31 sind zulässig!"_w1252);
    const std::string monthMsg = std::string("Nur Monate von 1...12 sind zulässig!"_w1252);
    // This text begins with a line break, the ones for day and month do not; the comparison below
    // is exact.
    const std::string yearMsg = std::string("\nNur Jahreszahlen von  1601 ... 9999  sind zulässig!\n\n"_w1252);
    struct Case {
        const char* text;
        CDate partial;  // allowPartial keeps the values as read
        // A reference, so that the loop can tell by the address which message a case means. A copy
        // of the text would break that test.
        const std::string& message;
    };
    const Case cases[] = {
        {"2147483647", {INT_MAX, 6, 2024}, dayMsg},
        {"2147483648", {INT_MAX, 6, 2024}, dayMsg},
        {"4294967295", {INT_MAX, 6, 2024}, dayMsg},
        {"4294967296", {INT_MAX, 6, 2024}, dayMsg},
        {"5000000000", {INT_MAX, 6, 2024}, dayMsg},
        {"9999999999", {INT_MAX, 6, 2024}, dayMsg},
        {"4294967297.1.2024", {INT_MAX, 1, 2024}, dayMsg},
        {"1.4294967296.2024", {1, INT_MAX, 2024}, monthMsg},
        {"1.5000000000", {1, INT_MAX, 2024}, monthMsg},
        {"1.1.10000", {1, 1, 10000}, yearMsg},
        {"1.1.2147483647", {1, 1, INT_MAX}, yearMsg},
        {"1.1.2147483648", {1, 1, INT_MAX}, yearMsg},
        {"1.1.4294967295", {1, 1, INT_MAX}, yearMsg},
        {"1.1.4294967296", {1, 1, INT_MAX}, yearMsg},
        {"1.1.5000000000", {1, 1, INT_MAX}, yearMsg},
        {"1.1.9999999999", {1, 1, INT_MAX}, yearMsg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CDate date;
        EXPECT_EQ(showDate(date.setFromDateStr(c.text, true)), showDate(c.partial));
        // Compares addresses, not texts: true only for the cases bound to yearMsg itself.
        const bool isYearOnly = &c.message == &yearMsg;
        // With partial dates refused, a bad day or month gives the null date, while a bad year
        // passes with its value: "1.1.10000" still comes back as 1.1.10000.
        EXPECT_EQ(showDate(CDate().setFromDateStr(c.text, false)), showDate(isYearOnly ? c.partial : nullDate));
        // A true result says nothing about the year's range; that needs isValidWithMsg as well,
        // which refuses the same date below.
        EXPECT_EQ(isValidDateStr(c.text), isYearOnly);

        // Made before the check, so that it catches the box, and anew for each case, so that
        // exactly one box is expected.
        ScriptedMsgBoxPresenter presenter;
        EXPECT_FALSE(date.isValidWithMsg(true));
        ASSERT_EQ(presenter.shown().size(), 1u);
        EXPECT_EQ(presenter.shown()[0].text, c.message);
    }
}

TEST_F(DateTexts, TodayWordsInAnyCaseReadTheClock)
{
    clock.setLocal(2024, 6, 16, 0, 5, 0);  // the cached today still says 15 June
    for (const char* word : {"h", "H", "heute", "Heute", "HEUTE", "jetzt", "JeTzT"}) {
        CDate date(1, 1, 2000);
        EXPECT_EQ(date.setFromDateStr(word, false), CDate(16, 6, 2024)) << word;
    }
    // Reading a word for today has renewed the cache as well, so later dates with missing parts
    // use the new day.
    EXPECT_EQ(getCachedToday(), CDate(16, 6, 2024));

    const int savedLanguage = currentLanguageIdx;
    // The words follow the language: in English "Today" is known, while "heute" is just letters
    // and gives the null date.
    currentLanguageIdx = 1;
    CDate date;
    EXPECT_EQ(date.setFromDateStr("Today", false), CDate(16, 6, 2024));
    EXPECT_TRUE(date.setFromDateStr("heute", false).isNullDate());
    // The language is global and has to be put back for the tests that follow. The checks above
    // are EXPECT, not ASSERT, so a failure still reaches this line.
    currentLanguageIdx = savedLanguage;
}

TEST_F(DateTexts, ParserKeepsTheRememberedTodayForUnreadableParts)
{
    // The clock has moved on since today was cached: an unreadable part gives the cached day.
    clock.setLocal(2024, 6, 16, 0, 5, 0);
    CDate date;
    // The day before midnight is expected: the fallback date is the one remembered when the parse
    // began, not the one it reads from the clock on the way.
    EXPECT_EQ(date.setFromDateStr("1 2.2020", false), today);
    // The parse refreshed the cached today nonetheless.
    EXPECT_EQ(getCachedToday(), CDate(16, 6, 2024));
    EXPECT_EQ(date.setFromDateStr("3", false), CDate(3, 6, 2024));
}

TEST_F(DateTexts, ValidityOfDateTexts)
{
    EXPECT_TRUE(isValidDateStr("24.12.2024"));
    EXPECT_TRUE(isValidDateStr("heute"));
    EXPECT_FALSE(isValidDateStr("31.2.2024"));
    // Letters give the null date, and an empty text, with no parts at all, is not valid either,
    // although partial mode would fill in month and year.
    EXPECT_FALSE(isValidDateStr("abc"));
    EXPECT_FALSE(isValidDateStr(""));

    // Whole dates give day, month and year; a part left out or unreadable would stand for today's.
    struct Case {
        const char* text;
        bool whole;
    };
    // Two-digit years and slashes are allowed as long as all three parts are there. Texts that the
    // parser would complete from today, such as "5" or "1 2.2020", are not whole even where it
    // returns a date.
    const Case cases[] = {
        {"24.12.2024", true}, {"5.2.2026", true},   {"5/2/2026", true},    {"05.02.26", true},
        {"heute", true},      {"05.02.", false},    {"05.02", false},      {"5", false},
        {"05.02. ", false},   {"5..2026", false},   {"1 2.2020", false},   {"31.04.2024", false},
        {"", false},          {"ab.01.2024", false}, {"01-01-2024", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWholeDateStr(c.text), c.whole) << c.text;
}

TEST(DateChecks, StrictDateTextIsExactlyDayMonthYear)
{
    struct Case {
        const char* text;
        bool strict;
    };
    // Exactly ten characters, digits and dots in their places, a real day and a year from 1601 to
    // 9999. "+1.12.2024" and " 1.12.2024" have the right length and would pass a plain number
    // conversion, which skips blanks and takes a sign, so each place must be a digit.
    const Case cases[] = {
        {"24.12.2024", true},  {"29.02.2024", true},  {"01.01.1601", true},   {"31.12.9999", true},
        {"29.02.2023", false}, {"31.04.2024", false}, {"00.01.2024", false},  {"32.01.2024", false},
        {"01.00.2024", false}, {"01.13.2024", false}, {"31.12.1600", false},  {"01.01.0000", false},
        {"5.2.2026", false},   {"05.02.26", false},   {"heute", false},       {"24.12.20245", false},
        {"24-12-2024", false}, {"+1.12.2024", false}, {" 1.12.2024", false},  {"24.12.202a", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isStrictDateStr(c.text), c.strict) << c.text;
}

TEST(DateChecks, MessagesOfTheValidityCheck)
{
    const std::string programTitle = theStringMgr().getStr(326);
    // With an empty title the comparisons below could pass without proving anything, so the test
    // stops here.
    ASSERT_FALSE(programTitle.empty());
    const std::string yearMsg = std::string("Nur Jahreszahlen von  1601 ... 9999  sind zulässig!\n\n"_w1252);

    struct Case {
        CDate date;
        std::string title;
        std::string text;
        int width;
        int height;
        std::size_t buttons;
    };
    // Three kinds of box: a day or month outside its fixed range has the program's title and a set
    // size; a year outside the range has its own title and a larger box; a day that only this
    // month lacks names the month and both numbers, with size 0 and a single button.
    const Case cases[] = {
        {{0, 1, 2024}, programTitle, std::string("Nur Tage von 1...31 sind zulässig!"_w1252), 480, 320, 2},
        {{32, 1, 2024}, programTitle, std::string("Nur Tage von 1...31 sind zulässig!"_w1252), 480, 320, 2},
        {{1, 13, 2024}, programTitle, std::string("Nur Monate von 1...12 sind zulässig!"_w1252), 480, 320, 2},
        {{1, 0, 2024}, programTitle, std::string("Nur Monate von 1...12 sind zulässig!"_w1252), 480, 320, 2},
        {{1, 1, 1600}, "Eingabefehler", "\n" + yearMsg, 540, 360, 2},
        {{1, 1, 10000}, "Eingabefehler", "\n" + yearMsg, 540, 360, 2},
        {{30, 2, 2023}, programTitle, "Der Februar 2023 hat nur 28 Tage, nicht aber 30 Tage!", 0, 0, 1},
        {{31, 4, 2024}, programTitle, "Der April 2024 hat nur 30 Tage, nicht aber 31 Tage!", 0, 0, 1},
    };
    for (const Case& c : cases) {
        ScriptedMsgBoxPresenter presenter;
        // The argument only switches the message on or off. The verdict is the same, and the
        // silent call must show nothing.
        EXPECT_FALSE(c.date.isValidWithMsg(false)) << showDate(c.date);
        EXPECT_TRUE(presenter.shown().empty()) << showDate(c.date);

        EXPECT_FALSE(c.date.isValidWithMsg(true)) << showDate(c.date);
        ASSERT_EQ(presenter.shown().size(), 1u) << showDate(c.date);
        const platform::MsgBoxDesc& box = presenter.shown().front();
        EXPECT_EQ(box.title, c.title) << showDate(c.date);
        EXPECT_EQ(box.text, c.text) << showDate(c.date);
        EXPECT_EQ(box.width, c.width) << showDate(c.date);
        EXPECT_EQ(box.height, c.height) << showDate(c.date);
        EXPECT_EQ(box.buttons.size(), c.buttons) << showDate(c.date);
        EXPECT_EQ(box.modality, platform::MsgBoxModality::Normal) << showDate(c.date);
    }

    // Valid dates, among them a real 29 February and the first day of the range, must pass without
    // a box.
    ScriptedMsgBoxPresenter presenter;
    EXPECT_TRUE(CDate(29, 2, 2024).isValidWithMsg(true));
    EXPECT_TRUE(CDate(1, 1, 1601).isValidWithMsg(true));
    EXPECT_TRUE(presenter.shown().empty());
}

TEST(DateChecks, YearRangeMessage)
{
    const std::string yearMsg = std::string("Nur Jahreszahlen von  1601 ... 9999  sind zulässig!\n\n"_w1252);
    ScriptedMsgBoxPresenter presenter;
    EXPECT_EQ(checkYearRangeWithMsg(2024, ""), "");
    // The extra text plays no part for a good year: an empty result means that the year is in
    // range.
    EXPECT_EQ(checkYearRangeWithMsg(9999, "egal"), "");
    EXPECT_TRUE(presenter.shown().empty());

    // Without extra text the message starts with a line break; with it, the break is left out and
    // the text is put at the end.
    EXPECT_EQ(checkYearRangeWithMsg(1600, ""), "\n" + yearMsg);
    EXPECT_EQ(checkYearRangeWithMsg(10000, "Bitte korrigieren."), yearMsg + "Bitte korrigieren.");
    // Each of the two refused years has shown its own box; the returned text is the same as the
    // one shown.
    ASSERT_EQ(presenter.shown().size(), 2u);
    EXPECT_EQ(presenter.shown()[1].title, "Eingabefehler");
    EXPECT_EQ(presenter.shown()[1].text, yearMsg + "Bitte korrigieren.");
    EXPECT_EQ(presenter.shown()[1].width, 540);
    EXPECT_EQ(presenter.shown()[1].height, 360);
}

TEST(DateSpans, YearsMonthsWeeksDays)
{
    struct Case {
        CDate first;
        CDate second;
        // The largest unit that is not zero: 1 for days, 2 for weeks, 3 for months, 4 for years,
        // and 0 for equal dates.
        int kind;
        int sign;
        int years;
        int months;
        int weeks;
        int days;
    };
    // The span is counted from the earlier date, largest unit first; only the sign tells the
    // direction. From 1 January 2022, 2 years and 1 month lead to 1 February 2024, and the 8 days
    // left are 1 week and 1 day. From 29 February 2024 one year leads to a day that 2025 lacks; it
    // counts as 1 March, so no day is left over.
    const Case cases[] = {
        {{31, 1, 2024}, {5, 4, 2024}, 3, 1, 0, 2, 0, 5},
        {{10, 5, 2024}, {3, 5, 2024}, 2, -1, 0, 0, 1, 0},
        {{1, 1, 2024}, {3, 1, 2024}, 1, 1, 0, 0, 0, 2},
        {{1, 1, 2024}, {19, 1, 2024}, 2, 1, 0, 0, 2, 4},
        {{1, 1, 2024}, {1, 4, 2024}, 3, 1, 0, 3, 0, 0},
        {{1, 1, 2023}, {1, 1, 2024}, 4, 1, 1, 0, 0, 0},
        {{15, 3, 2020}, {20, 5, 2024}, 4, 1, 4, 2, 0, 5},
        {{16, 3, 2024}, {15, 1, 2023}, 4, -1, 1, 2, 0, 1},
        {{1, 1, 2022}, {9, 2, 2024}, 4, 1, 2, 1, 1, 1},
        {{29, 2, 2024}, {1, 3, 2025}, 4, 1, 1, 0, 0, 0},
        {{31, 12, 2023}, {1, 1, 2024}, 1, 1, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const DateSpanYmwd span = calcYearMonthWeekDaySpan(c.first, c.second);
        const std::string label = showDate(c.first) + " to " + showDate(c.second);
        EXPECT_EQ(span.kind, c.kind) << label;
        EXPECT_EQ(span.sign, c.sign) << label;
        EXPECT_EQ(span.years, c.years) << label;
        EXPECT_EQ(span.months, c.months) << label;
        EXPECT_EQ(span.weeks, c.weeks) << label;
        EXPECT_EQ(span.days, c.days) << label;
        // Singular only for exactly 1; zero takes the plural.
        EXPECT_EQ(span.daysWord, c.days == 1 ? "Tag" : "Tage") << label;
        EXPECT_EQ(span.weeksWord, c.weeks == 1 ? "Woche" : "Wochen") << label;
        EXPECT_EQ(span.monthsWord, c.months == 1 ? "Monat" : "Monate") << label;
        EXPECT_EQ(span.yearsWord, c.years == 1 ? "Jahr" : "Jahre") << label;
    }

    // Equal dates have no direction and no unit, so the words stay empty. A caller must look at
    // the kind before putting a text together.
    const DateSpanYmwd none = calcYearMonthWeekDaySpan({5, 5, 2024}, {5, 5, 2024});
    EXPECT_EQ(none.kind, 0);
    EXPECT_EQ(none.sign, 0);
    EXPECT_EQ(none.days + none.weeks + none.months + none.years, 0);
    EXPECT_TRUE(none.daysWord.empty() && none.weeksWord.empty() && none.monthsWord.empty() &&
                none.yearsWord.empty());
}

TEST(DateSpans, MonthsWeeksDaysAndHoursMinutes)
{
    const DateSpanMwd backwards = calcMonthWeekDaySpan({5, 4, 2024}, {31, 1, 2024});
    EXPECT_EQ(backwards.kind, 3);
    EXPECT_EQ(backwards.months, 2);
    EXPECT_EQ(backwards.weeks, 0);
    EXPECT_EQ(backwards.days, 5);

    // This form knows no years: from 1 January 2023, 14 months lead to 1 March 2024, and the 14
    // days left make 2 weeks.
    const DateSpanMwd overAYear = calcMonthWeekDaySpan({1, 1, 2023}, {15, 3, 2024});
    EXPECT_EQ(overAYear.kind, 3);
    EXPECT_EQ(overAYear.months, 14);
    EXPECT_EQ(overAYear.weeks, 2);
    EXPECT_EQ(overAYear.monthsWord, "Monate");
    EXPECT_EQ(overAYear.weeksWord, "Wochen");

    // Unlike the form with years, equal dates count as a span of 0 days here, with kind 1 and the
    // word filled in, so it can be shown as it is.
    const DateSpanMwd same = calcMonthWeekDaySpan({5, 4, 2024}, {5, 4, 2024});
    EXPECT_EQ(same.kind, 1);
    EXPECT_EQ(same.days, 0);
    EXPECT_EQ(same.daysWord, "Tage");

    const DateSpanMwd weeks = calcMonthWeekDaySpan({1, 2, 2024}, {9, 2, 2024});
    EXPECT_EQ(weeks.kind, 2);
    EXPECT_EQ(weeks.weeks, 1);
    EXPECT_EQ(weeks.days, 1);
    EXPECT_EQ(weeks.weeksWord, "Woche");
    EXPECT_EQ(weeks.daysWord, "Tag");

    // The arguments are minutes: 690 - 600 = 90, that is 1 hour and 30 minutes.
    const HourMinSpan later = calcHourMinSpan(600, 690);
    EXPECT_EQ(later.hours, 1);
    EXPECT_EQ(later.minutes, 30);
    EXPECT_EQ(later.direction, 1);
    // Hours and minutes stay positive when the second time is the earlier one; only the direction
    // turns negative.
    const HourMinSpan earlier = calcHourMinSpan(690, 600);
    EXPECT_EQ(earlier.hours * 60 + earlier.minutes, 90);
    EXPECT_EQ(earlier.direction, -1);
    const HourMinSpan equal = calcHourMinSpan(600, 600);
    EXPECT_EQ(equal.hours + equal.minutes + equal.direction, 0);
}

TEST(DateSpans, RelativeSpanInWords)
{
    struct Case {
        CDate from;
        CDate to;
        std::string text;
    };
    // Up to two days away there is a word for the day. Beyond that the text starts with "In" or
    // "Vor" and names the units in the dative, hence "Tagen" and "Monaten". Units of zero are left
    // out, commas join the parts, and a plus stands before the last one.
    const Case cases[] = {
        {{1, 1, 2024}, {3, 1, 2024}, std::string("ÜBERMORGEN"_w1252)},
        {{1, 1, 2024}, {2, 1, 2024}, "MORGEN"},
        {{5, 1, 2024}, {5, 1, 2024}, "HEUTE"},
        {{5, 1, 2024}, {4, 1, 2024}, "GESTERN"},
        {{3, 1, 2024}, {1, 1, 2024}, "VORGESTERN"},
        {{1, 1, 2024}, {4, 1, 2024}, "In 3 Tagen"},
        {{4, 1, 2024}, {1, 1, 2024}, "Vor 3 Tagen"},
        {{1, 1, 2024}, {15, 1, 2024}, "In 2 Wochen"},
        {{1, 1, 2024}, {19, 1, 2024}, "In 2 Wochen + 4 Tagen"},
        {{1, 1, 2024}, {1, 4, 2024}, "In 3 Monaten"},
        {{31, 1, 2024}, {5, 4, 2024}, "In 2 Monaten + 5 Tagen"},
        {{16, 3, 2024}, {15, 1, 2023}, "Vor 1 Jahr, 2 Monaten + 1 Tag"},
        {{1, 1, 2022}, {9, 2, 2024}, "In 2 Jahren, 1 Monat, 1 Woche + 1 Tag"},
        {{1, 1, 2023}, {1, 1, 2024}, "In 1 Jahr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getRelDateSpanStr(c.from, c.to), c.text) << showDate(c.from) << " to " << showDate(c.to);
}
