#include "app/ReminderKey.h"

#include "event/Event.h"
#include "foundation/TextCase.h"
#include "store/EventStoreState.h"

ReminderKey ReminderKey::of(const Event& i_event)
{
    // An occurrence carries the uid of its series.
    return {toLowerStr(i_event.uid), i_event.startDate, i_event.evType};
}

bool ReminderKey::matches(const Event& i_event) const
{
    return i_event.startDate == date && toLowerStr(i_event.uid) == uid;
}

Event* findStoredRecord(const ReminderKey& i_key)
{
    const bool isNormal = i_key.evType == NORMAL_ETYPE;
    EventArray& array = isNormal ? normEvtArray : serEvtArray;
    const int lastIdx = isNormal ? lastNormEvtIdx : lastSerEvtIdx;
    for (int i = 0; array.exists() && i <= lastIdx; ++i) {
        if (toLowerStr(array[i].uid) == i_key.uid)
            return &array[i];
    }
    return nullptr;
}

void rebindStoredRecord(Event& io_event)
{
    if (io_event.serDef == &io_event)
        return;
    // The pointer it has may name a record that is gone: only its own fields are read.
    Event* stored = findStoredRecord(ReminderKey::of(io_event));
    io_event.serDef = stored != nullptr ? stored : &io_event;
}
