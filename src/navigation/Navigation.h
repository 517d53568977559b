#pragma once

#include <cstdint>
#include <string>

class CDate;
struct EventLayoutPos;
class FwViewIfc;
class ViewBase;

// The "Gehe zu" commands and the vertical scrolling of a view controller. Every scroll goes as
// scroll-bar codes to the main view and is followed by the same bookkeeping: the controller's
// marked date, the selected day, the kept scroll position, the top row's date and the
// navigation pane.
class Navigation {
public:
    // Bound to its controller and to the main view it scrolls.
    Navigation(ViewBase& i_owner, FwViewIfc& i_viewIfc);
    virtual ~Navigation() = default;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // --- the commands ---------------------------------------------------------------------------
    // Today: the list only when today lies in its period (else a hint or, i_quiet, nothing).
    void goToToday(bool i_quiet);
    // The calendar only: the neighbouring year, at its start or end, or on the same day.
    void goToNextYearStart();
    void goToPrevYearEnd();
    void goToNextYearSameDay();
    void goToPrevYearSameDay();
    // The month steps: the list pages three times; the calendar brings the 1st of the next or
    // previous month to the top, into the neighbouring year unless the stop setting holds it.
    void goToNextMonthStart();
    void goToPrevMonthStart();
    // i_weeks +-1 a week, +-2 14 days; the list steps as many lines.
    void stepWeeks(int i_weeks);
    // i_kind 0 first, 1 previous, 2 next, 3 last part-event of the selected series or birthday,
    // 4 only its number; the status line tells which one it is.
    void goToSeriesPartEvent(int i_kind, bool i_fromDialog);
    // The date typed in a dialog; the date a dialog computes from a start (i_mode 0 jumps to
    // it, 1 reports it).
    void goToAbsoluteDate();
    void goToRelativeDate(int i_mode);
    // What the relative-date dialog's OK does with its values: keeps them as the settings, then
    // jumps to the target (i_mode 0) or shows it with the offer to jump or to copy it (1).
    void applyRelativeDate(int i_mode, const CDate& i_start, int i_amount, int i_unit, int i_direction);
    // The list's one selected event in the calendar view; unless i_forced only when the last
    // click lay on it.
    void showEventInCalView(bool i_forced);

    // --- entry points of the other parts ----------------------------------------------------------
    // The calendar shows the whole year of i_date with it as the current, marked and jump-marked
    // day, its row at i_fraction of the screen height; with a uid the day's event of that uid is
    // selected; i_refresh rebuilds the arrays first.
    void showDateInCalView(const CDate& i_date, const std::string& i_uid, bool i_refresh, float i_fraction);
    // showDateInCalView and a selected day, lastGoToTargetDate (goToDate global), an automatic
    // history entry and the mode text cleared: the jump after an import and of the pane.
    void goToDate(float i_fraction, const CDate& i_date);

    // --- scrolling ------------------------------------------------------------------------------
    // Scrolls by a scroll-bar code (SB_...): a page code i_count times when that is 1..10, every
    // other code once, with i_count as the position of a thumb code. i_moveMarked moves the
    // marked date along (i_date is the target of a thumb code), i_selectAlong makes it the
    // selected day. Without a loaded calendar only SB_TOP scrolls. Returns 1, or 0 when nothing
    // was done.
    int scrollView(int i_code, int i_count, bool i_selectAlong, bool i_moveMarked, const CDate& i_date);
    // The date's calendar row to the top; the date becomes marked and selected.
    void scrollDateRowToTop(const CDate& i_date);
    // Line by line to 31 December (i_forward) or 1 January, io_date stepping along.
    void scrollDayByDayToYearEdge(bool i_forward, CDate& io_date);
    // The Up and Down keys: i_count days; a step into another year is resisted for a while
    // unless i_changeYearNow, refused unless i_mayChangeYear.
    void stepByArrowKey(int i_count, bool i_mayChangeYear, bool i_changeYearNow, bool i_moveDates);
    // Tab (+1) and Shift+Tab (-1): the next shown event from the selected event or day.
    void tabToEvent(int i_direction);
    // To the start and to the end of the view.
    void goToViewStart();
    void goToViewEnd();
    // Today's row at the configured share of the work-area height.
    void scrollToToday();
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
    // width and the page height, a line one line height and a few average characters.
    void setScrollSizes(int i_width, int i_height);

    // What each paint finds: the page height (client height less a line) and the rows within it.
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
    // The calendar's scroll range made to cover its rows before a jump: the paint sets it, so a
    // jump before the first paint or right after the rows grew would stop at the old end.
    void fitCalendarScrollRange();
    // The controller keeps the view's vertical position as the one to return to; the calendar's
    // top-row date and the pane's refresh request follow.
    void keepScrollPosition(bool i_inController);
    // The marked date after a scroll by i_code, with the extra lines of the calendar's month
    // boundary and 29 February rows sent on the way.
    void moveMarkedDate(int i_code, bool i_selectAlong, const CDate& i_date);
    // The year steps of the calendar: the neighbouring year at its edge, or the same day.
    void showNeighbourYear(int i_offset);
    void shiftYearSameDay(int i_years);
    // The month steps of the calendar, from the reference day of the step's direction.
    void stepCalendarMonth(int i_direction);
    CDate getMonthStepReference(int i_direction) const;
    // The date of the row at the view's top edge; the null date in the list.
    CDate getTopRowDate() const;
    // The ways of stepByArrowKey within a year (from i_start, the null date when no day is
    // selected) and across its edge.
    void stepWithinYear(const CDate& i_start, int i_count, bool i_moveDates);
    void stepAcrossYear(const CDate& i_target, int i_count, bool i_mayChangeYear);

    ViewBase& owner;
    FwViewIfc& viewIfc;
    int usableHeight = 0;
    int visibleRowCount = 0;
    // The arrow keys' year change: the direction it is armed for and the clock it began at.
    int yearStepDir = 0;
    bool yearStepArmed = false;
    std::int64_t yearStepClock = 0;
};
