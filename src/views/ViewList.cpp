/*
 * Sets up the event list as the controller that layout queries go to, and answers its width,
 * paging and hit-test questions. Column widths are derived from text metrics measured beforehand,
 * so they are only as current as that measuring. Paging needs loaded event arrays, and hit testing
 * relies on the y positions stored in the displayed events.
 */
#include "views/ViewList.h"

#include "foundation/MainFrameWnd.h"
#include "foundation/ScreenMetrics.h"
#include "navigation/StatusLine.h"
#include "platform/Clock.h"
#include "render/DocList.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"
#include "views/PaintPassState.h"
#include "views/SelectionRecords.h"
#include "views/ViewGlobals.h"

#include <algorithm>

ViewList::ViewList(FwViewIfc& i_viewIfc) : ViewBase(i_viewIfc)
{
    currentCalViewController = this;
    viewId = 3;
    displayMode = 0;
    mainFrame = mainFrameWnd;
    hScrollPos = -1;
    setVScrollPosAndTopDate(-1);
    baseScrollWidth = 4000;
    baseScrollHeight = 8000;
    lineHeightScale = 0.6f;
}

void ViewList::syncMonthCalToday()
{
    getFwViewIfc()->invalidateAllAndUpdate(false);
}

int ViewList::getDateColumnWidth(const gfx::Surface&) const
{
    // With a digit width of 7 the room is 17.5 pixels on the screen and 7 on paper. The sum is cut
    // only at the end: dates of 103 pixels plus 17.5 give 120.
    float daysToTodayRoom = 2.5f * static_cast<float>(metrics.digitWidth);
    if (isPrinting())
        daysToTodayRoom = static_cast<float>(metrics.digitWidth);
    else if (CfgVars::doShowDistToToday)
        daysToTodayRoom = static_cast<float>(metrics.relDaysTextWidth);
    const int dates = 2 * metrics.dayNumberWidth + metrics.yearWidth + metrics.shortDateWidth;
    return static_cast<int>(static_cast<float>(dates) + daysToTodayRoom);
}

int ViewList::getTimeColumnWidth(const gfx::Surface&) const
{
    // A work area of 1919 pixels gives 1900 x 0.025 = 47.5, cut to 47.
    return static_cast<int>((workAreaWidthPx - 19) * 0.025);
}

int ViewList::getTotalWidth() const
{
    const int lineWidth = currentDoc != nullptr ? currentDoc->getMaxWidth() + 7 * avgCharWidthPx : 0;
    return std::max(getContentWidth(), lineWidth);
}

void ViewList::toggleListIntervalOrYear()
{
    CfgVars::doShowWholeYear = !CfgVars::doShowWholeYear;
    // The period is recomputed before the refresh, so that the list is built for the new setting.
    if (DocBase* doc = getCurrentDoc())
        doc->computeDisplayPeriod();
    refreshList();
    if (!CfgVars::doMoveToToday)
        return;
    // Today's row of the new period is known only once the list has drawn it: the step waits for that.
    if (areEventArraysLoaded && listDoc != nullptr)
        listDoc->goToTodayAfterNextDraw();
    else
        navigation.goToToday(true);
}

void ViewList::scrollByPage(int i_steps)
{
    // The time is taken before scrolling, so drawing counts towards the delay: with a delay of 300
    // ms, a scroll of 120 ms leaves 180 ms to wait. The wait also happens when no events are
    // loaded.
    const std::int64_t start = platform::clock().monotonicMs();
    if (areEventArraysLoaded)
        navigation.scrollView(i_steps > 0 ? SB_PAGEDOWN : SB_PAGEUP, 3, true, true, nullDate);
    platform::clock().waitUntil(start + CfgVars::scrollDelayMonthMs);
}

void ViewList::setCloudListCounts(int i_entries, int i_lines, int i_format)
{
    cloudCatalogEntries = i_entries;
    cloudListLines = i_lines;
    cloudCatalogFormat = i_format;
}

CDate ViewList::hitTestY(int i_y, bool& o_isExtraRow, bool& o_isHeadingRow) const
{
    o_isExtraRow = false;
    o_isHeadingRow = false;
    for (int i = 0; dispEvtArray.exists() && i <= lastDispEvtIdx; ++i) {
        // The last index is inclusive. Events with a negative y cannot match, and the first match
        // in array order wins.
        const Event& event = dispEvtArray[i];
        if (event.pos.y >= 0 && event.pos.isNearY(i_y))
            return event.startDate;
    }
    return nullDate;
}
