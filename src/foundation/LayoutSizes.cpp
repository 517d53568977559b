/*
 * Works out window and work area sizes from the main frame's placement and the platform's screen
 * data. Nothing is cached here: each function asks again, and the usable sizes start from the full
 * window size and take off the bars.
 */
#include "foundation/LayoutSizes.h"

#include "foundation/MainFrameInfo.h"
#include "foundation/ScreenMetrics.h"
#include "platform/ScreenInfo.h"

#include <optional>

namespace {

// Heights of the bars in pixels at 120 logical DPI. The vertical scroll bar's width stands in
// for the horizontal scroll bar's height.
constexpr int barsDpi = 120;
constexpr int menuBarShownHeight = 68;
constexpr int menuBarHiddenHeight = 31;
constexpr int toolBarHeight = 40;
constexpr int statusBarHeight = 25;

// One function serves both dimensions, so width and height follow the same show state. States
// other than normal and maximised give 0.
int mainWndSize(bool i_width)
{
    const std::optional<MainWndPlacement> placement = mainFrameInfo().placement();
    if (!placement)
        return 0;
    switch (placement->showState) {
    case MAINWND_SHOWN_NORMAL: return i_width ? placement->normalWidth : placement->normalHeight;
    case MAINWND_MAXIMISED: return i_width ? getWorkAreaWidth() : getWorkAreaHeight();
    default: return 0;
    }
}

}  // namespace

int getWorkAreaWidth()
{
    return platform::screenInfo().read().workAreaWidthPx;
}

int getWorkAreaHeight()
{
    return platform::screenInfo().read().workAreaHeightPx;
}

int getMainWndWidth()
{
    return mainWndSize(true);
}

int getMainWndHeight()
{
    return mainWndSize(false);
}

int getSplitterColumn0Width()
{
    const std::optional<MainWndPlacement> placement = mainFrameInfo().placement();
    return placement ? placement->splitterColumn0Width : 0;
}

int getMainWndUsableWidth()
{
    const int width = getMainWndWidth();
    // Without this a window of no size would yield a negative width.
    if (width <= 0)
        return width;
    return width - platform::screenInfo().read().verticalScrollBarWidthPx - 2;
}

int getMainWndUsableHeight()
{
    int bars = 0;
    // The bars are summed at 120 DPI, then scaled, multiplying before dividing to keep precision.
    // With a scroll bar of 20 and all bars shown, 20 + 68 + 40 + 25 = 153; at 96 DPI 96 * 153 /
    // 120 gives 122, so a height of 800 leaves 676.
    if (const std::optional<MainWndPlacement> placement = mainFrameInfo().placement()) {
        bars = platform::screenInfo().read().verticalScrollBarWidthPx;
        bars += placement->isMenuBarShown ? menuBarShownHeight : menuBarHiddenHeight;
        if (placement->isToolBarShown)
            bars += toolBarHeight;
        if (placement->isStatusBarShown)
            bars += statusBarHeight;
    }
    // Integer division truncates toward zero, as the scaled height is cut.
    return getMainWndHeight() - screenDpiX * bars / barsDpi - 2;
}
