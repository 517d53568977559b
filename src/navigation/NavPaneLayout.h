#pragma once

#include "datetime/CDate.h"

// The sizing rules of the navigation pane's month calendar, without a window.

// Font points of the month calendar by screen height and logical DPI (font size mode 0).
int calCtrlPointsByScreen(int i_screenHeight, int i_dpi);
// Font points by the main view's font height in pixels (font size mode 1).
int calCtrlPointsByViewFont(int i_displayFontHeight, bool i_bigScreen);
// Pixel height of the month calendar's font for its points.
int fontHeightForPoints(int i_points);

// One month of the calendar for a font height and DPI, and the height below the month rows.
struct MonthSize {
    int width = 0;
    int height = 0;
    int extraHeight = 0;
};
MonthSize monthSizeFor(int i_fontHeight, int i_dpi);

// How many months the pane shows and in how many columns and rows.
struct MonthGrid {
    int months = 1;
    int cols = 1;
    int rows = 1;
};
// The months that fit into a pane of i_paneWidth x i_paneHeight, at most i_wanted; unless
// i_allowUnusual the count is one of 1, 2, 3, 6 and 12.
MonthGrid computeMonthGrid(int i_paneWidth, int i_paneHeight, const MonthSize& i_month, int i_wanted,
                           bool i_allowUnusual);
// Columns and rows for n months, starting from those that fit.
MonthGrid arrangeMonths(int i_months, int i_colsFit, int i_rowsFit);
// The top of the months in a pane of i_paneHeight by the alignment mode (0 top, 1 upper quarter,
// 2 centre).
int getVerticalOffset(int i_paneHeight, int i_rows, const MonthSize& i_month, int i_alignMode);

// The first and last day of the block of i_months months (counted from January) that holds the
// date; months past December run into the next year. For 0 or 1 months the date's own month.
void getMonthBlock(const CDate& i_date, int i_months, CDate& o_first, CDate& o_last);
