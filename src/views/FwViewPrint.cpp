#include "views/FwView.h"

#include "navigation/StatusLine.h"
#include "views/PaintPassState.h"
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

void FwView::keepScreenPicture()
{
    screenPicture = viewport()->grab();
    // The first pass after a refresh only measures: the picture is that of the pass that draws.
    if (paintPassCount < 2)
        screenPicture = viewport()->grab();
}
