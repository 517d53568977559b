#pragma once

#include "store/EventStoreState.h"

// Holds eventStoreBusyCount raised while a change of the stored arrays runs, so that the
// timer-driven work waits for it.
class StoreBusyScope {
public:
    StoreBusyScope() { ++eventStoreBusyCount; }
    ~StoreBusyScope() { --eventStoreBusyCount; }
    StoreBusyScope(const StoreBusyScope&) = delete;
    StoreBusyScope& operator=(const StoreBusyScope&) = delete;
};
