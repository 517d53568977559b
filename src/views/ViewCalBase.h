#pragma once

#include "views/ViewBase.h"

// The base of the calendar-type view controllers: rows of days, a date for every row.
class ViewCalBase : public ViewBase {
public:
    // Takes today from the clock for the navigation pane's today mark; nothing while the pane
    // does not exist.
    void syncMonthCalToday() override;
    // Each the height of the screen.
    int getListHeightA() const override;
    int getListHeightB() const override;
    int getListHeightC() const override;

    // The date of the row that holds document y in i_year: a heading row gives the first day of
    // its month. The list view has no rows of dates: the null date.
    virtual CDate rowToDate(int i_y, int i_year) const;

protected:
    explicit ViewCalBase(FwViewIfc& i_viewIfc);
};
