#include "fileformats/EventExportCommand.h"
#include "views/ViewBase.h"

int ViewBase::runExport(int i_trigger)
{
    return runEventExportCommand(getCurrentDoc(), &selEvtList, i_trigger);
}
