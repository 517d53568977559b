#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace platform {

// The standard (winter) offset of the process's local time zone in seconds west of UTC,
// read after the zone settings (TZ, /etc/localtime) have been read anew.
long localStdOffsetSecondsWest();

// The local date and time, by the process's time zone, of the moment i_utcSeconds seconds after
// 1970-01-01 00:00 UTC (a file's modification time, say).
BrokenDownTime localTimeAt(std::int64_t i_utcSeconds);

}  // namespace platform
