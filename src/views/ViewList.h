#pragma once

#include "views/ViewBase.h"

#include <array>

// The controller of the event list: one line per event of the display period, or the result of
// a search, the last imported events or the cloud file list.
class ViewList : public ViewBase {
public:
    // Becomes currentCalViewController; keeps no scroll position yet.
    explicit ViewList(FwViewIfc& i_viewIfc);

    int calcContentHeight() override { return 0; }
    int getContentWidth() const override { return baseScrollWidth; }
    int getEventTextX() const override { return getTextColumnX(); }
    void toggleListIntervalOrYear() override {}
    int calcContentWidth() override { return 0; }
    // The list has no month calendar to tell today: it is drawn again.
    void syncMonthCalToday() override;
    void drawRowDecoration(PrintDC& /*io_cursor*/, gfx::Surface& /*io_surface*/, int /*i_mode*/) override {}
    int getIndentedTextX() const override { return 0; }
    // Built of the widths the last measuring found: two day numbers, the year, a short date and
    // room for the days to today (the relative-days text on the screen when it is shown, a digit
    // on paper, else two and a half digits).
    int getDateColumnWidth(const gfx::Surface& i_surface) const override;
    // A fortieth of the work area's width less its frame.
    int getTimeColumnWidth(const gfx::Surface& i_surface) const override;
    CDate getTopRowDate() const override { return nullDate; }
    int getRowYOfDate(const CDate& /*i_date*/) const override { return 0; }
    CDate hitTestY(int i_y, bool& o_isExtraRow, bool& o_isHeadingRow) const override;
    // The content width, or the widest line with room for seven characters when that is wider.
    int getTotalWidth() const override;
    int getListHeightA() const override { return 0; }
    int getListHeightB() const override { return 0; }
    int getListHeightC() const override { return 0; }
    // The list has no date rows to bring into view.
    void scrollDateIntoView(const CDate& /*i_date*/, bool /*i_refresh*/, bool /*i_select*/,
                            float /*i_screenFraction*/) override
    {
    }
    void centerDateRow(const CDate& /*i_date*/) override {}
    void scrollByPage(int /*i_steps*/) override {}

    // Left, top, right and bottom margins of the list; none is set.
    virtual std::array<int, 4> getListMargins() const { return listMargins; }

private:
    std::array<int, 4> listMargins{-1, -1, -1, -1};
};
