#include "views/ViewBase.h"

#include "fileformats/EventExportCommand.h"
#include "views/FwViewIfc.h"

int ViewBase::runExport(int i_trigger)
{
    // Behind the export's dialogs the view keeps the picture it showed; once the export is over it
    // is drawn anew.
    FwViewIfc* view = getFwViewIfc();
    if (view != nullptr)
        view->keepScreenPicture();
    const int result = runEventExportCommand(getCurrentDoc(), &selEvtList, i_trigger);
    if (view != nullptr)
        view->invalidateAll(false);
    return result;
}
