#include "datetime/ClockReadings.h"

#include "platform/LocalZone.h"

int getLocalStdOffsetHours()
{
    return static_cast<int>(-platform::localStdOffsetSecondsWest() / 3600);
}
