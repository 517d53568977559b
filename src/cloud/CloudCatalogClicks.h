#pragma once

// The list view shows the cloud calendar catalogue instead of events. Set and cleared only
// together with the store's special list mode (isCloudFileListMode), through the two functions
// below, so the two flags never disagree.
extern bool isCloudFileListShown;

void showCloudListMode();
void leaveCloudListMode();

// A left click at the document position (i_x, i_y) of the cloud file list: 1 when it hit an
// entry and was handled, else 0. No catalogue is listed yet, so no click hits an entry.
int onCloudCatalogEntryClicked(int i_x, int i_y);
