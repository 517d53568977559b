#include "fileformats/EventImportCommand.h"
#include "views/ViewBase.h"

void ViewBase::runImportFromFile()
{
    // The import asks for the file itself, and reports, stores and refreshes by itself.
    runEventImportCommand(this, getCurrentDoc(), std::string());
}
