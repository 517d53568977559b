/*
 * Puts the remembered cloud state back to its start-up values: status, catalogue and last access
 * time.
 */
#include "cloud/CloudStatusGlobals.h"

#include "cloud/CloudAccessLock.h"
#include "cloud/CloudCatalogDownload.h"
#include "cloud/CloudStatus.h"

void resetCloudStatusGlobals()
{
    resetCloudStatus();
    resetCloudCatalogState();
    cloudLastAccessTime = QorDateTime(CDate(0, 0, 0), QorTime(), false);
    cloudLastAccessMs = 0;
}
