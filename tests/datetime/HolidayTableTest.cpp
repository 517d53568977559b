/*
 * Checks the table of German holidays, which is built for one year and looked up by day of the
 * year, together with the questions and state texts that rest on it. Easter is compared with a
 * second algorithm first, because the movable holidays depend on it; then whole years and single
 * collisions are compared row by row. The selected state is a global setting that a build turns
 * into a mask and group flags, so tests set the state before they build. Names are compared with
 * the numbered texts of the text store. Tests that change the state, the current document or the
 * display period put the old values back.
 */
#include "datetime/HolidayTable.h"

#include "common/DatePrinting.h"
#include "datetime/HolidayDates.h"
#include "datetime/HolidayRegions.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/DocHolidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* storeText(int i_num)
{
    return theStringMgr().getStr(i_num);
}

// Sets the state setting for one test and restores it after.
class RegionOverride {
public:
    // Changes the setting alone. The mask and the group flags follow when the test calls
    // buildForYear, so the override has to come before the build.
    explicit RegionOverride(int i_region) : saved(CfgVars::region) { CfgVars::region = i_region; }
    ~RegionOverride()
    {
        // The setting has to be restored before the two refreshes, which bring the globals derived
        // from it back in line.
        CfgVars::region = saved;
        refreshSelRegionMask();
        refreshSelRegionGroupFlags();
    }
    RegionOverride(const RegionOverride&) = delete;
    RegionOverride& operator=(const RegionOverride&) = delete;

private:
    int saved;
};

int indexOf(int i_day, int i_month, int i_year)
{
    // The table index is the day of the year, starting at 1 for 1 January. From March on it
    // depends on the year: 31 March is 91 in 2024 and 90 in 2025.
    return CDate(i_day, i_month, i_year).getDayOfYear();
}

// Easter Sunday by the anonymous Gregorian algorithm (Meeus, Jones, Butcher), which shares no
// step with Gauss's rule.
CDate anonymousGregorianEaster(int i_year)
{
    // For 2024: a = 10, b = 20, c = 24, d = 5, e = 0, f = 1, g = 6, h = 4, i = 6, k = 0, l = 5, m
    // = 0. The sum h + l - 7 * m + 114 is 123, which gives month 3 and day 30 + 1 = 31, so 31
    // March.
    const int a = i_year % 19;
    const int b = i_year / 100;
    const int c = i_year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return {day, month, i_year};
}

// State n has bit n - 1 in a mask. This value has the top bit alone, which belongs to no state,
// while all has every bit set.
constexpr int notLegal = static_cast<int>(0x80000000u);
constexpr int all = -1;

// legalKind is 0 for a day that is legal everywhere, 1 for one legal in the states of regionMask,
// and 2 for one that is legal nowhere. isWorkFree does not follow from it: in 2024 Epiphany and
// Easter Sunday are both kind 1, but only Easter Sunday is work-free.
struct HolidayRow {
    int day;
    int month;
    int holidayId;
    int textNum;
    int legalKind;
    int regionMask;
    bool isWorkFree;
};

}  // namespace

TEST(HolidayTable, EasterAgreesWithIndependentAlgorithmForEveryYear)
{
    for (int year = 1601; year <= 9999; ++year) {
        const CDate easter = getEasterSunday(year);
        // ASSERT stops at the first wrong year instead of reporting thousands of them.
        ASSERT_EQ(easter, anonymousGregorianEaster(year)) << year;
        ASSERT_EQ(easter.getWeekday(), 7) << year;
        ASSERT_EQ(getEasterDayOfYear(year), easter.getDayOfYear()) << year;
    }
}

TEST(HolidayTable, EasterStaysInsideTheYearForAnyYear)
{
    // In C++ the remainder of a negative number is negative or zero, so years below zero would
    // push Easter out of place unless the calculation allows for it. The two large values come
    // close to or reach the limits of int.
    for (const int year : {0, -1, -19, -400, -2147483647, 2147483647}) {
        const int easter = getEasterDayOfYear(year);
        // 22 March in a common year is day 31 + 28 + 22 = 81. The latest Easter, 25 April, is day
        // 116 in a leap year, so the upper bound leaves one day to spare.
        EXPECT_GE(easter, 81) << year;
        EXPECT_LE(easter, 117) << year;
    }
    HolidayTable table;
    table.buildForYear(-5);  // must not write outside the table
    EXPECT_TRUE(table.isHoliday(1));
}

// Every holiday of 2024, a leap year in which Ash Wednesday falls on Valentine's Day.
TEST(HolidayTable, Year2024HasExactlyTheseHolidays)
{
    // With Easter on 31 March, Ascension Day falls 39 days later on 9 May, Pentecost Sunday 49
    // days later on 19 May and Corpus Christi 60 days later on 30 May. Its mask 0x0E43 has bits 0,
    // 1, 6, 9, 10 and 11, so states 1, 2, 7, 10, 11 and 12. All Saints' Day has the id 0, so an id
    // of 0 does not mean that there is no holiday.
    const std::vector<HolidayRow> expected{
        {1, 1, 1, 648, 0, all, true},
        {6, 1, 2, 649, 1, 0x2003, false},
        {12, 2, 4, 661, 2, notLegal, false},
        {13, 2, 6, 665, 2, notLegal, false},
        {14, 2, 8, 668, 2, notLegal, false},
        {8, 3, 10, 663, 1, 0x0084, false},
        {29, 3, 11, 654, 0, all, true},
        {31, 3, 12, 652, 1, 0x0008, true},
        {1, 4, 13, 653, 0, all, true},
        {1, 5, 14, 651, 0, all, true},
        {9, 5, 16, 658, 0, all, true},
        {12, 5, 15, 669, 2, notLegal, false},
        {19, 5, 18, 655, 1, 0x0008, true},
        {20, 5, 20, 657, 0, all, true},
        {30, 5, 21, 660, 1, 0x0E43, false},
        {15, 8, 22, 670, 1, 0x0802, false},
        {20, 9, 25, 693, 1, 0x8000, false},
        {3, 10, 23, 671, 0, all, true},
        {31, 10, 24, 672, 1, 0xF1B8, false},
        {1, 11, 0, 673, 1, 0x0E03, false},
        {20, 11, 26, 679, 1, 0x1000, true},
        {1, 12, 27, 678, 2, notLegal, true},
        {8, 12, 28, 680, 2, notLegal, true},
        {15, 12, 29, 681, 2, notLegal, true},
        {22, 12, 30, 682, 2, notLegal, true},
        {24, 12, 32, 674, 2, notLegal, false},
        {25, 12, 33, 675, 0, all, true},
        {26, 12, 34, 676, 0, all, true},
        {31, 12, 35, 677, 2, notLegal, false},
    };
    HolidayTable table;
    table.buildForYear(2024);
    EXPECT_EQ(table.getYear(), 2024);

    std::vector<bool> isExpected(368, false);
    for (const HolidayRow& row : expected) {
        const int i = indexOf(row.day, row.month, 2024);
        isExpected[i] = true;
        const HolidayDayEntry& day = table.getDay(i);
        SCOPED_TRACE(showDate(CDate(row.day, row.month, 2024)));
        EXPECT_TRUE(day.isHoliday);
        EXPECT_EQ(day.holidayId, row.holidayId);
        EXPECT_EQ(day.name, storeText(row.textNum));
        EXPECT_EQ(day.legalKind, row.legalKind);
        EXPECT_EQ(day.regionMask, row.regionMask);
        EXPECT_EQ(day.isWorkFree, row.isWorkFree);
    }
    // Looks at every other index as well, including 0 and 367, which no day of a year uses, so a
    // stray entry is found.
    for (int i = 0; i < 368; ++i) {
        if (!isExpected[i]) {
            EXPECT_FALSE(table.isHoliday(i)) << "day index " << i;
        }
    }

    // The combined name on Valentine's Day keeps the length of the plain Ash Wednesday name.
    EXPECT_EQ(table.getDay(45).nameLen, static_cast<int>(std::strlen(storeText(667))));
    EXPECT_EQ(table.getDay(1).nameLen, static_cast<int>(std::strlen(storeText(648))));
    // EXPECT_EQ on two C strings compares addresses, so altName has to point at the store's own
    // text. The empty one below is compared by content.
    EXPECT_EQ(table.getDay(indexOf(8, 3, 2024)).altName, storeText(664));
    EXPECT_STREQ(table.getDay(1).altName, "");
    EXPECT_EQ(table.getDay(indexOf(30, 5, 2024)).note, std::string(storeText(695)));
    EXPECT_EQ(table.getDay(indexOf(15, 8, 2024)).note,
              "In Bayern nur in den meisten Gemeinden (mit überwiegend kathol. Bevölkerung)"_w1252);
    EXPECT_EQ(table.getDay(1).note, "");
}

// Days where holidays meet, and the holidays that came or changed in a given year.
TEST(HolidayTable, CollisionsAndYearLimits)
{
    struct Case {
        int day;
        int month;
        int year;
        int holidayId;  // -1: no holiday
        int textNum;
        int legalKind;
        int regionMask;
        bool isWorkFree;
    };
    // The masks show how a holiday spread: 0x0004 is Berlin, and 0x0084 adds
    // Mecklenburg-Vorpommern from 2023. Reformation Day goes from 0xB088, states 4, 8, 13, 14 and
    // 16, to 0xF1B8, which adds 5, 6, 9 and 15.
    const Case cases[] = {
        // Ascension Day on Labour Day.
        {1, 5, 2008, 17, 659, 0, all, true},
        // Mother's Day on Pentecost Sunday keeps Pentecost Sunday's legal status.
        {11, 5, 2008, 19, 656, 1, 0x0008, true},
        {13, 5, 2035, 19, 656, 1, 0x0008, true},
        {14, 5, 2023, 15, 669, 2, notLegal, false},
        // Fourth Sunday of Advent on Christmas Eve.
        {24, 12, 2017, 31, 683, 2, notLegal, true},
        {24, 12, 2023, 31, 683, 2, notLegal, true},
        {17, 12, 2023, 29, 681, 2, notLegal, true},
        // Carnival days on Valentine's Day.
        {14, 2, 2040, 6, 666, 2, notLegal, false},
        {14, 2, 2056, 4, 662, 2, notLegal, false},
        {14, 2, 2025, 3, 650, 2, notLegal, false},
        // Women's Day on Carnival Monday replaces it.
        {8, 3, 2038, 10, 663, 1, 0x0084, false},
        {8, 3, 2018, -1, 0, 0, 0, false},
        {8, 3, 2019, 10, 663, 1, 0x0004, false},
        {8, 3, 2022, 10, 663, 1, 0x0004, false},
        {8, 3, 2023, 10, 663, 1, 0x0084, false},
        // Day of German Unity from 1990.
        {3, 10, 1989, -1, 0, 0, 0, false},
        {3, 10, 1990, 23, 671, 0, all, true},
        // Reformation Day: nowhere before the unification, the anniversary year everywhere.
        {31, 10, 1989, 24, 672, 1, 0, false},
        {31, 10, 1990, 24, 672, 1, 0xB088, false},
        {31, 10, 2016, 24, 672, 1, 0xB088, false},
        {31, 10, 2017, 24, 672, 0, all, true},
        {31, 10, 2018, 24, 672, 1, 0xF1B8, false},
        // Weltkindertag in Thüringen from 2019.
        {20, 9, 2018, -1, 0, 0, 0, false},
        {20, 9, 2019, 25, 693, 1, 0x8000, false},
        {20, 9, 2024, 25, 693, 1, 0x8000, false},
    };
    HolidayTable table;
    for (const Case& c : cases) {
        SCOPED_TRACE(showDate(CDate(c.day, c.month, c.year)));
        // One table serves all cases, so a rebuild has to clear what the year before left behind.
        // 8 March is a holiday in 2038 and must be gone when 2018 follows.
        table.ensureYear(c.year);
        const HolidayDayEntry& day = table.getDay(indexOf(c.day, c.month, c.year));
        if (c.holidayId < 0) {
            EXPECT_FALSE(day.isHoliday);
            continue;
        }
        EXPECT_TRUE(day.isHoliday);
        EXPECT_EQ(day.holidayId, c.holidayId);
        EXPECT_EQ(day.name, storeText(c.textNum));
        // A carnival day on Valentine's Day keeps the length of its plain name.
        const bool isCarnivalOnValentine = c.day == 14 && c.month == 2 && c.holidayId != 3;
        // In these texts the plain name stands just before the combined one: 666 is measured by
        // 665 and 662 by 661. Valentine's Day on its own, id 3, uses its own length.
        const int lengthTextNum = isCarnivalOnValentine ? c.textNum - 1 : c.textNum;
        EXPECT_EQ(day.nameLen, static_cast<int>(std::strlen(storeText(lengthTextNum))));
        EXPECT_EQ(day.legalKind, c.legalKind);
        EXPECT_EQ(day.regionMask, c.regionMask);
        EXPECT_EQ(day.isWorkFree, c.isWorkFree);
    }
}

TEST(HolidayTable, MothersDayOnPentecostIsLegalOnlyWherePentecostSundayIs)
{
    HolidayTable table;
    for (int region = 0; region <= 17; ++region) {
        RegionOverride regionOverride(region);
        table.buildForYear(2008);
        // The mask 0x0008 belongs to state 4, Brandenburg. Neither 0, no state selected, nor 17,
        // outside Germany, may count as a match.
        EXPECT_EQ(table.isLegalHolidayInSelRegion(indexOf(11, 5, 2008)), region == 4) << region;
    }
}

// The legal holidays of 2024 in every state.
TEST(HolidayTable, LegalHolidaysOfEveryStateIn2024)
{
    const std::vector<std::string> nationwide{"1.1", "29.3", "1.4", "1.5", "9.5", "20.5", "3.10", "25.12", "26.12"};
    // The position in this list is the state number. Row 0 matters most: with no state selected
    // the mask is -1 and would match every regional holiday, yet only the nationwide ones may
    // count as legal.
    const std::vector<std::vector<std::string>> extraOfState{
        {},                                 // 0: no state selected
        {"6.1", "30.5", "1.11"},            // Baden-Württemberg
        {"6.1", "30.5", "15.8", "1.11"},    // Bayern
        {"8.3"},                            // Berlin
        {"31.3", "19.5", "31.10"},          // Brandenburg
        {"31.10"},                          // Bremen
        {"31.10"},                          // Hamburg
        {"30.5"},                           // Hessen
        {"8.3", "31.10"},                   // Mecklenburg-Vorpommern
        {"31.10"},                          // Niedersachsen
        {"30.5", "1.11"},                   // Nordrhein-Westfalen
        {"30.5", "1.11"},                   // Rheinland-Pfalz
        {"30.5", "15.8", "1.11"},           // Saarland
        {"31.10", "20.11"},                 // Sachsen
        {"6.1", "31.10"},                   // Sachsen-Anhalt
        {"31.10"},                          // Schleswig-Holstein
        {"20.9", "31.10"},                  // Thüringen
        {},                                 // 17: outside Germany
    };
    HolidayTable table;
    for (int region = 0; region <= 17; ++region) {
        RegionOverride regionOverride(region);
        table.buildForYear(2024);
        std::vector<std::string> legal;
        // Runs until the date leaves the year, so the leap day and 31 December are included.
        for (CDate date(1, 1, 2024); date.getYear() == 2024; date = date.getNextDay()) {
            if (table.isLegalHolidayInSelRegion(date.getDayOfYear()))
                legal.push_back(std::to_string(date.getDay()) + "." + std::to_string(date.getMonth()));
        }
        std::vector<std::string> expected = nationwide;
        expected.insert(expected.end(), extraOfState[region].begin(), extraOfState[region].end());
        // Both lists are sorted as text, which puts "1.11" before "1.4". The order is not that of
        // the calendar, but it is the same on both sides.
        std::sort(expected.begin(), expected.end());
        std::sort(legal.begin(), legal.end());
        EXPECT_EQ(legal, expected) << "state " << region;
    }
}

TEST(HolidayTable, StateGlobalsFollowTheBuild)
{
    HolidayTable table;
    struct Case {
        int region;
        int mask;
        bool west;
        bool east;
        bool none;
    };
    // The mask is 1 shifted left by the state number less one: state 16 gives 0x8000. State 17
    // gets a bit of its own but is neither west nor east, and is not the same as no selection.
    for (const Case& c : {Case{0, -1, false, false, true}, Case{3, 0x0004, true, false, false},
                          Case{4, 0x0008, false, true, false}, Case{16, 0x8000, false, true, false},
                          Case{15, 0x4000, true, false, false}, Case{17, 0x10000, false, false, false}}) {
        RegionOverride regionOverride(c.region);
        table.buildForYear(1995);
        EXPECT_EQ(selRegionMask, c.mask) << c.region;
        EXPECT_EQ(selRegionIsFormerWest, c.west) << c.region;
        EXPECT_EQ(selRegionIsFormerEast, c.east) << c.region;
        EXPECT_EQ(noRegionSelected, c.none) << c.region;
        EXPECT_EQ(isFormerWestRegion(), c.west) << c.region;
        EXPECT_EQ(isFormerEastRegion(), c.east) << c.region;
        EXPECT_EQ(isNoRegionSelected(), c.none) << c.region;
    }
}

TEST(HolidayTable, CorpusChristiNoteFromNinetyOneAndResetByRebuild)
{
    HolidayTable table;
    // Corpus Christi has the same index in 2001 and 1990. Building 2001 first leaves a note in
    // that entry, so the empty note expected for 1990 proves that the build clears it.
    table.buildForYear(2001);  // Easter on 15 April, as in 1990
    const int corpusChristi = indexOf(14, 6, 2001);
    EXPECT_EQ(table.getDay(corpusChristi).note, std::string(storeText(695)));
    table.buildForYear(1990);
    ASSERT_EQ(table.getDay(corpusChristi).holidayId, 21);
    EXPECT_EQ(table.getDay(corpusChristi).note, "");
    table.buildForYear(1991);
    EXPECT_EQ(table.getDay(indexOf(30, 5, 1991)).note, std::string(storeText(695)));
}

TEST(HolidayTable, EnsureYearRebuildsOnlyForAnotherYear)
{
    HolidayTable table;
    EXPECT_EQ(table.getYear(), 0);
    EXPECT_FALSE(table.isHoliday(1));
    table.ensureYear(2024);
    // Serves as a marker: it survives a call for the same year, and a rebuild sets it back to 2.
    table.getDay(1).listForm = 4;
    table.ensureYear(2024);
    EXPECT_EQ(table.getDay(1).listForm, 4);
    table.ensureYear(2025);
    EXPECT_EQ(table.getDay(1).listForm, 2);
    // Callers have to bring the table to the right year first. After February the same date has
    // another index in a leap year than in a common one.
    EXPECT_TRUE(table.isHolidayOnDate(CDate(6, 1, 1999)));  // the year of the date is not looked at

    // Setting the year back to 0 makes the next ensureYear for a real year build the table again.
    table.resetDays();
    EXPECT_EQ(table.getYear(), 0);
    EXPECT_FALSE(table.isHoliday(1));
    EXPECT_EQ(table.getDay(1).regionMask, notLegal);
}

TEST(HolidayTable, ColoursByLegalKind)
{
    HolidayTable table;
    table.buildForYear(2024);
    constexpr std::uint32_t fallback = 0x123456;
    EXPECT_EQ(table.getHolidayColour(1, fallback), 0x008000u);
    EXPECT_EQ(table.getHolidayColour(6, fallback), 0x00C020u);
    EXPECT_EQ(table.getHolidayColour(45, fallback), 0x00C020u);
    // Callers that want holidays coloured and nothing else have to ask isHoliday first.
    EXPECT_EQ(table.getHolidayColour(2, fallback), 0x00C020u);  // an ordinary day is "not legal"
    // 7 is none of the three kinds, which is the way to reach the fallback colour.
    table.getDay(2).legalKind = 7;
    EXPECT_EQ(table.getHolidayColour(2, fallback), fallback);
}

TEST(HolidayTable, FixedDateHolidays)
{
    // These questions take no year and no state. Epiphany counts as legal here although the table
    // has it in three states only.
    for (const auto& [day, month] : {std::pair{1, 1}, {6, 1}, {1, 5}, {3, 10}, {25, 12}, {26, 12}}) {
        EXPECT_TRUE(isFixedDateLegalHoliday(day, month)) << day << "." << month;
        EXPECT_TRUE(isFixedDateHoliday(day, month)) << day << "." << month;
    }
    for (const auto& [day, month] : {std::pair{1, 11}, {24, 12}, {31, 12}}) {
        EXPECT_FALSE(isFixedDateLegalHoliday(day, month)) << day << "." << month;
        EXPECT_TRUE(isFixedDateHoliday(day, month)) << day << "." << month;
    }
    // Regional days such as 31 October get a no here even though the table lists them. 1 June
    // guards against swapping day and month, since 6 January is a holiday.
    for (const auto& [day, month] : {std::pair{15, 8}, {8, 3}, {31, 10}, {2, 1}, {1, 6}}) {
        EXPECT_FALSE(isFixedDateHoliday(day, month)) << day << "." << month;
    }
}

TEST(HolidayTable, DocumentDayQuestions)
{
    DocBase* const saved = curDocBase;
    // Without a current document each question has to answer no or give an empty text.
    curDocBase = nullptr;
    EXPECT_FALSE(isDocDayHoliday(1, 2024));
    EXPECT_FALSE(isDocDayLegalHoliday(1));
    EXPECT_EQ(getDocDayHolidayName(1), "");

    RegionOverride regionOverride(0);
    DocBase doc;
    curDocBase = &doc;
    // This question takes a year and brings the document's table to it. The two questions below
    // take none and use the table as it stands, so this call has to come first.
    EXPECT_TRUE(isDocDayHoliday(indexOf(31, 3, 2024), 2024));
    EXPECT_EQ(doc.getHolidayTable().getYear(), 2024);
    EXPECT_FALSE(isDocDayLegalHoliday(indexOf(31, 3, 2024)));  // Easter Sunday: Brandenburg only
    EXPECT_TRUE(isDocDayLegalHoliday(indexOf(1, 4, 2024)));
    EXPECT_EQ(getDocDayHolidayName(indexOf(1, 4, 2024)), storeText(653));
    // The same index 91 is 1 April in 2025. The call also moves the document's table to that year.
    EXPECT_FALSE(isDocDayHoliday(indexOf(31, 3, 2024), 2025));
    EXPECT_EQ(doc.getHolidayTable().getYear(), 2025);
    curDocBase = saved;
}

TEST(HolidayTable, StateListTexts)
{
    HolidayTable table;
    table.buildForYear(2024);
    // setDisplayPeriod changes these globals, so they are kept here and put back once the lists
    // have been checked.
    const CDate savedStart = displayPeriodStart;
    const CDate savedEnd = displayPeriodEnd;
    DocBase doc;
    doc.setDisplayPeriod(CDate(1, 1, 2024), CDate(31, 12, 2024));

    const int epiphany = 6;
    // The second argument picks the states where the day is legal with 1, or those where it is not
    // with 2; 3 gives nothing. The third picks full names with 2, short names with 3 and
    // abbreviations with 4, and 9 acts like 4.
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 2), "Baden-Württemberg, Bayern, Sachsen-Anhalt"_w1252);
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 3), "Baden-Württ. Bayern Sachs.-Anh."_w1252);
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 4), "BW BY ST");
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 9), "BW BY ST");
    EXPECT_EQ(table.buildRegionListStr(epiphany, 2, 2),
              "Berlin, Brandenburg, Bremen, Hamburg, Hessen, Mecklenburg-Vorpommern, Niedersachsen, "
              "Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, Sachsen, Schleswig-Holstein, Thüringen"_w1252);
    EXPECT_EQ(table.buildRegionListStr(epiphany, 3, 2), "");
    EXPECT_EQ(table.buildRegionListStr(1, 2, 2), "");  // legal everywhere
    EXPECT_EQ(table.buildRegionListStr(indexOf(31, 10, 2024), 1, 4), "BB HB HH MV NI SN ST SH TH");
    // Christmas Eve is legal nowhere, so the first list is empty and the second has all sixteen
    // states.
    EXPECT_EQ(table.buildRegionListStr(indexOf(24, 12, 2024), 1, 4), "");
    EXPECT_EQ(table.buildRegionListStr(indexOf(24, 12, 2024), 2, 4),
              "BW BY BE BB HB HH HE MV NI NW RP SL SN ST SH TH");

    // Form 1 follows the day's list form.
    HolidayDayEntry& day = table.getDay(epiphany);
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 1), "Baden-Württemberg, Bayern, Sachsen-Anhalt"_w1252);
    day.listForm = 3;
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 1), "Baden-Württ. Bayern Sachs.-Anh."_w1252);
    day.listForm = 4;
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 1), "BW BY ST");

    // Until the end of 1990 the eastern states are not listed.
    doc.setDisplayPeriod(CDate(1, 1, 1990), CDate(31, 12, 1990));
    EXPECT_EQ(table.buildRegionListStr(epiphany, 2, 2),
              "Berlin, Bremen, Hamburg, Hessen, Niedersachsen, Nordrhein-Westfalen, Rheinland-Pfalz, Saarland, "
              "Schleswig-Holstein");
    EXPECT_EQ(table.buildRegionListStr(epiphany, 1, 4), "BW BY");
    doc.setDisplayPeriod(savedStart, savedEnd);

    EXPECT_EQ(table.getLabelStr(2), "GESETZL. FT in ");
    EXPECT_EQ(table.getLabelStr(3), "GES. FT in ");
    EXPECT_EQ(table.getLabelStr(4), "GES. FT in ");
    // A form without a label of its own gets the long wording.
    EXPECT_EQ(table.getLabelStr(0), "GESETZL. FT in ");
    EXPECT_EQ(table.getOnlyInLabelStr(2), "GESETZL. FT nur in ");
    EXPECT_EQ(table.getOnlyInLabelStr(3), "GES. FT nur in ");
    EXPECT_EQ(table.getOnlyInLabelStr(4), "GES. FT nur in ");
}

TEST(HolidayTable, StateNamesFromTheTextStore)
{
    const HolidayTable table;
    EXPECT_EQ(regionNameStrs[0], "Kein Bundesland ausgewählt"_w1252);
    EXPECT_EQ(regionNameStrs[16], "Thüringen"_w1252);
    EXPECT_EQ(regionNameStrs[17], "Anderes Land (nicht Deutschland)");
    EXPECT_EQ(regionShortNameStrs[8], "Meckl.-Vorp.");
    EXPECT_EQ(regionAbbrevStrs[10], "NW");
    // The three sets of names lie in the text store one after another, 18 each in the order of the
    // state numbers: 714 to 731, 732 to 749 and 750 to 767. A text inserted among them would shift
    // all that follow.
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(regionNameStrs[i], storeText(714 + i)) << i;
        EXPECT_EQ(regionShortNameStrs[i], storeText(732 + i)) << i;
        EXPECT_EQ(regionAbbrevStrs[i], storeText(750 + i)) << i;
    }

    EXPECT_EQ(getRegionNumOfName(storeText(714)), 0);
    EXPECT_EQ(getRegionNumOfName(storeText(722)), 8);
    EXPECT_EQ(getRegionNumOfName("Bayern"), 2);
    EXPECT_EQ(getRegionNumOfName(std::string("Baden-Württemberg"_w1252)), 1);
    // The name has to match exactly, including case. An unknown name gives 0, the same as no state
    // selected, so callers cannot tell the two apart.
    EXPECT_EQ(getRegionNumOfName("bayern"), 0);
    EXPECT_EQ(getRegionNumOfName("Bayer"), 0);
    // Text 731 is the name of number 17, but the lookup answers 0, so that number cannot be got
    // back from its name.
    EXPECT_EQ(getRegionNumOfName(storeText(731)), 0);
}
