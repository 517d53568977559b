#include "cloud/CloudDisconnect.h"

#include "cloud/CloudAccessLock.h"
#include "cloud/CloudCounters.h"
#include "cloud/CloudSftp.h"
#include "cloud/CloudStatus.h"
#include "datetime/CDate.h"
#include "platform/Clock.h"

namespace {

// Measured on the monotonic clock: a change of the wall clock or of the day neither keeps nor drops
// a connection.
constexpr std::int64_t idleLimitMs = 3 * 60 * 1000;

}  // namespace

void cloudDisconnect()
{
    if (cloudConnected)
        sftpShutdown();
}

bool cloudDisconnectIfIdle()
{
    refreshCachedToday();
    if (platform::clock().monotonicMs() - cloudLastAccessMs <= idleLimitMs || cloudAccessLockCount > 0 ||
        !cloudConnected)
        return false;
    cloudDisconnect();
    return true;
}
