#pragma once

// The explanation behind the "Info" button beside the option that treats the monitor as high
// resolution: what the option does and, on a screen of 864 pixels height or more, what the program
// measured of this monitor.
int showHighResMonitorOptionInfo();
