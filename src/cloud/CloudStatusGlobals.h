#pragma once

// Clears the state of the cloud access as at start-up: the status slots and checks, the known
// address and the date of the daily access count ("00.00.0000").
void resetCloudStatusGlobals();
