#include "views/FwView.h"

#include "views/PrintRoad.h"
#include "views/SharedPrinter.h"
#include "views/ViewBase.h"
#include "views/ViewGlobals.h"

void FwView::startPrintPreview()
{
    if (activeViewController != nullptr)
        showPrintPreview(*activeViewController, sharedPrinter());
}
