/*
 * Cuts over-long texts in both stored arrays, counting a record once however many of its fields
 * were cut, and rebuilds only after a cut.
 */
#include "store/OverlongEventTexts.h"

#include "fileformats/EventJsonEntry.h"
#include "store/DocBase.h"
#include "store/EventStoreState.h"

int limitOverlongEventTexts(DocBase& io_doc)
{
    int numCut = 0;
    for (int i = 0; i <= lastNormEvtIdx; ++i)
        numCut += limitEventTextFields(normEvtArray[i]) ? 1 : 0;
    for (int i = 0; i <= lastSerEvtIdx; ++i)
        numCut += limitEventTextFields(serEvtArray[i]) ? 1 : 0;
    if (numCut > 0)
        io_doc.rebuildEventArrays(true, false);
    return numCut;
}
