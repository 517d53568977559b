/*
 * Turns numbers for months, weekdays, day offsets and directions into words, giving a fallback
 * text for a number out of range instead of reading past a table. Start-up also passes through
 * here to set the cached today and the century globals.
 */
#include "datetime/DateNames.h"

namespace {

constexpr std::array<std::string_view, 5> relDayWords{
    "VORGESTERN", "GESTERN", "HEUTE", "MORGEN", "ÜBERMORGEN"_w1252};

}  // namespace

void initDateNameTables()
{
    refreshCachedToday();
    updateCurrCenturyGlobals();
}

std::string_view getMonthNameStr(int i_month)
{
    if (i_month < 1 || i_month > 12)
        return {};
    return monthNames[static_cast<std::size_t>(i_month)];
}

std::string_view getMonthShortNameStr(int i_month)
{
    if (i_month < 1 || i_month > 12)
        return {};
    return monthShortNames[static_cast<std::size_t>(i_month)];
}

std::string getWeekdayShortStrOf(int i_weekday, int i_language)
{
    if (i_weekday < 1 || i_weekday > 7 || i_language < 0 || i_language > 2)
        return "  ";
    return std::string(weekdayShortNames[static_cast<std::size_t>(i_weekday)][static_cast<std::size_t>(i_language)]);
}

std::string getWeekdayShortStrOfDate(const CDate& i_date, int i_language)
{
    return getWeekdayShortStrOf(i_date.getWeekday(), i_language);
}

std::string CDate::getWeekdayShortStr(int i_language) const
{
    return getWeekdayShortStrOf(getWeekday(), i_language);
}

std::string getRelDayWordStr(int i_dayOffset)
{
    if (i_dayOffset < -2 || i_dayOffset > 2)
        return {};
    // Adding 2 maps -2..2 to the indexes 0..4: -1 gives 1, "GESTERN".
    return std::string(relDayWords[static_cast<std::size_t>(i_dayOffset + 2)]);
}

std::string getDirectionWordStr(int i_direction)
{
    switch (i_direction) {
    case 0:
        return std::string("vorwärts"_w1252);
    case 1:
        return std::string("rückwärts"_w1252);
    default:
        return "???";
    }
}
