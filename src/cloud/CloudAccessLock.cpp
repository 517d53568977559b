/*
 * Counts live locks up and down, and stamps each new one on two clocks: calendar time cut to the
 * minute, and monotonic milliseconds for measuring idle time.
 */
#include "cloud/CloudAccessLock.h"

#include "datetime/CDate.h"
#include "platform/Clock.h"

int cloudAccessLockCount = 0;
QorDateTime cloudLastAccessTime(CDate(0, 0, 0), QorTime(), false);
std::int64_t cloudLastAccessMs = 0;

CloudAccessLock::CloudAccessLock()
{
    ++cloudAccessLockCount;
    QorDateTime now;
    now.setToNow();
    now.setSeconds(0);
    cloudLastAccessTime = now;
    cloudLastAccessMs = platform::clock().monotonicMs();
}

CloudAccessLock::~CloudAccessLock()
{
    if (cloudAccessLockCount > 0)
        --cloudAccessLockCount;
}
