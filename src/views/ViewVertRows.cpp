// The row layout of the vertical calendar: heights, the y of a date and the date under a y.
#include "views/ViewVert.h"

#include "datetime/DisplayPeriod.h"
#include "foundation/ScreenMetrics.h"
#include "settings/DisplayFont.h"
#include "views/CalRowLayout.h"
#include "views/FwViewIfc.h"
#include "views/ViewGlobals.h"

#include <algorithm>

namespace {

// The row after the last day of month i_month; the extra 29 February row belongs to March.
int rowAfterDaysOf(int i_month, int i_year)
{
    const bool isBeforeExtraRow = i_month == 2 && calrows::hasExtraFeb29Row(i_year);
    return calrows::headingRow(i_month + 1, i_year) - (isBeforeExtraRow ? 1 : 0);
}

}  // namespace

int ViewVert::calcContentHeight()
{
    if (isPrintJobActive)
        return viewPrint.getContentHeight();
    calRowCount = calrows::rowCount(displayPeriodStart.getYear());
    calContentHeight = std::max(calRowCount * getLineHeight() + 2, workAreaHeightPx);
    return calContentHeight;
}

CDate ViewVert::getTopRowDate() const
{
    return rowToDate(getFwViewIfc()->getVScrollPos(), displayPeriodStart.getYear());
}

int ViewVert::getRowYOfDate(const CDate& i_date) const
{
    return getLineHeight() * (calrows::rowOfDate(i_date) + 1) - halfLineSpacing - displayFontHeight;
}

CDate ViewVert::hitTestY(int i_y, bool& o_isExtraRow, bool& o_isHeadingRow) const
{
    o_isExtraRow = false;
    o_isHeadingRow = false;
    const int lineHeight = getLineHeight();
    if (lineHeight <= 0)
        return nullDate;
    const int year = displayPeriodStart.getYear();
    // The month whose block of rows ends below y; a y below the last row counts to December.
    int month = 1;
    while (month < 12 && i_y >= lineHeight * rowAfterDaysOf(month, year))
        ++month;
    const int rowsAboveEnd = std::max(0, (lineHeight * rowAfterDaysOf(month, year) - i_y) / lineHeight);
    const int day = getNumDaysInMonthOf(month, year) - rowsAboveEnd;
    if (day > 0)
        return {day, month, year};
    if (day == 0)
        o_isHeadingRow = true;
    else
        o_isExtraRow = month == 3 && calrows::hasExtraFeb29Row(year);
    return {1, month, year};
}
