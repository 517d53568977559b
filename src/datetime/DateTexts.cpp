/*
 * Builds the date texts from day, month and year and cuts YYYYMMDD back into numbers.
 * getDayMonthCStr supplies the DD.MM. part of the dotted forms, and the compact form is cut out of
 * the dotted one.
 */
#include "datetime/DateTexts.h"

#include "datetime/TextFields.h"
#include "foundation/NumConv.h"

std::string CDate::getDateStr(int i_yearDigits) const
{
    std::string text = getDayMonthCStr();
    if (i_yearDigits == 2)
        text += twoDigits(year % 100);
    else if (i_yearDigits != 0)
        text += intToStrPadded(year, i_yearDigits, true);
    return text;
}

std::string CDate::getDateCStr(int i_yearDigits) const
{
    if (i_yearDigits == 2)
        return getDateStr(2);
    return getDayMonthCStr() + intToStrPadded(year, i_yearDigits, true);
}

std::string CDate::getDayMonthCStr() const
{
    return twoDigits(day) + "." + twoDigits(month) + ".";
}

std::string CDate::getIsoDateStr() const
{
    return intToStr(year) + "-" + twoDigits(month) + "-" + twoDigits(day);
}

std::string CDate::getCompactDateStr() const
{
    // Relies on a two-digit day and month: 29.02.2024 has its year at 6, its month at 3 and its
    // day at 0, which gives 20240229.
    const std::string text = getDateStr(4);
    return text.substr(6, 4) + text.substr(3, 2) + text.substr(0, 2);
}

void splitCompactDateStr(std::string_view i_text, int& o_year, int& o_month, int& o_day)
{
    o_year = leadingIntOf(cutField(i_text, 0, 4));
    o_month = leadingIntOf(cutField(i_text, 4, 2));
    o_day = leadingIntOf(cutField(i_text, 6, 2));
}
