#pragma once

#include "datetime/CDate.h"
#include "event/EventTypes.h"

#include <string>

class Event;

// Names a reminded occurrence without a pointer: the uid of its stored record and its date. The
// alarm dialog runs modally, and an edit through it rebuilds the arrays the scan walks, so
// pointers into them do not outlive a dialog; the key finds the record again.
struct ReminderKey {
    std::string uid;
    CDate date{nullDate};
    EVT_TYPE evType = INVALID_ETYPE;

    static ReminderKey of(const Event& i_event);
    bool matches(const Event& i_event) const;
};

// The stored record of the key's uid in the normal or the serial array; null when it is gone.
Event* findStoredRecord(const ReminderKey& i_key);
// Points io_event's stored record at the record of its uid as the arrays hold it now, or at the
// event itself when that is gone.
void rebindStoredRecord(Event& io_event);
