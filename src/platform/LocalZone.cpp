#include "platform/LocalZone.h"

#include <ctime>

namespace platform {

long localStdOffsetSecondsWest()
{
    tzset();
    return timezone;
}

}  // namespace platform
