/*
 * Sets the vertical calendar's starting state and derives its horizontal measures: column widths
 * from sample strings on the given surface, text positions from the text column.
 */
#include "views/ViewVert.h"

#include "foundation/MainFrameWnd.h"
#include "navigation/StatusLine.h"
#include "platform/Surface.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "views/ViewGlobals.h"

ViewVert::ViewVert(FwViewIfc& i_viewIfc) : ViewCalBase(i_viewIfc)
{
    viewId = 2;
    displayMode = 0;
    mainFrame = mainFrameWnd;
    baseScrollWidth = 4000;
    baseScrollHeight = 8000;
    lineHeightScale = 0.75f;
    hScrollPos = -1;
    currentCalViewController = this;
    setVScrollPosAndTopDate(-1);
}

void ViewVert::toggleListIntervalOrYear()
{
    updateStatusLine(false);
}

int ViewVert::getEventTextX() const
{
    if (!CfgVars::doShowSunTimes)
        return getIndentedTextX();
    // The character width comes from the current controller, which may be another view; this one
    // steps in only when none is set.
    const ViewBase* layoutController = currentCalViewController != nullptr ? currentCalViewController : this;
    // A text column at 100 with characters 8 wide gives 100 + 118 = 218; fractions are cut off.
    return static_cast<int>(static_cast<float>(getTextColumnX()) + 14.75f * layoutController->getAvgCharWidth());
}

int ViewVert::getIndentedTextX() const
{
    return getTextColumnX() + metrics.threeAndHalfDigitsWidth;
}

int ViewVert::getDateColumnWidth(const gfx::Surface& i_surface) const
{
    return i_surface.measureText("22,2.").width + 2 * i_surface.measureText("22.").width;
}

int ViewVert::getTimeColumnWidth(const gfx::Surface& i_surface) const
{
    return i_surface.measureText("012200").width;
}

int ViewVert::getTotalWidth() const
{
    // Slack counts only on screen and when positive: width 4000 with slack 100 at factor 1.5 gives
    // 4150.
    if (horizontalSlack <= 0 || isPrinting())
        return getContentWidth();
    return static_cast<int>(static_cast<float>(getContentWidth()) +
                            static_cast<float>(horizontalSlack) * printScaleFactor);
}
