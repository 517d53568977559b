#pragma once

#include "views/ViewCalBase.h"

#include <array>

// The controller of the vertical calendar: the shown year as a column of rows, per month a
// heading row and then one row per day.
class ViewVert : public ViewCalBase {
public:
    // Becomes currentCalViewController; keeps no scroll position yet.
    explicit ViewVert(FwViewIfc& i_viewIfc);

    int calcContentHeight() override { return 0; }
    int getContentWidth() const override { return baseScrollWidth; }
    // With the sun times shown 14.75 average characters right of the text column, else indented.
    int getEventTextX() const override;
    // The calendar has no list interval: only the status line is brought up to date.
    void toggleListIntervalOrYear() override;
    int calcContentWidth() override { return 0; }
    // The calendar draws no decoration of its top rows.
    void drawRowDecoration(PrintDC& /*io_cursor*/, gfx::Surface& /*io_surface*/, int /*i_mode*/) override {}
    // The text column indented by three and a half digits.
    int getIndentedTextX() const override;
    // "22,2." and twice "22." as i_surface measures them.
    int getDateColumnWidth(const gfx::Surface& i_surface) const override;
    // "012200" as i_surface measures it.
    int getTimeColumnWidth(const gfx::Surface& i_surface) const override;
    CDate getTopRowDate() const override { return nullDate; }
    int getRowYOfDate(const CDate& /*i_date*/) const override { return 0; }
    CDate hitTestY(int i_y, bool& o_isExtraRow, bool& o_isHeadingRow) const override;
    // The content width, widened by the slack of the last drawing on the screen.
    int getTotalWidth() const override;
    void scrollDateIntoView(const CDate& /*i_date*/, bool /*i_refresh*/, bool /*i_select*/,
                            float /*i_screenFraction*/) override
    {
    }
    void centerDateRow(const CDate& /*i_date*/) override {}
    void scrollByPage(int /*i_steps*/) override {}

    // Left, top, right and bottom margins of the calendar; none is set.
    virtual std::array<int, 4> getCalMargins() const { return calMargins; }

private:
    std::array<int, 4> calMargins{-1, -1, -1, -1};
};
