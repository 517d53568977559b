#pragma once

// Clears the state of the cloud access as at start-up: the status slots and checks, the known
// address, the date of the daily access count ("00.00.0000"), the list level and folders, the
// catalogue caches and the time of the last access.
void resetCloudStatusGlobals();
