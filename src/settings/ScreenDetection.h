#pragma once

// Reads the screen through the platform and fills the screen facts of ScreenMetrics.h; the
// high-resolution flag and the today row's place follow the user's settings.

// Refreshes the DPI, the pixel size and the values worked out from them (also the desktop's
// scaling density and the device pixels' density) with the physical size measured before.
// Returns is4kScreen.
bool detectScreenResolution();
// Measures the physical size, then runs detectScreenResolution and works out the diagonal.
void measureScreenSize();
