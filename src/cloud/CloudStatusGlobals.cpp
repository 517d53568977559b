#include "cloud/CloudStatusGlobals.h"

#include "cloud/CloudStatus.h"

void resetCloudStatusGlobals()
{
    resetCloudStatus();
}
