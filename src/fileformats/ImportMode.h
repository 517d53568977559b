#pragma once

// How the last import met the stored events: added them, synchronised them by identity, or
// overwrote them. ADD_IMODE until the first import of a run.
enum ImportMode {
    ADD_IMODE = 0,
    SYNC_IMODE = 1,
    OVERWRITE_IMODE = 2,
};

extern ImportMode importMode;

// The number of events the last import brought in; the import sets it.
extern int lastImportEventCount;
