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

BrokenDownTime localTimeAt(std::int64_t i_utcSeconds)
{
    const auto seconds = static_cast<std::time_t>(i_utcSeconds);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec, 0};
}

}  // namespace platform
