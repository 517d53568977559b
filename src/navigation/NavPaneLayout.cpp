/*
 * Turns screen and pane measurements into the layout of a month calendar, by plain arithmetic on
 * its arguments and without shared state. Font points come from the screen height and DPI or from
 * the view font's height; fontHeightForPoints turns them into pixels, and these pick a row of
 * monthSizes. The month size then tells computeMonthGrid how many months fit and in what grid, and
 * the grid's row count gives the vertical offset. getMonthBlock stands apart from the sizes and
 * works out the dates that a number of months covers.
 */
#include "navigation/NavPaneLayout.h"

#include <algorithm>
#include <array>

int calCtrlPointsByScreen(int i_screenHeight, int i_dpi)
{
    int base = 11;
    if (i_screenHeight >= 2160)
        base = 16;
    else if (i_screenHeight >= 1800)
        base = 15;
    else if (i_screenHeight >= 1600)
        base = 14;
    else if (i_screenHeight >= 1440)
        base = 13;
    else if (i_screenHeight >= 1200)
        base = 12;
    if (i_dpi < 108)
        base -= 2;
    else if (i_dpi < 156)
        base -= 1;
    // Only the lower bound matters: a height of 1080 at 96 DPI gives 11 - 2 = 9 and is lifted to
    // 11, while 2160 at 144 DPI gives 16 - 1 = 15.
    return std::clamp(base, 11, 16);
}

int calCtrlPointsByViewFont(int i_displayFontHeight, bool i_bigScreen)
{
    const int h = i_displayFontHeight;
    if (!i_bigScreen)
        return h <= 17 ? 11 : h <= 26 ? 12 : 13;
    return h <= 12 ? 12 : h <= 15 ? 13 : h <= 20 ? 14 : h <= 25 ? 15 : 16;
}

int fontHeightForPoints(int i_points)
{
    switch (i_points) {
    case 11: return 14;
    case 12: return 16;
    case 13: return 20;
    case 15: return 28;
    case 16: return 32;
    // 14 points has no case of its own and gets 24 here. Each height returned needs its row in
    // monthSizes, or monthSizeFor falls back to the last row.
    default: return 24;
    }
}

namespace {

struct MonthSizeRow {
    int fontHeight;
    std::array<int, 10> sizes;  // width and height for DPI up to 96, 120, 144, 192 and above
    int extraHeight;
};

// The smallest font stays last, since monthSizeFor takes the last row for an unknown height.
constexpr std::array<MonthSizeRow, 6> monthSizes{{
    {32, {280, 274, 282, 274, 296, 279, 312, 290, 335, 304}, 42},
    {28, {245, 245, 255, 250, 265, 256, 280, 261, 305, 282}, 37},
    {24, {232, 235, 240, 235, 250, 239, 265, 248, 285, 260}, 32},
    {20, {207, 196, 212, 196, 225, 199, 245, 210, 267, 217}, 27},
    {16, {176, 169, 190, 169, 195, 172, 224, 179, 246, 189}, 23},
    {14, {155, 147, 168, 147, 181, 150, 203, 157, 225, 166}, 23},
}};

int dpiColumn(int i_dpi)
{
    if (i_dpi <= 96)
        return 0;
    if (i_dpi <= 120)
        return 1;
    if (i_dpi <= 144)
        return 2;
    return i_dpi <= 192 ? 3 : 4;
}

int usualMonthCount(int i_months)
{
    for (int usual : {12, 6, 3, 2})
        if (i_months >= usual)
            return usual;
    return 1;
}

}  // namespace

MonthSize monthSizeFor(int i_fontHeight, int i_dpi)
{
    const auto row = std::find_if(monthSizes.begin(), monthSizes.end(),
                                  [i_fontHeight](const MonthSizeRow& i_row) { return i_row.fontHeight == i_fontHeight; });
    const MonthSizeRow& r = row != monthSizes.end() ? *row : monthSizes.back();
    // Width and height lie in pairs, so the column is doubled: height 20 at 120 DPI reads entries
    // 2 and 3, 212 x 196.
    const auto column = static_cast<std::size_t>(2 * dpiColumn(i_dpi));
    return {r.sizes[column], r.sizes[column + 1], r.extraHeight};
}

MonthGrid arrangeMonths(int i_months, int i_colsFit, int i_rowsFit)
{
    int cols = i_colsFit;
    int rows = i_rowsFit;
    // Columns are given up before rows: 6 months where 4 x 3 fit go to 3 x 3 and then 2 x 3. The
    // round limit ends the search when no branch changes anything.
    for (int round = 0; round < 8 && cols * rows != i_months; ++round) {
        if (cols > 1 && (cols - 1) * rows >= i_months)
            --cols;
        else if (rows > 1 && cols * (rows - 1) >= i_months)
            --rows;
        else if (cols > 1 && (cols - 1) * (rows + 1) == i_months) {
            --cols;
            ++rows;
        } else if (rows > 1 && (cols + 1) * (rows - 1) == i_months) {
            ++cols;
            --rows;
        }
    }
    cols = std::clamp(cols, 1, std::max(1, i_colsFit));
    rows = std::clamp(rows, 1, std::max(1, i_rowsFit));
    return {i_months, cols, rows};
}

MonthGrid computeMonthGrid(int i_paneWidth, int i_paneHeight, const MonthSize& i_month, int i_wanted,
                           bool i_allowUnusual)
{
    // The inner maximum prevents a division by zero; the outer one keeps one month even in a pane
    // too small for it.
    const int rowsFit = std::max(1, (i_paneHeight - i_month.extraHeight) / std::max(1, i_month.height));
    const int colsFit = std::max(1, (i_paneWidth - 14) / std::max(1, i_month.width));
    int n = std::min(rowsFit * colsFit, i_wanted);
    if (!i_allowUnusual)
        n = usualMonthCount(n);
    return arrangeMonths(n, colsFit, rowsFit);
}

int getVerticalOffset(int i_paneHeight, int i_rows, const MonthSize& i_month, int i_alignMode)
{
    const int free = i_paneHeight - i_rows * i_month.height - i_month.extraHeight;
    const int c = i_alignMode == 0 ? 10 : i_alignMode == 1 ? free / 4 : free / 2;
    const int m = std::max(c, 0);
    // The wanted offset holds only while more space stays below than above. With 16 pixels free,
    // mode 0's 10 fails and the months are centred at 8.
    if (2 * m < free)
        return m;
    return free <= 0 ? 0 : free / 2;
}

void getMonthBlock(const CDate& i_date, int i_months, CDate& o_first, CDate& o_last)
{
    const int n = std::clamp(i_months, 1, 12);
    // Rounds up to the 1-based block: May with 3 months gives (5 + 2) / 3 = 2, so April to June.
    // December with 5 gives block 3, from November to March of the next year.
    const int block = (i_date.getMonth() + n - 1) / n;
    const int firstMonth = (block - 1) * n + 1;
    const int lastIndex = block * n - 1;  // months after January of the date's year
    o_first = CDate(1, firstMonth, i_date.getYear());
    const int lastYear = i_date.getYear() + lastIndex / 12;
    const int lastMonth = lastIndex % 12 + 1;
    o_last = CDate(getNumDaysInMonthOf(lastMonth, lastYear), lastMonth, lastYear);
}
