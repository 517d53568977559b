#include "views/ViewCalBase.h"

#include "foundation/ScreenMetrics.h"
#include "navigation/NavPaneCalendar.h"
#include "navigation/NavPaneView.h"
#include "settings/CfgVars.h"
#include "views/CalRowLayout.h"
#include "views/ViewGlobals.h"

#include <algorithm>

ViewCalBase::ViewCalBase(FwViewIfc& i_viewIfc) : ViewBase(i_viewIfc)
{
    lineHeightScale = 0.75f;
}

void ViewCalBase::syncMonthCalToday()
{
    if (navPaneView == nullptr)
        return;
    todayDate.setToday();
    navPaneView->setCalCtrlSel(todayDate);
    // The month calendar takes its today line from the clock whenever it draws.
    todayDate.setToday();
}

int ViewCalBase::getListHeightA() const
{
    return screenHeightPx;
}

int ViewCalBase::getListHeightB() const
{
    return screenHeightPx;
}

int ViewCalBase::getListHeightC() const
{
    return screenHeightPx;
}

CDate ViewCalBase::rowToDate(int i_y, int i_year) const
{
    const int lineHeight = getLineHeight();
    if (CfgVars::actView == CfgVars::listViewNum || lineHeight <= 0)
        return nullDate;
    const int row = i_y / lineHeight;
    int month = 1;
    while (month < 12 && row >= calrows::headingRow(month + 1, i_year))
        ++month;
    // A heading row gives the first day of its month. The extra 29 February row of a common year
    // counts as day 60, which is 1 March; rows past the year's end continue into the next year.
    const int dayInMonth = std::max(1, row - calrows::headingRow(month, i_year));
    CDate date;
    date.setFromDayOfYear(calcDayOfYearOf(1, month, i_year) - 1 + dayInMonth, i_year);
    return date;
}
