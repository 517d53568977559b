#pragma once

// The read-only mode for a calendar file whose data format is newer than the program's.

// Asks how to open such a file and sets isReadOnlyDataMode (the only place that sets it): the
// read-only button of the first box sets it at once; otherwise a second box insists, and its
// answer decides.
void askReadOnlyStartForNewerDataFormat();
// Before an import or the cloud list: tells that it is not possible in read-only mode. Returns 0
// without a box when the mode is off, else the answer; the caller then stops either way.
int showReadOnlyModeNotice();
// The same notice whatever the mode: for a calendar that may not be saved in this session either.
int showReadOnlyModeNoticeBox();
