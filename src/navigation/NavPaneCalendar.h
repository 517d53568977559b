#pragma once

#include "datetime/CDate.h"

#include <cstdint>

// What the clicks into the month calendar leave for the pane's timer step.
struct NavClickFlags {
    bool clicked = false;  // a first click: the view follows the selected day
    bool dragged = false;  // the button went up 8 pixels or more away from the press
    bool nudged = false;   // the button went up 4 to 7 pixels away from the press
};

// The month calendar of the navigation pane as the view controllers reach it. The pane
// (VeskCtrlView) installs it in navPaneView (NavPaneView.h) once it has its calendars.
class NavPaneCalendar {
public:
    virtual ~NavPaneCalendar() = default;

    // The month calendar's selected day; the null date when none is selected.
    virtual CDate getCalCtrlSel() const = 0;
    // Selects the day and brings its month into view.
    virtual void setCalCtrlSel(const CDate& i_date) = 0;
    // Selects the day without scrolling the calendar and sets its bold font again.
    virtual void createCalCtrlFont(const CDate& i_date) = 0;
    // The first day of the first and the last day of the last month the calendar shows entirely.
    virtual void getVisibleMonthRange(CDate& o_first, CDate& o_last) const = 0;
    // Lays the pane out again; i_flag as the options' font size mode asks.
    virtual void layoutNavigationPane(int i_flag) = 0;
    // Lays the pane out again and, with i_selectCurrentDate, selects the current day.
    virtual void updateLayout(int i_selectCurrentDate) = 0;
    // Draws the months at once in the palette's present colours.
    virtual void showPaletteColours() = 0;
    // The monotonic clock of the pane's last change.
    virtual void setChangeClock(std::int64_t i_clockMs) = 0;
    // The pane's size, font or month count changed since its last layout.
    virtual bool isLayoutDue() const = 0;
    virtual NavClickFlags& getClickFlags() = 0;
};

// The largest font size in points of the month calendar for the screen's height.
int getCalCtrlFontPoints();
