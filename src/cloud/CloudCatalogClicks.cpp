#include "cloud/CloudCatalogClicks.h"

#include "store/EventStoreState.h"

bool isCloudFileListShown = false;

void showCloudListMode()
{
    isCloudFileListShown = true;
    isCloudFileListMode = true;
}

void leaveCloudListMode()
{
    isCloudFileListShown = false;
    isCloudFileListMode = false;
}

int onCloudCatalogEntryClicked(int /*i_x*/, int /*i_y*/)
{
    return 0;
}
