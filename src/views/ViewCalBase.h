#pragma once

#include "views/ViewBase.h"

// The base of the calendar-type view controllers: rows of days, a date for every row.
class ViewCalBase : public ViewBase {
public:
    void syncMonthCalToday() override {}
    // Each the height of the screen.
    int getListHeightA() const override;
    int getListHeightB() const override;
    int getListHeightC() const override;

    // The date of the row that holds document y in i_year.
    virtual CDate rowToDate(int /*i_y*/, int /*i_year*/) const { return nullDate; }

protected:
    explicit ViewCalBase(FwViewIfc& i_viewIfc);
};
