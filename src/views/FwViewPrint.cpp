#include "views/FwView.h"

#include "navigation/StatusLine.h"
#include "views/PrintRoad.h"
#include "views/SharedPrinter.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

void FwView::startPrintPreview()
{
    updateStatusLine(false);
    if (activeViewController != nullptr)
        showPrintPreview(*activeViewController, sharedPrinter());
}
