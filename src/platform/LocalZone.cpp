#include "platform/LocalZone.h"

#include <ctime>
#include <mutex>

namespace platform {

long localStdOffsetSecondsWest()
{
    // tzset re-reads the zone and replaces the C library's zone texts; the iCal import asks from
    // several threads at once.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    tzset();
    return timezone;
}

}  // namespace platform
