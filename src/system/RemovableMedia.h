#pragma once

// Whether the program runs as a portable installation: a marker file (removableMediaMarkerFileName)
// lies in the program's folder.

// The folder is looked at once; later calls give the same answer unless i_recheck asks to look
// again, which also renews the answer kept.
bool isExecDirOnRemovableMedia(bool i_recheck);
// Looks every time, and is always false for a program on the system drive, whatever the marker
// says.
bool isExecDirOnRemovableMediaNotDriveC();
