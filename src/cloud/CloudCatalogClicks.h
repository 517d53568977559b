#pragma once

// The list view shows the cloud calendar catalogue instead of events.
extern bool isCloudFileListShown;

// A left click at the document position (i_x, i_y) of the cloud file list: 1 when it hit an
// entry and was handled, else 0. No catalogue is listed yet, so no click hits an entry.
int onCloudCatalogEntryClicked(int i_x, int i_y);
