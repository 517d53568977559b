/*
 * Computes row numbers from the month and day alone, without building a list of rows; rowCount and
 * rowOfDate both rest on headingRow.
 */
#include "views/CalRowLayout.h"

#include "datetime/CDate.h"
#include "settings/CfgVars.h"

#include <algorithm>

namespace calrows {

bool hasExtraFeb29Row(int i_year)
{
    return CfgVars::doAlwaysShow29Feb && !isLeapYear(i_year);
}

bool isExtraFeb29Row(const CDate& i_date)
{
    return i_date.getMonth() == 2 && i_date.getDay() == 29 && hasExtraFeb29Row(i_date.getYear());
}

int rowCount(int i_year)
{
    return headingRow(13, i_year);
}

int headingRow(int i_month, int i_year)
{
    const auto tableIndex = static_cast<unsigned>(std::clamp(i_month, 0, 13));
    const int daysBefore = daysBeforeMonthTable[tableIndex] + (i_month > 2 && isLeapYear(i_year) ? 1 : 0);
    const int extraRow = i_month >= 3 && hasExtraFeb29Row(i_year) ? 1 : 0;
    // One heading per earlier month, their days, and the extra row. Month 13 of a common year with
    // the extra row: 12 + 365 + 1 = 378.
    return (i_month - 1) + daysBefore + extraRow;
}

int rowOfDate(const CDate& i_date)
{
    return headingRow(i_date.getMonth(), i_date.getYear()) + i_date.getDay();
}

}  // namespace calrows
