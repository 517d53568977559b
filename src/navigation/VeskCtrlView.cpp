#include "navigation/VeskCtrlView.h"

#include "foundation/ScreenMetrics.h"

int getCalCtrlFontPoints()
{
    if (screenHeightPx > 1600)
        return 16;
    if (screenHeightPx > 1440)
        return 14;
    return 13;
}
