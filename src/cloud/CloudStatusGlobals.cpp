#include "cloud/CloudStatusGlobals.h"

#include "settings/CfgVars.h"

void resetCloudStatusGlobals()
{
    CfgVars::lastCldGlobAccCntrDate = "00.00.0000";
}
