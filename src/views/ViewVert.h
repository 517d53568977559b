#pragma once

#include "views/ViewCalBase.h"

#include <array>
#include <cstdint>
#include <optional>

// The controller of the vertical calendar: the shown year as a column of rows, per month a
// heading row and then one row per day.
class ViewVert : public ViewCalBase {
public:
    // Becomes currentCalViewController; keeps no scroll position yet.
    explicit ViewVert(FwViewIfc& i_viewIfc);

    // All rows of the shown year and a little more, at least the height of the work area; while a
    // print job runs the page's printable height.
    int calcContentHeight() override;
    int getContentWidth() const override { return baseScrollWidth; }
    // With the sun times shown 14.75 average characters right of the text column, else indented.
    int getEventTextX() const override;
    // The calendar has no list interval: only the status line is brought up to date.
    void toggleListIntervalOrYear() override;
    // The calendar draws no decoration of its top rows.
    void drawRowDecoration(PrintDC& /*io_cursor*/, gfx::Surface& /*io_surface*/, int /*i_mode*/) override {}
    // The text column indented by three and a half digits.
    int getIndentedTextX() const override;
    // "22,2." and twice "22." as i_surface measures them.
    int getDateColumnWidth(const gfx::Surface& i_surface) const override;
    // "012200" as i_surface measures it.
    int getTimeColumnWidth(const gfx::Surface& i_surface) const override;
    // The date of the row at the view's top edge.
    CDate getTopRowDate() const override;
    // Where the text of the date's row begins: half a line spacing below the row's top.
    int getRowYOfDate(const CDate& i_date) const override;
    // The date under a document y in the shown year. A y on a month heading gives day 1 with
    // o_isHeadingRow; on the extra 29 February row of a common year 1 March with o_isExtraRow.
    // A y on a row's upper edge belongs to the row above; below the last row is 31 December.
    CDate hitTestY(int i_y, bool& o_isExtraRow, bool& o_isHeadingRow) const override;
    // The content width, widened by the slack of the last drawing on the screen.
    int getTotalWidth() const override;
    // Scrolls so that the date's row stands at i_screenFraction of the screen height; with
    // i_refresh the event arrays are rebuilt first. The date becomes the one to return to.
    void scrollDateIntoView(const CDate& i_date, bool i_refresh, bool i_select, float i_screenFraction) override;
    // Scrolls so that the view's top edge is the lower edge of the date's row; the selection
    // and the event arrays stay.
    void centerDateRow(const CDate& i_date) override;
    // One month forward or back. A step into another year is braked: it is taken only when the
    // keys keep asking for it after the year brake's delay. A step that comes sooner than the
    // month delay after the last one is dropped, so that a held key moves at a steady pace
    // without the view ever waiting.
    void scrollByPage(int i_steps) override;

    // Left, top, right and bottom margins of the calendar; none is set.
    virtual std::array<int, 4> getCalMargins() const { return calMargins; }

private:
    // The month step is braked at the year boundary and has not been let through yet.
    bool isYearBrakeDue(int i_steps);
    // Until the month delay has passed since the last month step.
    void waitForMonthDelay() const;
    // With i_refresh and a calendar loaded: a shown search hit and the selection are dropped and
    // the event arrays rebuilt.
    void refreshBeforeJump();

    std::array<int, 4> calMargins{-1, -1, -1, -1};
    int calRowCount = 0;
    int calContentHeight = 0;
    bool yearChangePending = false;
    std::optional<std::int64_t> lastMonthStepMs;  // monotonic clock of the last step taken
};
