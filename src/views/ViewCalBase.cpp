#include "views/ViewCalBase.h"

#include "foundation/ScreenMetrics.h"

ViewCalBase::ViewCalBase(FwViewIfc& i_viewIfc) : ViewBase(i_viewIfc)
{
    lineHeightScale = 0.75f;
}

int ViewCalBase::getListHeightA() const
{
    return screenHeightPx;
}

int ViewCalBase::getListHeightB() const
{
    return screenHeightPx;
}

int ViewCalBase::getListHeightC() const
{
    return screenHeightPx;
}
