#pragma once

// Clears the state of the cloud access: the date of the daily access count becomes "00.00.0000".
void resetCloudStatusGlobals();
