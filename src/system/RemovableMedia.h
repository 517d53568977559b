#pragma once

// True when the program runs as a portable installation: a marker file
// (removableMediaMarkerFileName) lies in the program's folder. The folder is looked at once; later
// calls give the same answer unless i_recheck asks to look again.
bool isExecDirOnRemovableMedia(bool i_recheck);
