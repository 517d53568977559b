#pragma once

#include "foundation/InstalledHook.h"

#include <string>

// What one import into the calendar gives back to the import driver.
struct ImportResult {
    int numRead = 0;   // the events of the file, also those the reader left out
    int numAdded = 0;  // records taken into the calendar
    int refused = 0;   // 1: the file was refused or the user declined
};

// How the last import merged, for the diagnostic report.
extern std::string lastUsedImportAlgo;

// The status line's message while an import compares its events with the stored ones; the
// program installs them at start-up.
extern InstalledHook<const std::string&> showImportProgressMsg;
extern InstalledHook<> clearImportProgressMsg;
