/*
 * Checks the German words for units, styles and repeat rules in both directions: number to text,
 * and text back to number. Most tests run a table of words through the text function and feed the
 * result to the matching parser, so a changed word must still be readable by its parser. Unknown
 * input raises no error but falls back to a fixed value, which differs from parser to parser. The
 * last two tests cover the sentences that Event builds for a series.
 */
#include "event/EventUnitWords.h"

#include "EventTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EventUnitWords, DateUnitWords)
{
    struct Case {
        DATE_UNIT unit;
        const char* singular;
        const char* plural;
        const char* dative;
    };
    const std::vector<Case> cases{
        {DATE_UNIT_DAY, "Tag", "Tage", "Tagen"},
        {DATE_UNIT_WEEK, "Woche", "Wochen", "Wochen"},
        {DATE_UNIT_MONTH, "Monat", "Monate", "Monaten"},
        {DATE_UNIT_YEAR, "Jahr", "Jahre", "Jahren"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getDateUnitText(1, c.unit, 0), c.singular);
        // The last argument is the grammatical case, with 3 for the dative. It makes no difference
        // for a count of 1.
        EXPECT_EQ(getDateUnitText(1, c.unit, 3), c.singular);
        // Only exactly 1 is singular; 0 and negative counts take the plural.
        for (int count : {0, 2, -5})
            EXPECT_EQ(getDateUnitText(count, c.unit, 0), c.plural) << count;
        EXPECT_EQ(getDateUnitText(2, c.unit, 3), c.dative);
        for (int count : {1, 2})
            EXPECT_EQ(parseDateUnitWord(getDateUnitText(count, c.unit, 0)), c.unit);
        EXPECT_EQ(parseDateUnitWord(getDateUnitText(2, c.unit, 3)), c.unit);
    }
    EXPECT_EQ(getDateUnitText(1, DATE_UNIT_ONCE, 0), "");
    EXPECT_EQ(getDateUnitText(2, DATE_UNIT_WEEKDAY_IN_MONTH, 0), "");

    for (const char* word : {"Wochen", "WOCHE", "woche(n)"})
        EXPECT_EQ(parseDateUnitWord(word), DATE_UNIT_WEEK) << word;
    EXPECT_EQ(parseDateUnitWord("Tag(e)"), DATE_UNIT_DAY);
    // Shortened words and a leading blank are not accepted. DATE_UNIT_ONCE is also the answer for
    // unknown text, so a caller cannot tell "einmalig" from a typing error.
    for (const char* word : {"Woc", "einmalig", "", " Tag"})
        EXPECT_EQ(parseDateUnitWord(word), DATE_UNIT_ONCE) << word;
}

TEST(EventUnitWords, PrespanUnitWords)
{
    struct Case {
        PRESPAN_UNIT unit;
        const char* open;
        const char* singular;
        const char* plural;
        const char* dative;
    };
    const std::vector<Case> cases{
        {PRESPAN_UNIT_MIN, "Minute(n)", "Minute", "Minuten", "Minuten"},
        {PRESPAN_UNIT_HOUR, "Stunde(n)", "Stunde", "Stunden", "Stunden"},
        {PRESPAN_UNIT_DAY, "Tag(e)", "Tag", "Tage", "Tagen"},
        {PRESPAN_UNIT_WEEK, "Woche(n)", "Woche", "Wochen", "Wochen"},
        {PRESPAN_UNIT_MONTH, "Monat(e)", "Monat", "Monate", "Monaten"},
    };
    for (const Case& c : cases) {
        // A count of 0 or less gives the open form with the ending in brackets, whether or not the
        // dative is asked for.
        EXPECT_EQ(getPrespanUnitText(c.unit, -1, false), c.open);
        EXPECT_EQ(getPrespanUnitText(c.unit, 0, true), c.open);
        EXPECT_EQ(getPrespanUnitText(c.unit, 1, true), c.singular);
        EXPECT_EQ(getPrespanUnitText(c.unit, 2, false), c.plural);
        EXPECT_EQ(getPrespanUnitText(c.unit, 7, true), c.dative);
        for (int count : {-1, 1, 2})
            EXPECT_EQ(parsePrespanUnitWord(getPrespanUnitText(c.unit, count, false)), c.unit) << c.open << count;
        EXPECT_EQ(parsePrespanUnitWord(getPrespanUnitText(c.unit, 2, true)), c.unit);
    }
    EXPECT_EQ(getPrespanUnitText(PRESPAN_UNIT_NUM_ELEM, 2, true), "");
    // Two letters are too few for "Monat", so the fallback to minutes applies.
    EXPECT_EQ(parsePrespanUnitWord("Mo"), PRESPAN_UNIT_MIN);
    EXPECT_EQ(parsePrespanUnitWord("STUNDEN"), PRESPAN_UNIT_HOUR);

    EXPECT_EQ(parseShortTimeUnitWord("Minute(n)"), 0);
    EXPECT_EQ(parseShortTimeUnitWord("Stunde(n)"), 1);
    EXPECT_EQ(parseShortTimeUnitWord("TAG(E)"), 2);
    // This parser knows only minutes, hours and days as 0, 1 and 2. Weeks fall back to 0, the same
    // value as minutes.
    EXPECT_EQ(parseShortTimeUnitWord("Woche(n)"), 0);
}

TEST(EventUnitWords, StyleWords)
{
    const std::vector<const char*> names{"Ausgegraut", "Normal", "Fett", "Fett + gelb markiert"};
    for (int style = 0; style < 4; ++style) {
        EXPECT_EQ(getStyleName(style), names[static_cast<std::size_t>(style)]);
        EXPECT_EQ(parseStyleWord(getStyleName(style)), style);
    }
    // Numbers outside 0 to 3 get the name of style 1, which is also what unknown words parse to.
    EXPECT_EQ(getStyleName(4), "Normal");
    EXPECT_EQ(getStyleName(-1), "Normal");
    EXPECT_EQ(parseStyleWord("FETT"), 2);
    // Upper and lower case do not matter, and the start of the full name is enough here. "grau" is
    // only the end of "Ausgegraut" and is not recognised.
    EXPECT_EQ(parseStyleWord("fett + GELB"), 3);
    EXPECT_EQ(parseStyleWord(""), 1);
    EXPECT_EQ(parseStyleWord("grau"), 1);
}

TEST(EventUnitWords, RepeatText)
{
    struct Case {
        DATE_UNIT unit;
        int interval;
        const char* text;
    };
    // Interval 1 needs its own wording, because "jeden", "jede" and "jedes" follow the gender of
    // the unit. Larger intervals use "alle", the number and the plural.
    const std::vector<Case> cases{
        {DATE_UNIT_ONCE, 1, "einmalig"},     {DATE_UNIT_DAY, 1, "jeden Tag"},      {DATE_UNIT_WEEK, 1, "jede Woche"},
        {DATE_UNIT_MONTH, 1, "jeden Monat"}, {DATE_UNIT_YEAR, 1, "jedes Jahr"},    {DATE_UNIT_DAY, 14, "alle 14 Tage"},
        {DATE_UNIT_WEEK, 3, "alle 3 Wochen"}, {DATE_UNIT_MONTH, 6, "alle 6 Monate"}, {DATE_UNIT_YEAR, 10, "alle 10 Jahre"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeSeriesDef(CDate(1, 1, 2025), c.unit, c.interval).getRepeatText(), c.text);
}

TEST(EventUnitWords, SeriesEndText)
{
    EventGlobalsGuard globals;
    // Set explicitly because it affects on which day a monthly occurrence falls; the guard above
    // puts the old value back.
    CfgVars::doPlaceMonthlySerEvtOnLastOfMon = true;
    const Event weekly = makeSeriesDef(CDate(6, 1, 2025), DATE_UNIT_WEEK, 1);  // a Monday
    EXPECT_EQ(weekly.getSeriesEndText(), "ohne Ende");
    EXPECT_EQ(withTimes(weekly, 5).getSeriesEndText(), "5 Mal insgesamt");
    // The Mondays run 27 January, 3 February, so no occurrence falls on 2 February and the text
    // adds "(maximal)". On 27 January one does, and the addition is dropped.
    EXPECT_EQ(withUntil(weekly, CDate(2, 2, 2025)).getSeriesEndText(), "bis 02.02.2025 (maximal)");
    EXPECT_EQ(withUntil(weekly, CDate(27, 1, 2025)).getSeriesEndText(), "bis 27.01.2025");
    // A monthly occurrence placed on the month's last day falls on the until date.
    const Event monthly = makeSeriesDef(CDate(31, 8, 2024), DATE_UNIT_MONTH, 3);
    // Every third month from 31 August 2024 reaches November 2025 after 15 months. November has no
    // 31st, so the occurrence falls on the 30th and matches the until date exactly.
    EXPECT_EQ(withUntil(monthly, CDate(30, 11, 2025)).getSeriesEndText(), "bis 30.11.2025");

    Event birthday = makeSeriesDef(CDate(2, 6, 1950), DATE_UNIT_YEAR, 1);
    birthday.makeBirthdaySeries();
    // The day of birth is the first occurrence, so 80 occurrences end with the 79th birthday.
    EXPECT_EQ(withTimes(birthday, 80).getSeriesEndText(), "bis einschl. 79. Geb.");
    // For a birthday the until date is shown as the day of death, even though no occurrence falls
    // on it.
    EXPECT_EQ(withUntil(birthday, CDate(1, 3, 2020)).getSeriesEndText(), "bis 01.03.2020 (Todestag)");

    Event unknown = weekly;
    unknown.repType = INVALID_REPTYPE;
    EXPECT_EQ(unknown.getSeriesEndText(), "Ende unbekannt");
}
