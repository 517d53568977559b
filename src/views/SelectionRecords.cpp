#include "views/SelectionRecords.h"

#include "event/Event.h"
#include "event/SelEvtList.h"

namespace {

// A record of a kind the selection may hold: an event or a series element, as stored.
bool isSelectableRecord(const Event& i_event)
{
    return (i_event.evType == NORMAL_ETYPE || i_event.evType == SERIAL_ETYPE) &&
           static_cast<int>(i_event.mainType) >= 0 && i_event.serAppType <= SER_APP_ELEM &&
           (i_event.isElemCopy == 0 || i_event.isElemCopy == 1);
}

}  // namespace

void deselectStoredRecords(SelEvtList& io_list)
{
    if (io_list.getCount() > 0 && isSelectableRecord(io_list.getFirst()))
        io_list.deselectAllAndClear();
}

void clearSeriesStyleChangeFlags(SelEvtList& io_list)
{
    for (Event* event = &io_list.getFirst(); event->evType != INVALID_ETYPE; event = &io_list.getNext()) {
        if (event->evType == SERIAL_ETYPE && isSelectableRecord(*event)) {
            event->styleNeedsRelayout = false;
            event->serDef->styleNeedsRelayout = false;
        }
    }
}
