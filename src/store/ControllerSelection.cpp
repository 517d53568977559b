/*
 * Asks docViewController anew at each call; no list is kept here.
 */
#include "store/ControllerSelection.h"

#include "store/DocBase.h"
#include "store/DocViewIfc.h"

SelEvtList* getControllerSelection()
{
    return docViewController != nullptr ? docViewController->getSelectionList() : nullptr;
}
