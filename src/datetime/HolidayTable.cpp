/*
 * Builds the holidays of one year into an array indexed by day of the year and answers questions
 * about single days from it. ensureYear rebuilds only when the year changes; buildForYear clears
 * the entries, runs the add steps in a fixed order and then refreshes the region globals. Names
 * come from a text cache that the first table fills for all later ones. The queries take a bare
 * day index and do not know which year it was meant for, so ensureYear has to run for that year
 * first.
 */
#include "datetime/HolidayTable.h"

#include "datetime/DisplayPeriod.h"
#include "datetime/HolidayDates.h"
#include "foundation/Cp1252.h"
#include "foundation/textstore/StringMgr.h"

#include <cstring>

// Fetched again by each HolidayTable constructor and copied into the Corpus Christi entry when a
// year is built.
std::string corpusChristiNoteStr;

namespace {

constexpr int firstNameTextNum = 648;
constexpr int lastNameTextNum = 683;
constexpr int numNameTexts = lastNameTextNum - firstNameTextNum + 1;

// The holiday names are fetched once per run and shared by every table.
struct HolidayNameTexts {
    bool isLoaded = false;
    // These are borrowed pointers into the text store, not copies; they must stay valid for as
    // long as any table shows a name.
    std::array<const char*, numNameTexts> texts{};
    std::array<int, numNameTexts> lengths{};
};

HolidayNameTexts holidayNameTexts;

// The name of the Weltkindertag stands apart from the other holiday names in the text store.
constexpr int childrensDayTextNum = 693;
const char* childrensDayName = "";

const char* nameText(int i_textNum)
{
    // 693 lies outside 648..683 and would index past the 36 cached texts, so it is answered before
    // the subtraction. nameTextLen needs the same exception.
    if (i_textNum == childrensDayTextNum)
        return childrensDayName;
    return holidayNameTexts.texts[i_textNum - firstNameTextNum];
}

int nameTextLen(int i_textNum)
{
    if (i_textNum == childrensDayTextNum)
        return static_cast<int>(std::strlen(childrensDayName));
    return holidayNameTexts.lengths[i_textNum - firstNameTextNum];
}

void loadSharedTexts()
{
    for (int n = firstNameTextNum; n <= lastNameTextNum; ++n) {
        const char* text = theStringMgr().getStr(n);
        holidayNameTexts.texts[n - firstNameTextNum] = text;
        holidayNameTexts.lengths[n - firstNameTextNum] = static_cast<int>(std::strlen(text));
    }
    childrensDayName = theStringMgr().getStr(childrensDayTextNum);
    // Three blocks of 18 texts with the same inner order: state 3 has its full name at 717, its
    // short name at 735 and its abbreviation at 753.
    for (int i = 0; i < 18; ++i) {
        regionNameStrs[i] = theStringMgr().getStr(714 + i);
        regionShortNameStrs[i] = theStringMgr().getStr(732 + i);
        regionAbbrevStrs[i] = theStringMgr().getStr(750 + i);
    }
    // Set last, so a load that is broken off by an exception is repeated by the next table.
    holidayNameTexts.isLoaded = true;
}

int dayIndex(int i_day, int i_month, int i_year)
{
    // The index counts from 1 and shifts with leap years: 1 March is 60 in 2023 and 61 in 2024.
    return CDate(i_day, i_month, i_year).getDayOfYear();
}

// The first Sunday on or after the date (weekday 7 = Sunday).
int firstSundayIndexFrom(int i_day, int i_month, int i_year)
{
    constexpr int sunday = 7;
    // 8 May 2024 is a Wednesday (3), so 4 days are added and the result is 12 May; a date that is
    // itself a Sunday adds 0.
    return dayIndex(i_day, i_month, i_year) + (sunday - getWeekdayOf(i_day, i_month, i_year)) % 7;
}

// 31 days of January and 14 of February; the date lies before 29 February, so leap years do not
// move it.
constexpr int valentinesDayIndex = 45;

// Holiday ids, as the readers of the table know them.
enum HolidayId {
    NEW_YEAR_HID = 1,
    EPIPHANY_HID = 2,
    VALENTINE_HID = 3,
    CARNIVAL_MONDAY_HID = 4,
    SHROVE_TUESDAY_HID = 6,
    ASH_WEDNESDAY_HID = 8,
    WOMENS_DAY_HID = 10,
    GOOD_FRIDAY_HID = 11,
    EASTER_SUNDAY_HID = 12,
    EASTER_MONDAY_HID = 13,
    LABOUR_DAY_HID = 14,
    MOTHERS_DAY_HID = 15,
    ASCENSION_HID = 16,
    ASCENSION_ON_LABOUR_DAY_HID = 17,
    PENTECOST_SUNDAY_HID = 18,
    MOTHERS_DAY_ON_PENTECOST_HID = 19,
    PENTECOST_MONDAY_HID = 20,
    CORPUS_CHRISTI_HID = 21,
    ASSUMPTION_HID = 22,
    GERMAN_UNITY_HID = 23,
    REFORMATION_HID = 24,
    CHILDRENS_DAY_HID = 25,
    REPENTANCE_HID = 26,
    ADVENT1_HID = 27,
    ADVENT2_HID = 28,
    ADVENT3_HID = 29,
    ADVENT4_HID = 30,
    ADVENT4_ON_CHRISTMAS_EVE_HID = 31,
    CHRISTMAS_EVE_HID = 32,
    CHRISTMAS_DAY_HID = 33,
    SECOND_CHRISTMAS_DAY_HID = 34,
    NEW_YEARS_EVE_HID = 35,
};

// States of the regional legal holidays (bit n-1 for state n).
constexpr int epiphanyRegions = 0x2003;           // 1, 2, 14
constexpr int brandenburgRegion = 0x0008;         // 4
constexpr int corpusChristiRegions = 0x0E43;      // 1, 2, 7, 10, 11, 12
constexpr int berlinRegion = 0x0004;              // 3
constexpr int berlinMecklenburgRegions = 0x0084;  // 3, 8
constexpr int assumptionRegions = 0x0802;         // 2, 12
constexpr int thuringiaRegion = 0x8000;           // 16
constexpr int reformationRegions2018 = 0xF1B8;    // 4, 5, 6, 8, 9, 13, 14, 15, 16
constexpr int allSaintsRegions = 0x0E03;          // 1, 2, 10, 11, 12
constexpr int saxonyRegion = 0x1000;              // 13

// Reformation Day: legal nowhere before the unification, then in the eastern states, and from
// 2018 in the northern ones too (2017, the anniversary year, is handled apart).
int reformationRegionsOf(int i_year)
{
    // The newest rule is tested first, so the second test covers 1990 to 2017.
    if (i_year >= 2018)
        return reformationRegions2018;
    if (i_year >= 1990)
        return formerEastRegionsMask;
    return 0;
}

constexpr bool workFree = true;
constexpr bool notWorkFree = false;

}  // namespace

HolidayTable::HolidayTable()
{
    // Sets year to 0, the mark for a table without a built year, so the first ensureYear with a
    // real year builds it.
    resetDays();
    refreshSelRegionMask();
    if (!holidayNameTexts.isLoaded)
        loadSharedTexts();
    corpusChristiNoteStr = theStringMgr().getStr(695);
}

void HolidayTable::resetDays()
{
    // Cleared before the entries, so that a half-filled table never passes for a finished year.
    year = 0;
    for (HolidayDayEntry& day : days)
        day = HolidayDayEntry{};
}

// Replaces id, name and legal status of a day but leaves note and altName alone. Callers that want
// those set them afterwards, and they survive if a later holiday takes the day. The index is not
// checked.
void HolidayTable::setDay(int i_dayOfYear, int i_holidayId, int i_textNum, int i_legalKind, int i_regionMask,
                          bool i_isWorkFree)
{
    days[i_dayOfYear].holidayId = i_holidayId;
    setDayName(i_dayOfYear, i_textNum);
    setDayLegal(i_dayOfYear, i_legalKind, i_regionMask, i_isWorkFree);
}

void HolidayTable::setDayName(int i_dayOfYear, int i_textNum)
{
    HolidayDayEntry& day = days[i_dayOfYear];
    day.isHoliday = true;
    day.name = nameText(i_textNum);
    // The length is stored beside the name and does not follow it; code that swaps only the name
    // keeps the old length.
    day.nameLen = nameTextLen(i_textNum);
}

void HolidayTable::setDayLegal(int i_dayOfYear, int i_legalKind, int i_regionMask, bool i_isWorkFree)
{
    HolidayDayEntry& day = days[i_dayOfYear];
    // 0 is a legal holiday everywhere, 1 only in the states of the mask, 2 nowhere. Work-free is
    // separate from this: Easter Sunday is of kind 1 and still work-free.
    day.legalKind = i_legalKind;
    day.regionMask = i_regionMask;
    day.isWorkFree = i_isWorkFree;
}

void HolidayTable::ensureYear(int i_year)
{
    // A repeated call for the same year does nothing at all, so a changed region setting is not
    // picked up here.
    if (i_year != year)
        buildForYear(i_year);
}

// The holidays are written in a fixed order: where two fall on one day, the later one replaces
// the earlier, unless it says otherwise.
void HolidayTable::buildForYear(int i_year)
{
    refreshSelRegionMask();
    resetDays();
    addFixedSpringHolidays(i_year);
    addEasterHolidays(i_year);
    addWomensAndMothersDay(i_year);
    addFixedAutumnHolidays(i_year);
    addAdventHolidays(i_year);
    // Set only after all add steps: if one of them throws, year is still 0 and the next ensureYear
    // builds again.
    year = i_year;
    refreshSelRegionGroupFlags();
}

void HolidayTable::addFixedSpringHolidays(int i_year)
{
    setDay(dayIndex(1, 1, i_year), NEW_YEAR_HID, 648, 0, allRegionsMask, workFree);
    setDay(dayIndex(6, 1, i_year), EPIPHANY_HID, 649, 1, epiphanyRegions, notWorkFree);
    setDay(valentinesDayIndex, VALENTINE_HID, 650, 2, noLegalHolidayMask, notWorkFree);
    setDay(dayIndex(1, 5, i_year), LABOUR_DAY_HID, 651, 0, allRegionsMask, workFree);
}

void HolidayTable::addEasterHolidays(int i_year)
{
    // All movable days are plain offsets from this index. In 2024 Easter is day 91 (31 March), so
    // Ascension is 130 (9 May), Pentecost Sunday 140 (19 May) and Corpus Christi 151 (30 May).
    const int easter = getEasterDayOfYear(i_year);
    setDay(easter, EASTER_SUNDAY_HID, 652, 1, brandenburgRegion, workFree);
    setDay(easter + 1, EASTER_MONDAY_HID, 653, 0, allRegionsMask, workFree);
    setDay(easter - 2, GOOD_FRIDAY_HID, 654, 0, allRegionsMask, workFree);

    const int ascension = easter + 39;
    // Happens when Easter falls on 23 March, as in 2008: 83 + 39 = 122, which is 1 May in a leap
    // year. The combined entry then replaces the Labour Day written by addFixedSpringHolidays,
    // which therefore has to run earlier.
    if (ascension == dayIndex(1, 5, i_year))
        setDay(ascension, ASCENSION_ON_LABOUR_DAY_HID, 659, 0, allRegionsMask, workFree);
    else
        setDay(ascension, ASCENSION_HID, 658, 0, allRegionsMask, workFree);
    setDay(easter + 49, PENTECOST_SUNDAY_HID, 655, 1, brandenburgRegion, workFree);
    setDay(easter + 50, PENTECOST_MONDAY_HID, 657, 0, allRegionsMask, workFree);
    setDay(easter + 60, CORPUS_CHRISTI_HID, 660, 1, corpusChristiRegions, notWorkFree);
    // Up to 1990 the note stays as resetDays left it.
    if (i_year >= 1991)
        days[easter + 60].note = corpusChristiNoteStr;

    // On Valentine's Day a carnival day shows the combined name but keeps the length of its own.
    const struct {
        int dayOfYear;
        int holidayId;
        int textNum;
    } carnivalDays[] = {
        {easter - 48, CARNIVAL_MONDAY_HID, 661},
        {easter - 47, SHROVE_TUESDAY_HID, 665},
        {easter - 46, ASH_WEDNESDAY_HID, 667},
    };
    for (const auto& carnivalDay : carnivalDays) {
        setDay(carnivalDay.dayOfYear, carnivalDay.holidayId, carnivalDay.textNum, 2, noLegalHolidayMask,
               notWorkFree);
        // In 2024 Ash Wednesday is 91 - 46 = 45: the entry carries the Ash Wednesday id, the name
        // from text 668 and the length of text 667. Each carnival name is followed directly by its
        // combined form in the text numbers.
        if (carnivalDay.dayOfYear == valentinesDayIndex)
            days[carnivalDay.dayOfYear].name = nameText(carnivalDay.textNum + 1);
    }
}

void HolidayTable::addWomensAndMothersDay(int i_year)
{
    if (i_year >= 2019) {
        const int womensDay = dayIndex(8, 3, i_year);
        setDay(womensDay, WOMENS_DAY_HID, 663, 1, i_year >= 2023 ? berlinMecklenburgRegions : berlinRegion,
               notWorkFree);
        // The second name goes in after setDay, which does not touch altName.
        days[womensDay].altName = nameText(664);
    }

    // Counting from the 8th gives the second Sunday of May, a date between 8 and 14 May.
    const int mothersDay = firstSundayIndexFrom(8, 5, i_year);
    // Recognised by the id that addEasterHolidays wrote, so that step has to come first. In 2008
    // Pentecost Sunday is 83 + 49 = 132, 11 May, and Mother's Day falls on the same date.
    if (days[mothersDay].holidayId == PENTECOST_SUNDAY_HID) {
        // Mother's Day on Pentecost Sunday takes the combined name; the day stays exactly as
        // legal (and work-free) as Pentecost Sunday, which is no nationwide legal holiday.
        days[mothersDay].holidayId = MOTHERS_DAY_ON_PENTECOST_HID;
        setDayName(mothersDay, 656);
    } else {
        setDay(mothersDay, MOTHERS_DAY_HID, 669, 2, noLegalHolidayMask, notWorkFree);
    }
}

void HolidayTable::addFixedAutumnHolidays(int i_year)
{
    const int assumption = dayIndex(15, 8, i_year);
    setDay(assumption, ASSUMPTION_HID, 670, 1, assumptionRegions, notWorkFree);
    days[assumption].note =
        std::string("In Bayern nur in den meisten Gemeinden (mit überwiegend kathol. Bevölkerung)"_w1252);

    // The Weltkindertag became a legal holiday in Thüringen in 2019.
    if (i_year >= 2019)
        setDay(dayIndex(20, 9, i_year), CHILDRENS_DAY_HID, childrensDayTextNum, 1, thuringiaRegion, notWorkFree);

    if (i_year >= 1990)
        setDay(dayIndex(3, 10, i_year), GERMAN_UNITY_HID, 671, 0, allRegionsMask, workFree);

    const int reformation = dayIndex(31, 10, i_year);
    // In this one year the day is legal and work-free in every state, so it gets kind 0 instead of
    // a state mask.
    if (i_year == 2017)
        setDay(reformation, REFORMATION_HID, 672, 0, allRegionsMask, workFree);
    else
        setDay(reformation, REFORMATION_HID, 672, 1, reformationRegionsOf(i_year), notWorkFree);

    // All Saints' Day has no id of its own: its entry keeps 0.
    const int allSaints = dayIndex(1, 11, i_year);
    // Name and legal status are set separately because setDay would also demand an id.
    setDayName(allSaints, 673);
    setDayLegal(allSaints, 1, allSaintsRegions, notWorkFree);

    setDay(dayIndex(24, 12, i_year), CHRISTMAS_EVE_HID, 674, 2, noLegalHolidayMask, notWorkFree);
    setDay(dayIndex(25, 12, i_year), CHRISTMAS_DAY_HID, 675, 0, allRegionsMask, workFree);
    setDay(dayIndex(26, 12, i_year), SECOND_CHRISTMAS_DAY_HID, 676, 0, allRegionsMask, workFree);
    setDay(dayIndex(31, 12, i_year), NEW_YEARS_EVE_HID, 677, 2, noLegalHolidayMask, notWorkFree);
}

void HolidayTable::addAdventHolidays(int i_year)
{
    // The first Advent Sunday lies between 27 November and 3 December, which puts the fourth
    // between 18 and 24 December.
    const int advent1 = firstSundayIndexFrom(27, 11, i_year);
    // The Advent Sundays are no legal holidays; their state mask is left as it is.
    const auto setAdventSunday = [this](int i_dayOfYear, int i_holidayId, int i_textNum) {
        days[i_dayOfYear].holidayId = i_holidayId;
        setDayName(i_dayOfYear, i_textNum);
        days[i_dayOfYear].legalKind = 2;
        // Work-free although kind 2 makes it no legal holiday, because the day is a Sunday.
        days[i_dayOfYear].isWorkFree = true;
    };
    setAdventSunday(advent1, ADVENT1_HID, 678);
    // Eleven days before a Sunday is a Wednesday: with the first Advent Sunday on 3 December 2023
    // it is 22 November.
    setDay(advent1 - 11, REPENTANCE_HID, 679, 1, saxonyRegion, workFree);
    setAdventSunday(advent1 + 7, ADVENT2_HID, 680);
    setAdventSunday(advent1 + 14, ADVENT3_HID, 681);
    const int advent4 = advent1 + 21;
    // In 2023 the first Advent Sunday is 3 December and the fourth 24 December. The combined entry
    // replaces Christmas Eve, so the autumn holidays must already be written; the mask of
    // Christmas Eve stays in place.
    if (advent4 == dayIndex(24, 12, i_year))
        setAdventSunday(advent4, ADVENT4_ON_CHRISTMAS_EVE_HID, 683);
    else
        setAdventSunday(advent4, ADVENT4_HID, 682);
}

bool HolidayTable::isHolidayOnDate(const CDate& i_date) const
{
    // Only the day of the year is used, not the year of the date: 1 March 2024 is 61, which a
    // table built for 2023 holds as 2 March.
    return days[i_date.getDayOfYear()].isHoliday;
}

bool HolidayTable::isLegalHolidayInSelRegion(int i_dayOfYear) const
{
    const HolidayDayEntry& day = days[i_dayOfYear];
    if (day.legalKind == 0)
        return true;
    if (day.legalKind == 1)
        return selRegionMask != allRegionsMask && (day.regionMask & selRegionMask) != 0;
    return false;
}

std::uint32_t HolidayTable::getHolidayColour(int i_dayOfYear, std::uint32_t i_fallback) const
{
    // Goes by kind alone, so a regional holiday has the same colour whether or not it is legal in
    // the selected state.
    switch (days[i_dayOfYear].legalKind) {
    case 0:
        return 0x008000;  // dark green
    case 1:
    case 2:
        return 0x00C020;  // light green
    default:
        return i_fallback;
    }
}

// Collects the states where the day is legal (list type 1) or is not (2); other types give an
// empty text. The result lives in regionListText and the next call overwrites it, so a caller that
// needs two lists has to copy the first.
const std::string& HolidayTable::buildRegionListStr(int i_dayOfYear, int i_listType, int i_nameForm)
{
    const HolidayDayEntry& day = days[i_dayOfYear];
    // Form 1 hands the choice to the listForm of the day; after that, whatever is neither 2 nor 3
    // gives the abbreviations.
    const int form = i_nameForm == 1 ? day.listForm : i_nameForm;
    const std::array<std::string, 18>& names =
        form == 2 ? regionNameStrs : (form == 3 ? regionShortNameStrs : regionAbbrevStrs);
    const std::string separator = form == 2 ? ", " : " ";
    // The eastern states joined only at the end of 1990.
    const bool eastIncluded = getDisplayPeriodEndDate().getYear() > 1990;

    regionListText.clear();
    for (int n = 1; n <= numRegions; ++n) {
        const int bit = 1 << (n - 1);
        const bool isLegal = (day.regionMask & bit) != 0;
        const bool isTaken = (i_listType == 1 && isLegal) || (i_listType == 2 && !isLegal);
        // Epiphany has the mask 0x2003, states 1, 2 and 14. State 14 is an eastern one, so with a
        // display period ending in 1990 or earlier list type 1 names only 1 and 2.
        if (!isTaken || (!eastIncluded && (formerEastRegionsMask & bit) != 0))
            continue;
        regionListText += names[n];
        regionListText += separator;
    }
    // The loop leaves a separator after the last name; with no name there is nothing to cut, and
    // the subtraction would wrap below zero.
    if (!regionListText.empty())
        regionListText.resize(regionListText.size() - separator.size());
    return regionListText;
}

// Any form but 3 and 4 gives the full label, form 1 included; buildRegionListStr instead falls
// back to abbreviations and resolves form 1 through the day.
const std::string& HolidayTable::getLabelStr(int i_form) const
{
    if (i_form == 3)
        return labelShortStr;
    if (i_form == 4)
        return labelAbbrevStr;
    return labelFullStr;
}

// Follows the same form numbers as getLabelStr, so a new form has to be added to both.
const std::string& HolidayTable::getOnlyInLabelStr(int i_form) const
{
    if (i_form == 3)
        return onlyInLabelShortStr;
    if (i_form == 4)
        return onlyInLabelAbbrevStr;
    return onlyInLabelFullStr;
}
