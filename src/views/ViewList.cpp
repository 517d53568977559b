#include "views/ViewList.h"

#include "foundation/MainFrameWnd.h"
#include "foundation/ScreenMetrics.h"
#include "settings/CfgVars.h"
#include "store/DocBase.h"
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
    return static_cast<int>((workAreaWidthPx - 19) * 0.025);
}

int ViewList::getTotalWidth() const
{
    const int lineWidth = currentDoc != nullptr ? currentDoc->getMaxWidth() + 7 * avgCharWidthPx : 0;
    return std::max(getContentWidth(), lineWidth);
}

CDate ViewList::hitTestY(int, bool& o_isExtraRow, bool& o_isHeadingRow) const
{
    o_isExtraRow = false;
    o_isHeadingRow = false;
    return nullDate;
}
