/*
 * Takes an effective user id of 0 as administrator rights.
 */
#include "platform/UserRights.h"

#include <unistd.h>

namespace platform {

bool isAdministrator()
{
    return ::geteuid() == 0;
}

}  // namespace platform
