#include "fileformats/EventExportCommand.h"
#include "views/ViewBase.h"

void ViewBase::runExport(int i_trigger)
{
    runEventExportCommand(getCurrentDoc(), &selEvtList, i_trigger);
}
