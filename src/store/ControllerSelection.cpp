#include "store/ControllerSelection.h"

#include "store/DocBase.h"
#include "store/ViewIfc.h"

SelEvtList* getControllerSelection()
{
    return docViewController != nullptr ? &docViewController->getSelectionList() : nullptr;
}
