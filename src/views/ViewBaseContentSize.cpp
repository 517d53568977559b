// The size the content of a view may take.
#include "views/ViewBase.h"

#include "foundation/LayoutSizes.h"
#include "platform/ScreenInfo.h"
#include "settings/CfgVars.h"
#include "store/EventStoreState.h"
#include "views/ViewGlobals.h"

namespace {

constexpr int splitBarGap = 8;

}  // namespace

int ViewBase::getContentHeight()
{
    // The current calendar view controller does the measuring for every view; this object steps in
    // only when there is none.
    ViewBase& layoutController = currentCalViewController != nullptr ? *currentCalViewController : *this;
    if (CfgVars::actViewCateg != CfgVars::calViewCateg) {
        // The first mode that is set wins; with none set, or in the calendar, the general
        // calculation below applies.
        if (isSearchResultListMode)
            return layoutController.getListHeightA();
        if (isLastImportListMode)
            return layoutController.getListHeightB();
        if (isCloudFileListMode)
            return layoutController.getListHeightC();
    }
    return layoutController.calcContentHeight();
}

int ViewBase::getUsableWidth() const
{
    int width = getWorkAreaWidth() - platform::screenInfo().read().verticalScrollBarWidthPx - 2;
    // A bar at 200 takes 208 pixels, its position plus the gap.
    if (CfgVars::splitBarPosX > 0)
        width -= CfgVars::splitBarPosX + splitBarGap;
    return width;
}
