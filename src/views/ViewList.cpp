#include "views/ViewList.h"

#include "foundation/MainFrameWnd.h"
#include "foundation/ScreenMetrics.h"
#include "views/ViewGlobals.h"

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

int ViewList::getTimeColumnWidth(const gfx::Surface&) const
{
    return static_cast<int>((workAreaWidthPx - 19) * 0.025);
}

CDate ViewList::hitTestY(int, bool& o_isExtraRow, bool& o_isHeadingRow) const
{
    o_isExtraRow = false;
    o_isHeadingRow = false;
    return nullDate;
}
