#include "navigation/Navigation.h"

#include "datetime/CDate.h"
#include "datetime/DisplayPeriod.h"
#include "event/EventLayoutPos.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/StatusLine.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/CalRowLayout.h"
#include "views/FwViewIfc.h"
#include "views/ViewBase.h"

#include <algorithm>

namespace {

constexpr int listView = 3;
constexpr int maxPageRepeats = 10;
constexpr int monthPageCount = 3;  // list pages of a month step

bool isCalendarLoaded()
{
    return areEventArraysLoaded.load();
}

int repeatsOf(int i_code, int i_count)
{
    const bool isPageCode = i_code == SB_PAGEUP || i_code == SB_PAGEDOWN;
    if (isPageCode)
        return i_count >= 1 && i_count <= maxPageRepeats ? i_count : 1;
    // The list view is sent a thumb position twice.
    return i_code == SB_THUMBPOSITION && CfgVars::actView == listView ? 2 : 1;
}

}  // namespace

Navigation::Navigation(ViewBase& i_owner, FwViewIfc& i_viewIfc) : owner(i_owner), viewIfc(i_viewIfc) {}

int Navigation::scrollView(int i_code, int i_count, bool, bool, const CDate&)
{
    if (!isCalendarLoaded() && i_code != SB_TOP)
        return 0;
    const int repeats = repeatsOf(i_code, i_count);
    for (int i = 0; i < repeats; ++i)
        viewIfc.onVScroll(i_code, i_count);
    keepScrollPosition();
    return 1;
}

void Navigation::goToViewStart()
{
    viewIfc.onVScroll(SB_TOP, 0);
    if (!isSpecialListShown())
        keepScrollPosition();
    updateStatusLine(true);
}

void Navigation::goToViewEnd()
{
    if (!isCalendarLoaded())
        return;
    viewIfc.onVScroll(SB_BOTTOM, owner.calcContentHeight());
    if (!isSpecialListShown())
        keepScrollPosition();
    updateStatusLine(false);
}

void Navigation::goToNextMonthStart()
{
    stepMonthStart(+1);
}

void Navigation::goToPrevMonthStart()
{
    stepMonthStart(-1);
}

void Navigation::scrollToYPos(int i_y)
{
    if (!isCalendarLoaded())
        return;
    if (i_y < 0 || i_y > owner.calcContentHeight())
        goToViewEnd();
    else
        scrollView(SB_THUMBPOSITION, i_y, false, true, nullDate);
}

void Navigation::ensureYPosVisibleUp(const EventLayoutPos& i_pos)
{
    owner.invalidateEventArea(i_pos, 0, false, nullptr);
    const float screenHeight = static_cast<float>(screenHeightPx);
    if (static_cast<float>(i_pos.y - viewIfc.getVScrollPos()) >= 0.1f * screenHeight)
        return;
    const int target = std::max(0, static_cast<int>(static_cast<float>(i_pos.y) - 0.8f * screenHeight));
    if (target <= owner.calcContentHeight())
        scrollView(SB_THUMBPOSITION, target, true, true, nullDate);
}

void Navigation::restoreYPos()
{
    scrollToYPos(owner.getRememberedVScrollPos());
}

void Navigation::restoreViewPosition()
{
    const int stored = owner.getRememberedVScrollPos();
    const bool fitsList = CfgVars::actView != listView || stored <= owner.calcContentHeight();
    if (stored >= 0 && fitsList)
        restoreYPos();
    else
        goToViewStart();
}

void Navigation::setScrollSizes(int i_width, int i_height)
{
    const float scale = printScaleFactor;
    const float unit = std::max(1.0f, owner.getAvgCharWidth() * scale);
    const float step = static_cast<float>(i_width - owner.getContentWidth()) / unit / 20.0f * unit;
    const int lineWidth = static_cast<int>(std::clamp(step, unit, 8.0f * unit));
    const ViewExtent page{static_cast<int>(0.75f * static_cast<float>(i_width)),
                          static_cast<int>(static_cast<float>(usableHeight) * scale)};
    const ViewExtent line{lineWidth, static_cast<int>(static_cast<float>(owner.getLineHeight()) * scale)};
    viewIfc.setScrollSizes({i_width, i_height}, page, line);
}

void Navigation::setVisibleRows(int i_usableHeight, int i_rowCount)
{
    usableHeight = i_usableHeight;
    visibleRowCount = i_rowCount;
}

void Navigation::stepMonthStart(int i_direction)
{
    if (CfgVars::actView == listView) {
        scrollView(i_direction > 0 ? SB_PAGEDOWN : SB_PAGEUP, monthPageCount, true, false, nullDate);
        return;
    }
    const CDate top = owner.getTopRowDate();
    if (top.isNullDate())
        return;
    // Back from inside a month goes to its own start first.
    const bool isOwnStartDue = i_direction < 0 && top.getDay() != 1;
    scrollMonthHeadingToTop(std::clamp(top.getMonth() + (isOwnStartDue ? 0 : i_direction), 1, 12));
}

void Navigation::scrollMonthHeadingToTop(int i_month)
{
    const int year = displayPeriodStart.getYear();
    scrollView(SB_THUMBPOSITION, owner.getLineHeight() * calrows::headingRow(i_month, year), false, true, nullDate);
    updateStatusLine(false);
}

void Navigation::keepScrollPosition()
{
    owner.setVScrollPosAndTopDate(viewIfc.getVScrollPos());
}
