#pragma once

#include <cstdint>

class CDate;
struct EventLayoutPos;
class FwViewIfc;
class ViewBase;

// Moves the main view's scroll position for a view controller and keeps the position the
// controller returns to in step with it.
class Navigation {
public:
    // Bound to its controller and to the main view it scrolls.
    Navigation(ViewBase& i_owner, FwViewIfc& i_viewIfc);
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Scrolls by a scroll-bar code (SB_...): a page code i_count times when that is 1..10, every
    // other code once, with i_count as the position of a thumb code. Without a loaded calendar
    // only SB_TOP scrolls. Returns 1, or 0 when nothing was done.
    int scrollView(int i_code, int i_count, bool i_selectAlong, bool i_moveMarked, const CDate& i_date);
    // To the start and to the end of the view.
    void goToViewStart();
    void goToViewEnd();
    // The month steps of the paging keys: the list pages three times; the calendar brings the
    // heading of the next or the previous month to the top, or of the top row's own month when
    // that row is not its first. The calendar stops at the borders of the shown year.
    void goToNextMonthStart();
    void goToPrevMonthStart();
    // To a document y; a y outside the content goes to the view end.
    void scrollToYPos(int i_y);
    // Back to the position the controller keeps.
    void restoreYPos();
    // The event laid out at i_pos is repainted; when it lies above a tenth of the screen's height
    // the view scrolls it down to eight tenths (or to the top), unless that is beyond the content.
    void ensureYPosVisibleUp(const EventLayoutPos& i_pos);
    // To the position that fits the view after it changed.
    void restoreViewPosition();
    // The view's scroll sizes for content of i_width x i_height: a page is three quarters of the
    // width and the usable height, a line one line height and a few average characters.
    void setScrollSizes(int i_width, int i_height);

    // What each layout finds: the client height less a line, and the whole rows within it.
    void setVisibleRows(int i_usableHeight, int i_rowCount);
    int getUsableHeight() const { return usableHeight; }
    int getVisibleRowCount() const { return visibleRowCount; }

    // State of the calendar's month steps: the direction of the last one (-1, +1, 0 before the
    // first) and the monotonic clock at which the year brake began.
    int lastMonthStepDir = 0;
    std::int64_t yearChangeClock = 0;
    // The event the last Tab step selected lies on today.
    bool tabLandedOnToday = false;

private:
    // The controller keeps the view's vertical position as the one to return to.
    void keepScrollPosition();
    // The month step forward (+1) or back (-1).
    void stepMonthStart(int i_direction);
    // Brings the heading row of month i_month of the shown year to the top.
    void scrollMonthHeadingToTop(int i_month);

    ViewBase& owner;
    FwViewIfc& viewIfc;
    int usableHeight = 0;
    int visibleRowCount = 0;
};
