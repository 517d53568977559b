#include "cloud/CloudCatalogClicks.h"

bool isCloudFileListShown = false;

int onCloudCatalogEntryClicked(int /*i_x*/, int /*i_y*/)
{
    return 0;
}
