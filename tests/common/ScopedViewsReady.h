#pragma once

#include "views/ViewGlobals.h"

// The views count as ready, so that keys reach the key handler, until this object goes.
class ScopedViewsReady {
public:
    ScopedViewsReady() : wasReady(viewsReady.exchange(true)) {}
    ~ScopedViewsReady() { viewsReady = wasReady; }
    ScopedViewsReady(const ScopedViewsReady&) = delete;
    ScopedViewsReady& operator=(const ScopedViewsReady&) = delete;

private:
    bool wasReady;
};
