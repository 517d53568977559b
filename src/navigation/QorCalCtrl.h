#pragma once

#include "datetime/CDate.h"
#include "navigation/NavPaneCalendar.h"
#include "render/NavCalColours.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class VeskCtrlView;

// A first click into the month calendar was ever taken.
extern bool navClickSeen;
// The date selected at the previous click; the null date at start.
extern CDate lastClickSelDate;

// The month calendar of the navigation pane: a grid of months drawn side by side, one selected
// day, title arrows that scroll by the visible months, and a double click of its own (two clicks
// at one place) that opens the entry of a new event on the clicked day.
class QorCalCtrl final : public QWidget {
public:
    QorCalCtrl(VeskCtrlView* i_owner, QWidget* i_parent);

    // The months in i_cols x i_rows cells of i_monthWidth x i_monthHeight, with i_extraHeight
    // below them for the today line.
    void setGrid(int i_cols, int i_rows, int i_monthWidth, int i_monthHeight, int i_extraHeight);
    // The pixel height of the font; i_bold draws the days in bold.
    void setCalFont(int i_fontHeight, bool i_bold);
    void setColours(const NavCalColours& i_colours);
    const NavCalColours& getColours() const { return colours; }

    // The selected day; the null date when there is none.
    CDate getCurSel() const { return selected; }
    // Selects the day within the allowed range and scrolls the least to show it; the day that is
    // selected already leaves the shown months as they are.
    void setCurSel(const CDate& i_date);
    // Only days of i_first..i_last may be selected or shown first.
    void setRange(const CDate& i_first, const CDate& i_last);
    // The first day of the first and the last day of the last shown month.
    void getMonthRange(CDate& o_first, CDate& o_last) const;
    // Shows the month of i_date as the first month.
    void setFirstMonth(const CDate& i_date);
    int getMonthDelta() const { return monthDelta; }
    void setMonthDelta(int i_delta) { monthDelta = i_delta; }
    int getShownMonths() const { return cols * rows; }
    // The title arrows, which page back and forward by the visible months.
    QRect getPrevArrowRect() const;
    QRect getNextArrowRect() const;

    // The click rules, with the point in the control's coordinates.
    void onLButtonDown(int i_x, int i_y);
    // False when the release is not passed on to the control.
    bool onLButtonUp(int i_x, int i_y);

    // Opens the entry of a new event on a day (the double click); replaceable by tests.
    std::function<void(const CDate&)> openNewEvent;

    NavClickFlags flags;
    int fontHeight = 14;
    int lastClickX = 0;
    int lastClickY = 0;

protected:
    void paintEvent(QPaintEvent* i_event) override;
    void mousePressEvent(QMouseEvent* i_event) override;
    void mouseDoubleClickEvent(QMouseEvent* i_event) override;
    void mouseReleaseEvent(QMouseEvent* i_event) override;
    void mouseMoveEvent(QMouseEvent* i_event) override;
    void keyPressEvent(QKeyEvent* i_event) override;

private:
    // The control's own reaction to a press: an arrow scrolls, a day is selected.
    void handlePress(int i_x, int i_y);
    void handleFirstClick(int i_x, int i_y);
    CDate dateAt(int i_x, int i_y) const;
    // The day in slot i_slot (0..41, by weeks from Monday) of the shown month i_cell; the null
    // date for a free slot.
    CDate dateOfSlot(int i_cell, int i_slot) const;
    int monthIndexAt(int i_cell) const { return firstMonth + i_cell; }
    // The days start below the title area of 50 pixels, in which a click is never a double click.
    int titleHeight() const { return fontHeight + 16; }
    int headerHeight() const { return fontHeight + 8; }
    void paintMonth(QPainter& io_painter, int i_cell) const;

    VeskCtrlView* owner;
    int cols = 1;
    int rows = 1;
    int monthWidth = 155;
    int monthHeight = 147;
    int extraHeight = 23;
    bool bold = false;
    int firstMonth = 0;  // year x 12 + month - 1 of the first shown month
    int monthDelta = 1;
    CDate selected{nullDate};
    CDate rangeFirst{1, 1, 1601};
    CDate rangeLast{31, 12, 9999};
    NavCalColours colours{0xFFFFFF, 0, 0x800000, 0xFFFFFF};
};
