#pragma once

namespace platform {

// The standard (winter) offset of the process's local time zone in seconds west of UTC,
// read after the zone settings (TZ, /etc/localtime) have been read anew.
long localStdOffsetSecondsWest();

}  // namespace platform
